#include "prg/report/ng_combo.h"

#include <QComboBox>

namespace quorvel {

void NgCombo::Clear()
{
    combo_.clear();
    FollowItems();
}

void NgCombo::AddItem(const QString& item)
{
    combo_.addItem(item);
    // The heading stays the shown text until the user picks a page.
    if (combo_.count() == 1)
        combo_.setCurrentIndex(0);
    FollowItems();
}

void NgCombo::SetVisible(bool visible)
{
    place_.Visible = visible;
    combo_.setVisible(visible);
}

QStringList NgCombo::Items() const
{
    QStringList items;
    for (int i = 0; i < combo_.count(); ++i)
        items << combo_.itemText(i);
    return items;
}

void NgCombo::SetItems(const QStringList& items)
{
    combo_.clear();
    combo_.addItems(items);
    combo_.setCurrentIndex(items.isEmpty() ? -1 : 0);
    FollowItems();
}

void NgCombo::FollowItems() { combo_.setEnabled(combo_.count() != 1); }

}  // namespace quorvel
