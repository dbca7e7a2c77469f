#include "prg/report/report_windows.h"

#include "platform/forms/twips.h"

namespace quorvel {

ReportWindows::ReportWindows(ProgramState& state, ReportWindowServices services)
    : Writer(state, Options), Calc(state, Options, Writer, services.Boxes), Procedures(Calc, Writer, state, Options),
      state_(state), services_(std::move(services))
{}

void ReportWindows::ShowReport(QWidget* owner)
{
    std::optional<QSize> ownerSize;
    if (owner)
        ownerSize = QSize(platform::forms::TwipsWidth(*owner), platform::forms::TwipsHeight(*owner));
    Form表示 window(state_, Writer, Options, Procedures, services_, ownerSize, owner);
    services_.ShowModal(window);
}

void ReportWindows::ShowShearCheckOptions(QWidget* owner)
{
    if (!shear_)
        shear_ = new formせん断検討(state_, services_.Files, services_.Boxes, owner);
    services_.ShowModal(*shear_);
}

}  // namespace quorvel
