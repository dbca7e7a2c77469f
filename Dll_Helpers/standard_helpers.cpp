#include "Dll_Helpers/standard_helpers.h"

namespace dravelin {

using namespace platform::forms;

const QString StandardConfirmCloseHelper::kQuestion =
    QStringLiteral("入力した内容は登録されません。\r\n登録しないで終了しますか？");

void StandardConfirmCloseHelper::GetConfirmOnCancel(std::int16_t& setting) { setting = 1; }

void StandardConfirmCloseHelper::AskCloseWithoutSaving(QVariant& answer)
{
    answer = m_boxes.MsgBox(kQuestion, vbYesNo + vbQuestion, QStringLiteral("確認"));
}

void StandardGridKeySettingsHelper::GetGridKeySettings(std::int16_t& leftAtFirstColumn, std::int16_t& enterAtLastColumn,
                                                       std::int16_t& wrapAtTop, std::int16_t& wrapAtBottom,
                                                       std::int16_t& resetColumnOnWrap, QVariant& other)
{
    leftAtFirstColumn = 1;
    enterAtLastColumn = 1;
    wrapAtTop = 0;
    wrapAtBottom = 0;
    resetColumnOnWrap = 1;
    other = 0;
}

}  // namespace dravelin
