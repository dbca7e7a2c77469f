#include "prg/app/placeholder_main_window.h"

namespace quorvel {

formメイン::formメイン(ProgramState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("formメイン"));
    setWindowTitle(QStringLiteral("Quorvel Ver.3.13"));
    setMinimumSize(800, 600);
    m_state.CurrentForm = this;
}

}  // namespace quorvel
