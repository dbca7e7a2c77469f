#include "Dll_Utility/error_info.h"

#include "platform/com/com_error.h"
#include "platform/dao/dao_error.h"

#include <stdexcept>

namespace dravelin {

namespace rt = platform::com::rt;

ErrorInfo ErrorInfoOf(const std::exception& error)
{
    const QString source = QStringLiteral("Dravelin");
    if (const auto* dao = dynamic_cast<const platform::dao::DaoError*>(&error))
        return {dao->Number(), dao->Description(), dao->Source()};
    if (const auto* com = dynamic_cast<const platform::com::ComError*>(&error))
        return {com->Number(), com->Description(), com->Source()};
    if (dynamic_cast<const std::out_of_range*>(&error))
        return {rt::SubscriptOutOfRange, platform::com::RuntimeErrorText(rt::SubscriptOutOfRange), source};
    return {rt::InvalidCall, QString::fromLocal8Bit(error.what()), source};
}

}  // namespace dravelin
