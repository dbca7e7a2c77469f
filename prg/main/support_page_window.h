// The support-page window formWebBrows. There is no browser to embed here: the window names the maker's
// support page, opens it in the user's own web browser when it is shown, and offers to open it again.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace quorvel {

class SupportPageWindow : public QDialog {
public:
    // openUrl hands an address to the user's web browser and tells whether that worked; by default the
    // desktop's handler for web addresses.
    using UrlOpener = std::function<bool(const QUrl&)>;
    explicit SupportPageWindow(UrlOpener openUrl = {}, QWidget* parent = nullptr);

    // Shows the window modally; its activation opens the page.
    void ShowModal();
    // Caption = the page's address; the page goes to the browser and the window says whether it went.
    void Form_Activate();
    void cmdOpen_Click();

    QLabel* lblAddress = nullptr;
    QLabel* lblState = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void OpenPage();

    UrlOpener m_openUrl;
};

using formWebBrows = SupportPageWindow;

}  // namespace quorvel
