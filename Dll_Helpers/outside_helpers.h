// The two helper components of the maker that the master maintenance window asks once per set-up: whether
// to confirm a cancel (and the question itself), and how Enter and the arrow keys wrap in the grid. They
// are separate components, created by their class identities; the window copes when they are missing.
#pragma once

#include "platform/com/object.h"

#include <QVariant>

#include <cstdint>

namespace dravelin {

class ConfirmCloseHelper {
public:
    static inline const platform::com::Guid CLSID{QStringLiteral("{5B4F7A27-EDCE-11D7-941A-0090997F2C7F}")};
    static inline const platform::com::Guid IID{QStringLiteral("{32944D75-6C90-11D8-941A-000A7928BFC0}")};
    static inline const QString ProgId = QStringLiteral("DravelinHelpers.ConfirmCloseHelper");

    virtual ~ConfirmCloseHelper() = default;
    // 1: ask before a cancel closes the window; anything else: close at once.
    virtual void GetConfirmOnCancel(std::int16_t& setting) = 0;
    // Asks whether to close without saving; 6 (Yes) means close.
    virtual void AskCloseWithoutSaving(QVariant& answer) = 0;
};

class GridKeySettingsHelper {
public:
    static inline const platform::com::Guid CLSID{QStringLiteral("{8371313F-EE70-11D7-941A-0090997F2C7F}")};
    static inline const platform::com::Guid IID{QStringLiteral("{F2CEECA2-6C8F-11D8-941A-000A7928BFC0}")};
    static inline const QString ProgId = QStringLiteral("DravelinHelpers.GridKeySettingsHelper");

    virtual ~GridKeySettingsHelper() = default;
    // Left at the first column, Enter at the last column, wrap at the top, wrap at the bottom, reset the
    // column on a wrap; the sixth value is for other grids.
    virtual void GetGridKeySettings(std::int16_t& leftAtFirstColumn, std::int16_t& enterAtLastColumn,
                                    std::int16_t& wrapAtTop, std::int16_t& wrapAtBottom,
                                    std::int16_t& resetColumnOnWrap, QVariant& other) = 0;
};

}  // namespace dravelin
