// How a window shows one of the program's own dialogs modally: the program runs the dialog's event loop;
// tests answer the dialog by clicking its buttons and closing it.
#pragma once

#include <QDialog>
#include <functional>

namespace quorvel {

using ModalRunner = std::function<void(QDialog&)>;

inline ModalRunner ExecModal()
{
    return [](QDialog& dialog) { dialog.exec(); };
}

}  // namespace quorvel
