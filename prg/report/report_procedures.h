// The two report procedures the report window runs, by output kind: the rotational-stiffness list
// (kind 1) and the full design report (kind 2). Each draws on the writer's output surface as the window
// has set it up (canvas or printer) and refills the writer's page tables and NG list. Each returns whether the
// run completed: false when the user stopped it part-way.
#pragma once

namespace quorvel {

class ReportProcedures {
public:
    virtual ~ReportProcedures() = default;
    virtual bool ReportRotationalStiffnessList() = 0;
    virtual bool MakeCalcReport() = 0;
};

}  // namespace quorvel
