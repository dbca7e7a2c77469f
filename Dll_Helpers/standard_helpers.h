// The shipped behaviour of the two helpers: a cancel asks first, Enter at the end of a row goes on to the
// next row, Left at the start of a row goes back to the end of the row above, and Up and Down stop at
// the first and last rows. The helper component serves these; the window falls back on them itself
// when the component is not registered.
#pragma once

#include "Dll_Helpers/outside_helpers.h"
#include "platform/forms/message_boxes_service.h"

namespace dravelin {

class StandardConfirmCloseHelper : public ConfirmCloseHelper {
public:
    explicit StandardConfirmCloseHelper(platform::forms::MessageBoxes& boxes) : m_boxes(boxes) {}

    void GetConfirmOnCancel(std::int16_t& setting) override;
    void AskCloseWithoutSaving(QVariant& answer) override;

    // The question, for tests that answer it.
    static const QString kQuestion;

private:
    platform::forms::MessageBoxes& m_boxes;
};

class StandardGridKeySettingsHelper : public GridKeySettingsHelper {
public:
    void GetGridKeySettings(std::int16_t& leftAtFirstColumn, std::int16_t& enterAtLastColumn, std::int16_t& wrapAtTop,
                            std::int16_t& wrapAtBottom, std::int16_t& resetColumnOnWrap, QVariant& other) override;
};

}  // namespace dravelin
