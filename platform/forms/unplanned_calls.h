// What a scripted test fake does with a call that the test did not plan: it keeps a description of it and
// tells the test's hook (typically a test failure), then answers as the user's cancel would.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::forms {

class UnplannedCalls {
public:
    void Report(const QString& description)
    {
        m_descriptions << description;
        if (OnUnplanned)
            OnUnplanned(description);
    }
    const QStringList& List() const { return m_descriptions; }

    std::function<void(const QString& description)> OnUnplanned;

private:
    QStringList m_descriptions;
};

}  // namespace platform::forms
