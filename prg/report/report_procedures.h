// The two report procedures the report window runs, by output kind: the rotational-stiffness list
// (kind 1) and the full design report (kind 2). Each draws on the writer's output surface as the window
// has set it up (canvas or printer) and refills the writer's page tables and NG list.
#pragma once

namespace quorvel {

class ReportProcedures {
public:
    virtual ~ReportProcedures() = default;
    virtual void ReportRotationalStiffnessList() = 0;
    virtual void MakeCalcReport() = 0;
};

}  // namespace quorvel
