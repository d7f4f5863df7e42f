#include "platform/qt/qt_browser_pane.h"

#include <QDesktopServices>
#include <QPalette>
#include <QResizeEvent>
#include <QStringDecoder>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <array>

#include "core/phase_timing.h"
#include "platform/qt/program_web_page.h"
#include "platform/qt/web_engine.h"

// How the pane's settings map onto the engine:
// - text size 0..4 (clamped) scales the default font sizes; 2 is the engine's
//   own 16 px, the others follow the steps of the classic browser control
//   (8, 10, 12, 14, 16 points). Pages that fix their sizes in pixels keep
//   them, as they did there.
// - offline: the engine has no cache-only mode, so true would still fetch
//   from the network; false, the program's value, is the engine's normal
//   behaviour (HTTP cache of the default kind).
// - silent: true makes the page answer JavaScript alert/confirm/prompt itself
//   (ProgramWebPage); false, the program's value, shows them.
// The program's own links that the engine cannot show (tencent:) go to
// QDesktopServices::openUrl, and so through xdg-open to the desktop's
// handler, without passing through the engine: there a link to another
// program is a page's, which needs the user's gesture and a "yes".

namespace dorvane {
namespace {

struct FontSizes {
    int proportional;
    int fixed;
};

// by text size, smallest to largest
constexpr std::array<FontSizes, 5> TextSizeFonts{{{11, 9}, {13, 11}, {16, 13}, {19, 15}, {21, 17}}};

void ApplySettings(QWebEngineSettings* settings, const PaneSettings& pane) {
    const auto& fonts = TextSizeFonts[static_cast<std::size_t>(ClampTextSize(pane.textSize))];
    settings->setFontSize(QWebEngineSettings::DefaultFontSize, fonts.proportional);
    settings->setFontSize(QWebEngineSettings::DefaultFixedFontSize, fonts.fixed);
}

}  // namespace

QtBrowserPane::QtBrowserPane(QWidget* parent, const PaneSettings& settings) : QWidget(parent) {
    DORVANE_TIME_PHASE(WebViews);  // what the bare web view pays as well
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setCursor(Qt::ArrowCursor);

    view_ = new QWebEngineView(this);
    view_->setPage(new ProgramWebPage(ProgramWebProfile(), settings.silent, view_));
    ApplySettings(view_->settings(), settings);
    view_->setGeometry(rect());
    setFocusProxy(view_);
    RegisterPaneView(view_);

    if (!settings.startAddress.empty()) {
        QStringDecoder fromGbk("GBK");
        Navigate(fromGbk(QByteArrayView(settings.startAddress.data(),
                                        static_cast<qsizetype>(settings.startAddress.size()))));
    }
}

QWebEngineView* QtBrowserPane::View() const {
    return view_.data();
}

void QtBrowserPane::Navigate(const QString& address) {
    if (!view_) return;
    const QUrl url(address);
    if (!url.scheme().isEmpty() && !EngineShows(url)) {
        QDesktopServices::openUrl(url);
    } else {
        view_->load(url);
    }
}

void QtBrowserPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (view_) view_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

}  // namespace dorvane
