// A status bar made of panels, left to right, each with its text and width; a click on a panel is reported
// with the panel's index and text (the window decides which panel reacts).
#pragma once

#include "platform/forms/twips.h"

#include <QStatusBar>
#include <QString>

#include <functional>
#include <vector>

class QLabel;

namespace platform::forms {

// How a panel takes its width: as given, the rest of the bar (shared among such panels), or its text's.
enum class PanelAutoSize { None, Spring, Contents };

class StatusBarPanels : public QStatusBar {
public:
    explicit StatusBarPanels(QWidget* parent = nullptr);

    // Adds a panel at the right end and returns its index. Panels count from 1, as the windows number them.
    // A width in twips applies to PanelAutoSize::None.
    int AddPanel(const QString& text, int widthTwips = 1440, PanelAutoSize autoSize = PanelAutoSize::None);
    int PanelCount() const { return static_cast<int>(m_panels.size()); }

    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    int PanelWidth(int index) const;  // twips
    void SetPanelWidth(int index, int twips);
    // The panel's widget, for the window's layout and for tests.
    QLabel* PanelWidget(int index) const;

    // A left-button click on a panel.
    std::function<void(int index, const QString& text)> OnPanelClick;

private:
    QLabel* Checked(int index) const;

    std::vector<QLabel*> m_panels;
};

}  // namespace platform::forms
