#include "platform/qt/web_engine.h"

#include <QApplication>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/qt/chromium_flags.h"
#include "platform/qt/popup_browser_window.h"
#include "platform/qt/user_presses.h"

namespace dorvane {
namespace {

QWebEngineProfile* profile = nullptr;

QList<QPointer<QWebEngineView>>& PaneViews() {
    static QList<QPointer<QWebEngineView>> views;
    return views;
}

// the schemes of the engine's own pages and of the web
constexpr std::string_view EngineSchemes[] = {"http",
                                              "https",
                                              "file",
                                              "data",
                                              "about",
                                              "blob",
                                              "qrc",
                                              "view-source",
                                              "chrome",
                                              "chrome-error",
                                              "chrome-extension",
                                              "devtools"};

QString ProgramFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QStringLiteral("/dorvane/web");
}

}  // namespace

void PrepareWebEngineBeforeApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const std::string flags = ChromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(flags));
    // the engine reports its GL set-up and flags at every start; users need not see it
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

QWebEngineProfile* ProgramWebProfile() {
    if (!profile) {
        // Named, so it lives on disk: logins to the site survive a restart.
        profile = new QWebEngineProfile(QStringLiteral("dorvane"));
        profile->setPersistentStoragePath(ProgramFolder(QStandardPaths::GenericDataLocation));
        profile->setCachePath(ProgramFolder(QStandardPaths::GenericCacheLocation));
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        QWebEngineSettings* settings = profile->settings();
        // A page hands a link the engine cannot show to the desktop only
        // after a user's gesture (the engine knows it), and ProgramWebPage
        // asks the user first; the program's own links never reach the engine.
        settings->setUnknownUrlSchemePolicy(
            QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
        // the engine's popup blocker: window.open needs a user's gesture
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        WatchUserPresses();
    }
    return profile;
}

bool EngineShows(const QUrl& url) {
    const QString scheme = url.scheme();
    return std::any_of(std::begin(EngineSchemes), std::end(EngineSchemes),
                       [&](std::string_view known) {
                           return scheme == QLatin1String(known.data(), known.size());
                       });
}

void RegisterPaneView(QWebEngineView* view) {
    PaneViews().append(view);
}

void InitialiseWebEngine() {
    ProgramWebProfile();
}

void ShutdownWebEngine() {
    // Pages must be gone before their profile, or the engine warns of trouble.
    PopupBrowserWindow::CloseAll();
    for (const auto& view : std::as_const(PaneViews())) delete view.data();
    PaneViews().clear();
    delete profile;
    profile = nullptr;
}

}  // namespace dorvane
