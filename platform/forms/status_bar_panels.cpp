#include "platform/forms/status_bar_panels.h"

#include <QLabel>
#include <QMouseEvent>

#include <stdexcept>
#include <string>

namespace platform::forms {

namespace {

// A sunken text field that reports a click through the bar it belongs to.
class Panel : public QLabel {
public:
    Panel(const QString& text, std::function<void()> clicked) : QLabel(text), m_clicked(std::move(clicked))
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setMargin(1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }

private:
    std::function<void()> m_clicked;
};

}  // namespace

StatusBarPanels::StatusBarPanels(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

int StatusBarPanels::AddPanel(const QString& text, int widthTwips, PanelAutoSize autoSize)
{
    const int index = PanelCount() + 1;
    auto* panel = new Panel(text, [this, index] {
        if (OnPanelClick)
            OnPanelClick(index, PanelText(index));
    });
    m_panels.push_back(panel);
    addWidget(panel, autoSize == PanelAutoSize::Spring ? 1 : 0);
    if (autoSize == PanelAutoSize::None)
        SetPanelWidth(index, widthTwips);
    return index;
}

QLabel* StatusBarPanels::Checked(int index) const
{
    if (index < 1 || index > PanelCount())
        throw std::out_of_range("status-bar panel " + std::to_string(index) + " does not exist");
    return m_panels[static_cast<std::size_t>(index - 1)];
}

QLabel* StatusBarPanels::PanelWidget(int index) const { return Checked(index); }
QString StatusBarPanels::PanelText(int index) const { return Checked(index)->text(); }
void StatusBarPanels::SetPanelText(int index, const QString& text) { Checked(index)->setText(text); }

int StatusBarPanels::PanelWidth(int index) const { return TwipsWidth(*Checked(index)); }

void StatusBarPanels::SetPanelWidth(int index, int twips)
{
    QLabel* panel = Checked(index);
    SetTwipsWidth(*panel, twips);
    panel->setFixedWidth(panel->width());
}

}  // namespace platform::forms
