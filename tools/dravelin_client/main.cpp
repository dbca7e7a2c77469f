// dravelin_client register [LIBRARY]      registers the component (default: the one just built)
// dravelin_client unregister [LIBRARY]    removes its registration
// dravelin_client open KIND [--folder PROGRAM_FOLDER] [--master MASTER_FOLDER] [--file MASTER_FILE]
//     creates the class by its identity, has the master database verified (created and filled when
//     missing) and opens master table KIND (1..9) in the maintenance window. The program folder
//     (default: the current folder) must have ../dat beside it and ../../mas/BaseText above it.
#include "Dll_Utility/master_file_interface.h"
#include "platform/com/create_object.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace platform::com;

namespace {

int usage()
{
    std::fputs(
        "usage: dravelin_client register|unregister [LIBRARY]\n"
        "       dravelin_client open KIND [--folder PROGRAM_FOLDER] [--master MASTER_FOLDER] [--file MASTER_FILE]\n",
        stderr);
    return 2;
}

int callEntry(const QStringList& args, const char* entry)
{
    const QString library = QFileInfo(args.value(2, QStringLiteral(DRAVELIN_BUILT_LIBRARY))).absoluteFilePath();
    const std::optional<HRESULT> result = CallEntryPoint(library, entry);
    if (!result) {
        std::fprintf(stderr, "%s: cannot load or has no %s\n", qPrintable(library), entry);
        return 1;
    }
    std::printf("%s %s: 0x%08X (registration file %s)\n", entry, qPrintable(library), static_cast<unsigned>(*result),
                qPrintable(Registry::DefaultPath()));
    return *result == S_OK ? 0 : 1;
}

int openTable(const QStringList& args)
{
    bool ok = false;
    std::int16_t kind = static_cast<std::int16_t>(args.value(2).toShort(&ok));
    if (!ok)
        return usage();
    QString programFolder = QDir::currentPath();
    QString masterFolder = QStringLiteral("../../mas");
    QString masterFile = QStringLiteral("master.mdb");
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--folder"))
            programFolder = args[i + 1];
        else if (args[i] == QLatin1String("--master"))
            masterFolder = args[i + 1];
        else if (args[i] == QLatin1String("--file"))
            masterFile = args[i + 1];
        else
            return usage();
    }
    if (!QDir::setCurrent(programFolder)) {
        std::fprintf(stderr, "no such folder: %s\n", qPrintable(programFolder));
        return 1;
    }
    try {
        auto masters = CreateObjectAs<dravelin::_dllマスターファイル管理>(dravelin::CLSID_dllマスターファイル管理);
        masters->マスターファイル確認(masterFolder, masterFile);
        using Method = void (dravelin::_dllマスターファイル管理::*)(std::int16_t&, QString&, QString&);
        const Method methods[] = {&dravelin::_dllマスターファイル管理::積載荷重マスター,
                                  &dravelin::_dllマスターファイル管理::取引先マスター,
                                  &dravelin::_dllマスターファイル管理::継手マスター,
                                  &dravelin::_dllマスターファイル管理::ピン仕口マスター,
                                  &dravelin::_dllマスターファイル管理::剛仕口マスター,
                                  &dravelin::_dllマスターファイル管理::鋼材分類マスター,
                                  &dravelin::_dllマスターファイル管理::鋼材マスター,
                                  &dravelin::_dllマスターファイル管理::建築物の部分マスター,
                                  &dravelin::_dllマスターファイル管理::固定荷重マスター};
        // Any other kind goes to TTTrance, as a client may pass it, and comes back as its error.
        const Method method =
            kind >= 1 && kind <= 9 ? methods[kind - 1] : &dravelin::_dllマスターファイル管理::TTTrance;
        ((*masters).*method)(kind, masterFolder, masterFile);
    } catch (const ComError& e) {
        std::fprintf(stderr, "error %d: %s (%s)\n", e.Number(), qPrintable(e.Description()), qPrintable(e.Source()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == QLatin1String("register") || command == QLatin1String("unregister")) {
        // Registration shows nothing: no display is needed.
        QCoreApplication app(argc, argv);
        return callEntry(QCoreApplication::arguments(),
                         command == QLatin1String("register") ? "DllRegisterServer" : "DllUnregisterServer");
    }
    if (command == QLatin1String("open") && argc >= 3) {
        QApplication app(argc, argv);
        return openTable(QApplication::arguments());
    }
    return usage();
}
