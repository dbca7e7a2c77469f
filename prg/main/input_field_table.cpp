#include "prg/main/input_field_table.h"

namespace quorvel {

using namespace Qt::Literals::StringLiterals;

const std::vector<InputFieldGroup>& InputFieldGroups()
{
    static const std::vector<InputFieldGroup> groups{
        {0,
         0,
         15,
         {u"TextNo"_s, u"Text適用"_s, u"TextDx"_s, u"TextDy"_s, u"TextTw"_s, u"TextTf"_s, u"Textr"_s, u"TextBx"_s,
          u"TextBy"_s, u"Textt"_s, u"Textdtx"_s, u"Textdty"_s, u"Textφ"_s, u"TextABLb"_s, u"TextABYe0"_s}},
        {0, 1, 0, {}},
        {1, 0, 7, {u"TextNL"_s, u"TextNEx"_s, u"TextNEy"_s, u"TextMpx"_s, u"TextMpy"_s, u"TextQdx"_s, u"TextQdy"_s}},
        {1, 1, 4, {u"TextRibt"_s, u"TextRibb"_s, u"TextRibh"_s, u"TextRibS"_s}},
        {1, 2, 0, {u"TextFDx"_s, u"TextFDy"_s, u"TextAPLL"_s, u"TextAPLB"_s}},
        {2, 0, 4, {u"TextABF"_s, u"TextABYe"_s, u"TextBPF"_s, u"TextcF"_s}},
        {2, 1, 0, {}},
    };
    return groups;
}

int InputFieldCount(int page, int group)
{
    for (const InputFieldGroup& g : InputFieldGroups())
        if (g.Page == page && g.Group == group)
            return g.Count;
    return 0;
}

std::optional<InputFieldPlace> PlaceOfBox(const QString& box)
{
    for (const InputFieldGroup& g : InputFieldGroups())
        for (std::size_t i = 0; i < g.Boxes.size(); ++i)
            if (g.Boxes[i] == box)
                return InputFieldPlace{g.Page, g.Group, static_cast<int>(i) + 1};
    return std::nullopt;
}

std::optional<int> EnterTarget(int k, int n, bool backwards, const std::function<bool(int)>& enabled)
{
    if (n < 1)
        return std::nullopt;
    int target = k;
    if (target > n)
        target = backwards ? n + 1 : 0;
    // One round visits every field once, the starting one last.
    for (int step = 0; step < n; ++step) {
        target = backwards ? (target - 1 < 1 ? n : target - 1) : (target + 1 > n ? 1 : target + 1);
        if (enabled(target))
            return target;
    }
    return std::nullopt;
}

}  // namespace quorvel
