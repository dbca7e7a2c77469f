// The component's registered identities and its type library: one creatable class with one dual
// interface, whose methods carry the dispatch identifiers 0x60030000 upward in interface order.
#pragma once

#include "platform/com/server_registration.h"

namespace dravelin {

inline const platform::com::Guid LIBID_Dravelin{QStringLiteral("{F7753391-ED48-11D7-941A-0090997F2C7F}")};
inline const platform::com::Guid CLSID_dllマスターファイル管理{
    QStringLiteral("{F7753393-ED48-11D7-941A-0090997F2C7F}")};
inline const platform::com::Guid IID__dllマスターファイル管理{QStringLiteral("{6585FD4F-6C90-11D8-941A-000A7928BFC0}")};
inline const QString kProgId = QStringLiteral("Dravelin.dllマスターファイル管理");

// The type library carried inside the component (its resource 1 on the platform it was made for).
const platform::com::TypeLibrary& DravelinTypeLibrary();

}  // namespace dravelin
