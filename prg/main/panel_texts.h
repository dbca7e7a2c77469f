// The texts of the input panel's boxes, addressed by box name, so that checks, commits and loads can be
// written (and tested) apart from the widgets.
#pragma once

#include <QHash>
#include <QString>

namespace quorvel {

class PanelTexts {
public:
    virtual ~PanelTexts() = default;
    virtual QString Text(const QString& box) const = 0;
    virtual void SetText(const QString& box, const QString& text) = 0;
};

// Box texts held in a table; a box never set reads as empty.
class PanelTextMap final : public PanelTexts {
public:
    PanelTextMap() = default;
    PanelTextMap(std::initializer_list<std::pair<QString, QString>> texts)
    {
        for (const auto& [box, text] : texts)
            Texts.insert(box, text);
    }
    QString Text(const QString& box) const override { return Texts.value(box); }
    void SetText(const QString& box, const QString& text) override { Texts.insert(box, text); }

    QHash<QString, QString> Texts;
};

}  // namespace quorvel
