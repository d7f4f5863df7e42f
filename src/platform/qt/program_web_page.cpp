#include "platform/qt/program_web_page.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include "browser/site_domains.h"
#include "platform/qt/popup_browser_window.h"
#include "platform/qt/user_presses.h"
#include "platform/qt/web_engine.h"

namespace dorvane {
namespace {

// An address on the web outside the site's own domains. Other engine schemes
// (about:blank, a page's own blob:) do not take the user anywhere else.
bool LeavesSite(const QUrl& url) {
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
    return !IsShowSiteHost(url.host().toStdString());
}

// a link as the question names it: every character visible (a page's %0A or
// right-to-left mark cannot rewrite the box), and a box's worth of it
QString LinkForQuestion(const QUrl& url) {
    constexpr qsizetype Longest = 300;
    const QString link = QString::fromLatin1(url.toEncoded());
    return link.size() <= Longest ? link : link.left(Longest) + QChar(0x2026);
}

constexpr int BoxesBeforeStopOffer = 1;

}  // namespace

ProgramWebPage::ProgramWebPage(QWebEngineProfile* profile, bool silent, QObject* parent)
    : QWebEnginePage(profile, parent), silent_(silent) {
    connect(this, &QWebEnginePage::newWindowRequested, this,
            &ProgramWebPage::handleNewWindowRequested);
}

bool ProgramWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                             bool isMainFrame) {
    // The engine asks about a link it cannot show only when it is about to
    // hand it on to the desktop, after a user's gesture.
    if (!EngineShows(url)) {
        AskBeforeHandingOn(url);
        return false;  // handed on, if at all, by the question's "yes"
    }
    // Typed navigations come only from the program's own load(): the engine
    // ends a page's process that claims one.
    if (!isMainFrame || type == NavigationTypeTyped || !LeavesSite(url)) return true;
    if (TakeRecentUserPress()) QDesktopServices::openUrl(url);
    return false;
}

// The engine asks only for a window a user's gesture opened; a request
// without one is refused all the same.
void ProgramWebPage::handleNewWindowRequested(QWebEngineNewWindowRequest& request) {
    if (!request.isUserInitiated()) return;
    TakeRecentUserPress();  // the click that opened it is used up
    const QUrl url = request.requestedUrl();
    if (!url.isEmpty() && !EngineShows(url)) {
        AskBeforeHandingOn(url);  // a window would stay empty
        return;
    }
    if (LeavesSite(url)) {
        QDesktopServices::openUrl(url);
        return;
    }
    auto* window = new PopupBrowserWindow(profile(), silent_, Window());
    request.openIn(window->page());
}

void ProgramWebPage::AskBeforeHandingOn(const QUrl& url) {
    TakeRecentUserPress();  // the click that asked is used up
    if (question_) return;  // the user answers one at a time
    question_ = new QMessageBox(
        QMessageBox::Question, QString::fromUtf8("用其他程序打开"),
        QString::fromUtf8("此网页要用另一个程序打开下面的链接：\n\n%1\n\n要打开它吗？")
            .arg(LinkForQuestion(url)),
        QMessageBox::Yes | QMessageBox::No, Window());
    question_->setTextFormat(Qt::PlainText);
    question_->setAttribute(Qt::WA_DeleteOnClose);
    question_->button(QMessageBox::Yes)->setText(QString::fromUtf8("是(&Y)"));
    question_->button(QMessageBox::No)->setText(QString::fromUtf8("否(&N)"));
    question_->setDefaultButton(QMessageBox::No);
    question_->setEscapeButton(QMessageBox::No);
    connect(question_, &QMessageBox::finished, [url](int answer) {
        if (answer == QMessageBox::Yes) QDesktopServices::openUrl(url);
    });
    question_->open();
}

void ProgramWebPage::javaScriptAlert(const QUrl& securityOrigin, const QString& message) {
    ShowDialog(PageDialog::Kind::Alert, securityOrigin, message, {}, nullptr);
}

// A suppressed or stopped question is answered as a dismissed one.
bool ProgramWebPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& message) {
    return ShowDialog(PageDialog::Kind::Confirm, securityOrigin, message, {}, nullptr);
}

bool ProgramWebPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                                      const QString& defaultValue, QString* result) {
    return ShowDialog(PageDialog::Kind::Prompt, securityOrigin, message, defaultValue, result);
}

bool ProgramWebPage::ShowDialog(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                const QString& defaultValue, QString* result) {
    const QString key = origin.toString();
    if (silent_ || dialogsStopped_.contains(key)) return false;
    const bool offerStop = dialogsShown_[key]++ >= BoxesBeforeStopOffer;
    PageDialog dialog(kind, origin.host(), message, defaultValue, offerStop, Window());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (dialog.StopAsked()) dialogsStopped_.insert(key);
    if (accepted && result) *result = dialog.Text();
    return accepted;
}

// the window the page shows in, owner of its boxes
QWidget* ProgramWebPage::Window() const {
    QWebEngineView* view = QWebEngineView::forPage(this);
    return view ? view->window() : nullptr;
}

}  // namespace dorvane
