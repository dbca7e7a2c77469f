// The list of pages that hold a failed check: the report window shows it as a drop-down list,
// tests and tools keep it as plain text items.
#pragma once

#include <QStringList>

namespace quorvel {

class NgList {
public:
    virtual ~NgList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& item) = 0;
    // Shown once a full report has marked a failed check; the window decides what hiding means.
    virtual void SetVisible(bool) {}
};

class NgItems : public NgList {
public:
    void Clear() override { Items.clear(); }
    void AddItem(const QString& item) override { Items << item; }
    void SetVisible(bool visible) override { Visible = visible; }

    QStringList Items;
    bool Visible = false;
};

}  // namespace quorvel
