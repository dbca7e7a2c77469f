#include "platform/com/object.h"

namespace platform::com {

QString GuidText(const Guid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

}  // namespace platform::com
