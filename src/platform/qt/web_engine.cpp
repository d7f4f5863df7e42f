#include "platform/qt/web_engine.h"

#include <QApplication>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/qt/chromium_flags.h"
#include "platform/qt/popup_browser_window.h"

namespace dorvane {
namespace {

QWebEngineProfile* profile = nullptr;

QList<QPointer<QWebEngineView>>& PaneViews() {
    static QList<QPointer<QWebEngineView>> views;
    return views;
}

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
        // Links whose scheme the engine cannot show (tencent:) go to
        // QDesktopServices::openUrl and so through xdg-open to the desktop's
        // handler. That needs AllowAllUnknownUrlSchemes: the default passes
        // them on only after a user's gesture, and a program's load() has none.
        profile->settings()->setUnknownUrlSchemePolicy(
            QWebEngineSettings::AllowAllUnknownUrlSchemes);
    }
    return profile;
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
