// The report window's NG list: the drop-down list CmbNG, filled by the report procedures through the
// writer's NG-list interface. Its visibility is kept with the window's control positions.
#pragma once

#include "prg/calc/ng_list.h"
#include "prg/report/preview_controls.h"

class QComboBox;

namespace quorvel {

class NgCombo : public NgList {
public:
    NgCombo(QComboBox& combo, ControlTwips& place) : combo_(combo), place_(place) {}

    void Clear() override;
    void AddItem(const QString& item) override;
    void SetVisible(bool visible) override;

    QStringList Items() const;
    // Puts back items taken with Items() (the preview's list after a print run).
    void SetItems(const QStringList& items);

private:
    // Enabled unless it holds its heading alone: set with the items, so that the list is never shown with
    // pages and disabled, whatever happens after it is filled.
    void FollowItems();

    QComboBox& combo_;
    ControlTwips& place_;
};

}  // namespace quorvel
