// TEMPORARY: until the FileDialogs service lands.
#include "prg/startup/project_files.h"
namespace quorvel {
std::optional<実行データ管理::ChosenFile> 実行データ管理::AskFileToOpen() { return std::nullopt; }
std::optional<実行データ管理::ChosenFile> 実行データ管理::AskFileToSaveAs(const QString&, const QString&) { return std::nullopt; }
}
