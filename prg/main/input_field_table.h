// The field table of the input panel: every text box that Enter navigation, resets and commits address as
// "field k of group g on page p", and the Enter / Shift+Enter rule that moves between them.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

inline constexpr int kInputPages = 3;
inline constexpr int kInputGroups = 3;
inline constexpr int kInputFieldsMax = 30;

struct InputFieldGroup {
    int Page = 0;
    int Group = 0;
    int Count = 0;               // fields that navigation and resets use
    std::vector<QString> Boxes;  // fields 1, 2, … by box name (may hold more than Count)
};

// The groups in table order. Page 1 group 2 (the foundation-column and anchor-plate boxes) keeps its four
// boxes, so that they carry the field handlers, but counts 0: that input group is switched off.
const std::vector<InputFieldGroup>& InputFieldGroups();

// Count of fields of a group; 0 for a group that has none or does not exist.
int InputFieldCount(int page, int group);

struct InputFieldPlace {
    int Page = 0;
    int Group = 0;
    int Field = 0;
};

// Where a box stands in the table; nothing for a box outside it.
std::optional<InputFieldPlace> PlaceOfBox(const QString& box);

// The field that Enter (forwards) or Shift/Ctrl/Alt+Enter (backwards) moves to from field k of a group of
// n fields: the next enabled field in that direction, wrapping round; the current field itself when it is
// the only enabled one. From a k beyond n, forwards starts again at field 1 and backwards at field n.
// Nothing when no field of the group is enabled: the search goes round once and gives up.
std::optional<int> EnterTarget(int k, int n, bool backwards, const std::function<bool(int)>& enabled);

}  // namespace quorvel
