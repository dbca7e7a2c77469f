// The main window's stand-in until the real one exists: an empty window with the program's title.
#pragma once

#include "prg/state/program_state.h"

#include <QDialog>

namespace quorvel {

class formメイン : public QDialog {
public:
    explicit formメイン(ProgramState& state, QWidget* parent = nullptr);

private:
    ProgramState& m_state;
};

}  // namespace quorvel
