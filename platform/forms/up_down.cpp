#include "platform/forms/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace platform::forms {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow)
{
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent), m_up(ArrowButton(Qt::UpArrow)), m_down(ArrowButton(Qt::DownArrow))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    QObject::connect(m_up, &QToolButton::clicked, this, [this] { Click(true); });
    QObject::connect(m_down, &QToolButton::clicked, this, [this] { Click(false); });
}

void UpDown::Click(bool up)
{
    m_direction = up ? 1 : -1;
    if (m_buddy) {
        // The box holds a whole number (the window resets it to 0 after each move); other text counts as 0.
        bool ok = false;
        const double shown = m_buddy->text().trimmed().toDouble(&ok);
        const long long value = (ok ? std::llround(shown) : 0) + (up ? 1 : -1);
        m_buddy->setText(QString::number(value));
    }
    if (OnChange)
        OnChange();
}

}  // namespace platform::forms
