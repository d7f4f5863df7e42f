#include "platform/qt/popup_browser_window.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <algorithm>

#include "platform/qt/program_web_page.h"

namespace dorvane {
namespace {

// the size a window gets until its page asks for one
constexpr QSize DefaultSize(1024, 768);
// the least a page gets: a window the user sees and can close
constexpr QSize LeastSize(240, 160);

QList<PopupBrowserWindow*>& OpenWindows() {
    static QList<PopupBrowserWindow*> windows;
    return windows;
}

}  // namespace

PopupBrowserWindow::PopupBrowserWindow(QWebEngineProfile* profile, bool silent, QWidget* opener) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program even while these are open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setPage(new ProgramWebPage(profile, silent, this));
    if (opener && opener->screen()) setScreen(opener->screen());
    setGeometry(PlacedInside(QRect(), Available()));
    connect(page(), &QWebEnginePage::titleChanged, this, &PopupBrowserWindow::showTitle);
    connect(page(), &QWebEnginePage::urlChanged, this, &PopupBrowserWindow::showTitle);
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(page(), &QWebEnginePage::geometryChangeRequested, this,
            &PopupBrowserWindow::handleGeometryChangeRequested);
    OpenWindows().append(this);
    show();
}

PopupBrowserWindow::~PopupBrowserWindow() {
    OpenWindows().removeOne(this);
}

int PopupBrowserWindow::OpenCount() {
    return static_cast<int>(OpenWindows().size());
}

void PopupBrowserWindow::CloseAll() {
    // each deletion takes its window off the list
    while (!OpenWindows().isEmpty()) delete OpenWindows().constLast();
}

QRect PopupBrowserWindow::PlacedInside(const QRect& asked, const QRect& available) {
    const QSize wanted = asked.isEmpty() ? DefaultSize : asked.size();
    const QSize size(std::clamp(wanted.width(), std::min(LeastSize.width(), available.width()),
                                available.width()),
                     std::clamp(wanted.height(), std::min(LeastSize.height(), available.height()),
                                available.height()));
    // no place asked: centred
    const QPoint wantedAt =
        asked.isEmpty() ? available.topLeft() + QPoint((available.width() - size.width()) / 2,
                                                       (available.height() - size.height()) / 2)
                        : asked.topLeft();
    const QPoint at(
        std::clamp(wantedAt.x(), available.left(), available.right() + 1 - size.width()),
        std::clamp(wantedAt.y(), available.top(), available.bottom() + 1 - size.height()));
    return QRect(at, size);
}

QString PopupBrowserWindow::TitleFor(const QUrl& url, const QString& title) {
    const QString host = url.host();
    if (host.isEmpty()) return title;
    if (title.isEmpty()) return host;
    return host + QStringLiteral(" - ") + title;
}

// window.open's size and place, or a later moveTo/resizeTo; the area inside the frame
void PopupBrowserWindow::handleGeometryChangeRequested(const QRect& geometry) {
    setGeometry(PlacedInside(geometry, Available()));
}

void PopupBrowserWindow::showTitle() {
    setWindowTitle(TitleFor(page()->url(), page()->title()));
}

// the screen's area less its panels, less this window's frame where a window
// manager gave it one
QRect PopupBrowserWindow::Available() const {
    const QScreen* at = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = at ? at->availableGeometry() : QRect(QPoint(0, 0), DefaultSize);
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return area.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                         inner.right() - frame.right(), inner.bottom() - frame.bottom());
}

}  // namespace dorvane
