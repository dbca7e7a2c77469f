#include "platform/com/module_path.h"

#include <QFile>
#include <dlfcn.h>

namespace platform::com {

QString ModulePathOf(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}

}  // namespace platform::com
