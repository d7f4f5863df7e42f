// The browser pane, the program's web profile and what a page may make the
// program do, offscreen, with the test program's private data and cache
// home. No page comes from the network: data: addresses, and a site on
// 127.0.0.1. A user's click is input through the window system, as a real
// one; a page's own doing is runJavaScript, which carries no gesture.
#include "platform/qt/qt_browser_pane.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>
#include <optional>
#include <vector>

#include "gui_wait.h"
#include "loopback_site.h"
#include "platform/qt/page_dialog.h"
#include "platform/qt/popup_browser_window.h"
#include "platform/qt/user_presses.h"
#include "platform/qt/web_engine.h"
#include "window_input.h"

namespace dorvane {
namespace {

using testing::WaitUntil;

// Stands in for the desktop's scheme handler (xdg-open and the messenger).
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void handleUrl(const QUrl& url) { urls.append(url); }
};

class QtBrowserPaneTest : public ::testing::Test {
  protected:
    // The data and cache homes are the test program's private ones.
    void SetUp() override {
        dataHome_ = qEnvironmentVariable("XDG_DATA_HOME");
        cacheHome_ = qEnvironmentVariable("XDG_CACHE_HOME");
        ASSERT_TRUE(dataHome_.startsWith('/') && cacheHome_.startsWith('/'));
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 700);
        TakeRecentUserPress();  // an earlier test's click does not count here
    }
    void TearDown() override {
        for (const char* scheme : {"tencent", "foo", "http"})
            QDesktopServices::unsetUrlHandler(scheme);
        window_.reset();
        ShutdownWebEngine();
    }

    QtBrowserPane* MakePane(PaneSettings settings = {}) {
        auto* pane = new QtBrowserPane(window_.get(), settings);
        pane->resize(632, 600);
        return pane;
    }

    // a shown pane that has loaded `address`, a page titled "ready"
    QtBrowserPane* LoadedPane(const QString& address) {
        QtBrowserPane* pane = MakePane();
        window_->show();
        pane->Navigate(address);
        EXPECT_TRUE(testing::WaitUntil([&] { return pane->View()->title() == "ready"; }));
        return pane;
    }

    // the one window a page opened, once it is there; none when none comes
    static PopupBrowserWindow* OpenedWindow() {
        if (!testing::WaitUntil([] { return PopupBrowserWindow::OpenCount() == 1; }))
            return nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<PopupBrowserWindow*>(widget)) return found;
        }
        return nullptr;
    }

    QString dataHome_;
    QString cacheHome_;
    UrlRecorder urlHandler_;
    std::unique_ptr<QWidget> window_;
};

QString Page(const char* title) {
    return QStringLiteral("data:text/html,<title>%1</title>").arg(QString::fromUtf8(title));
}

// A page whose whole area is one element with `attributes` (an href, an
// onclick): a click at the middle of the view lands on it. Titled "ready"
// once it has been drawn: input before the first frame may be dropped.
QString PageToClick(const QString& tag, const QString& attributes) {
    return QStringLiteral(
               "data:text/html,<%1 %2 style='position:fixed;left:0;top:0;width:100%;"
               "height:100%;display:block'>here</%1><script>requestAnimationFrame(function(){"
               "requestAnimationFrame(function(){document.title='ready'})})</script>")
        .arg(tag, attributes);
}

// Lets the engine run for a while: what is refused leaves no trace to wait for.
void LetTheEngineRun(int ms = 1500) {
    QElapsedTimer clock;
    clock.start();
    WaitUntil([&] { return clock.elapsed() > ms; }, ms + 1000);
}

// The dialog of the page's that is up now, if any.
PageDialog* OpenDialog() {
    return qobject_cast<PageDialog*>(QApplication::activeModalWidget());
}

QMessageBox* OpenQuestion() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible()) return box;
    }
    return nullptr;
}

// The contact pane is hidden and loads nothing; its one job is handing the
// tencent link on, without a question: it is the program's own link. Catches
// the link going through the engine (which hands on a link only after a
// user's gesture, and asks), and a second click not resending.
TEST_F(QtBrowserPaneTest, TencentLinkReachesTheDesktopsHandlerEveryTime) {
    UrlRecorder& handler = urlHandler_;
    QDesktopServices::setUrlHandler("tencent", &handler, "handleUrl");
    QtBrowserPane* contact = MakePane();
    contact->hide();
    const QString link = QStringLiteral("tencent://message/?uin=2839475610");

    contact->Navigate(link);
    ASSERT_TRUE(WaitUntil([&] { return handler.urls.size() == 1; }));
    contact->Navigate(link);
    ASSERT_TRUE(WaitUntil([&] { return handler.urls.size() == 2; }));
    EXPECT_EQ(handler.urls, QList<QUrl>({QUrl(link), QUrl(link)}));
    EXPECT_FALSE(contact->isVisible());
    EXPECT_TRUE(contact->View()->url().isEmpty());
    EXPECT_EQ(OpenQuestion(), nullptr);
}

// Catches a start address that is not loaded, or an empty one that is.
TEST_F(QtBrowserPaneTest, StartAddressIsLoadedWhenThereIsOne) {
    QtBrowserPane* main = MakePane({.startAddress = "data:text/html,<title>start</title>"});
    QtBrowserPane* contact = MakePane({.startAddress = ""});
    ASSERT_TRUE(WaitUntil([&] { return main->View()->title() == "start"; }));
    EXPECT_TRUE(contact->View()->page()->requestedUrl().isEmpty());
    EXPECT_TRUE(contact->View()->url().isEmpty());
}

// Navigate returns before the page is there, and a newer address replaces
// one still loading. Catches a navigate that waits, or queues behind the first.
TEST_F(QtBrowserPaneTest, NewerNavigationReplacesTheOneInProgress) {
    QtBrowserPane* pane = MakePane();
    int finished = 0;
    QObject::connect(pane->View(), &QWebEngineView::loadFinished, [&] { ++finished; });

    pane->Navigate(Page("first"));
    EXPECT_EQ(finished, 0);
    pane->Navigate(Page("second"));
    ASSERT_TRUE(WaitUntil([&] { return pane->View()->title() == "second"; }));
    EXPECT_EQ(pane->View()->url(), QUrl(Page("second")));
}

// Text size 2 is the engine's own default, the steps grow with the size, and
// sizes outside 0..4 are clamped. Catches an off-by-one table, no clamping
// (an out-of-range index), and clamping to the wrong end.
TEST_F(QtBrowserPaneTest, TextSizeMapsOntoFontSizesClampedIntoRange) {
    const auto fontSize = [&](int textSize) {
        PaneSettings settings;
        settings.textSize = textSize;
        return MakePane(settings)->View()->settings()->fontSize(
            QWebEngineSettings::DefaultFontSize);
    };
    QWebEngineProfile plain;  // off the record: the engine's untouched defaults
    EXPECT_EQ(fontSize(2), plain.settings()->fontSize(QWebEngineSettings::DefaultFontSize));
    for (int size = 1; size <= 4; ++size) {
        EXPECT_LT(fontSize(size - 1), fontSize(size)) << "text size " << size;
    }
    struct Case {
        int given, clamped;
    };
    for (const Case c : std::vector<Case>{{-3, 0}, {-1, 0}, {5, 4}, {7, 4}}) {
        EXPECT_EQ(fontSize(c.given), fontSize(c.clamped)) << "text size " << c.given;
    }
}

// Silent false (the program's value) shows the page's dialogs; silent true
// answers them unseen, as dismissed. Catches either setting being ignored.
TEST_F(QtBrowserPaneTest, SilentDecidesWhetherTheEnginesDialogsShow) {
    struct Case {
        bool silent;
        bool dialogShown;
        bool answer;  // the dialog, when shown, is accepted
    };
    for (const Case c : std::vector<Case>{{false, true, true}, {true, false, false}}) {
        SCOPED_TRACE(c.silent ? "silent" : "not silent");
        PaneSettings settings;
        settings.silent = c.silent;
        settings.startAddress = "data:text/html,<title>asking</title>";
        QtBrowserPane* pane = MakePane(settings);
        ASSERT_TRUE(WaitUntil([&] { return pane->View()->title() == "asking"; }));

        bool dialogShown = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (PageDialog* dialog = OpenDialog()) {
                dialogShown = true;
                dialog->accept();
            }
        });
        poll.start(20);
        std::optional<bool> answer;
        pane->View()->page()->runJavaScript(
            "confirm('sure?')", [&](const QVariant& result) { answer = result.toBool(); });
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(dialogShown, c.dialogShown);
        EXPECT_EQ(*answer, c.answer);
    }
}

// Catches a view that does not follow the pane's size, and a pane that is
// not white or does not show the arrow cursor.
TEST_F(QtBrowserPaneTest, ViewFillsAWhitePaneAndFollowsItsSize) {
    QtBrowserPane* pane = MakePane();
    window_->show();  // a hidden widget gets its resize events when shown
    EXPECT_TRUE(pane->autoFillBackground());
    EXPECT_EQ(pane->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(pane->cursor().shape(), Qt::ArrowCursor);
    for (const QSize size : {QSize(632, 600), QSize(32, 24), QSize(700, 650)}) {
        pane->resize(size);
        EXPECT_EQ(pane->View()->geometry(), QRect(QPoint(0, 0), size));
    }
}

// Catches focus stopping at the pane instead of reaching the page.
TEST_F(QtBrowserPaneTest, FocusGivenToThePanePassesToTheView) {
    QtBrowserPane* pane = MakePane();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return window_->isActiveWindow(); }));
    pane->setFocus();
    ASSERT_TRUE(WaitUntil([&] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == pane->View() || pane->View()->isAncestorOf(focus));
    }));
}

// One named profile on disk under the data home, shared by every pane.
// Catches an off-the-record profile (logins lost at exit), one profile per
// pane, and storage outside the user's data folder.
TEST_F(QtBrowserPaneTest, EveryPaneUsesTheOnePersistentNamedProfile) {
    QtBrowserPane* first = MakePane();
    QtBrowserPane* second = MakePane();
    QWebEngineProfile* profile = ProgramWebProfile();
    EXPECT_EQ(first->View()->page()->profile(), profile);
    EXPECT_EQ(second->View()->page()->profile(), profile);
    EXPECT_EQ(profile->storageName(), "dorvane");
    EXPECT_FALSE(profile->isOffTheRecord());
    EXPECT_NE(profile->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    EXPECT_TRUE(profile->persistentStoragePath().startsWith(dataHome_ + "/"));
    EXPECT_TRUE(profile->cachePath().startsWith(cacheHome_ + "/"));
}

// A cookie the site set once is still there after the engine was shut down
// and brought up anew, as after a restart of the program. Catches cookies
// kept in memory only.
TEST_F(QtBrowserPaneTest, CookiesOutliveTheEngine) {
    testing::LoopbackSite site("Set-Cookie: login=kept; Max-Age=2592000; Path=/\r\n");
    ASSERT_TRUE(site.Listening());
    const auto cookiesAfterVisit = [&] {
        window_ = std::make_unique<QWidget>();
        QtBrowserPane* pane = MakePane();
        pane->Navigate(site.Address().toString());
        QString cookies;
        bool read = false;
        if (WaitUntil([pane] { return pane->View()->title() == "served"; })) {
            pane->View()->page()->runJavaScript("document.cookie", [&](const QVariant& value) {
                cookies = value.toString();
                read = true;
            });
            WaitUntil([&] { return read; });
        }
        window_.reset();
        ShutdownWebEngine();
        return cookies;
    };
    EXPECT_EQ(cookiesAfterVisit(), "login=kept");
    // The engine writes its cookie file on a thread of its own after the
    // profile has gone; a restarted program reads it long after that.
    const QString store = dataHome_ + "/dorvane/web/Cookies";
    ASSERT_TRUE(WaitUntil([&] {
        QFile file(store);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("login");
    }));
    EXPECT_EQ(cookiesAfterVisit(), "login=kept");
}

// A click's window.open gets a plain top-level window of its own on the same
// profile and rules, which goes when closed and does not keep the program
// running. Catches windows no longer opened at all, on another profile, or
// with the engine's popup blocker or gesture rule off.
TEST_F(QtBrowserPaneTest, AClickOpensASeparateBrowserWindow) {
    QtBrowserPane* pane = LoadedPane(PageToClick(
        "div", "onclick=\"window.open('about:blank').document.write('<title>popup</title>')\""));
    testing::Click(pane->View(), Qt::LeftButton);
    QPointer<PopupBrowserWindow> popup = OpenedWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isWindow());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->page()->profile(), ProgramWebProfile());
    EXPECT_EQ(popup->page()->settings()->unknownUrlSchemePolicy(),
              QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    EXPECT_FALSE(
        popup->page()->settings()->testAttribute(QWebEngineSettings::JavascriptCanOpenWindows));
    EXPECT_FALSE(popup->testAttribute(Qt::WA_QuitOnClose));
    ASSERT_TRUE(WaitUntil([&] { return popup->windowTitle() == "popup"; }));

    popup->close();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popup.isNull();
    }));
    EXPECT_EQ(PopupBrowserWindow::OpenCount(), 0);
}

// Windows a page opens without a click: on load, from a timer, from script.
// Catches the engine's popup blocker off (JavascriptCanOpenWindows) and a
// request opened whatever its gesture.
TEST_F(QtBrowserPaneTest, NoWindowOpensWithoutAClick) {
    QtBrowserPane* pane = LoadedPane(
        QStringLiteral("data:text/html,<title>ready</title><script>window.open('about:blank');"
                       "setTimeout(function(){window.open('about:blank','','width=1,height=1');"
                       "document.title='tried'},300)</script>"));
    pane->View()->page()->runJavaScript(QStringLiteral("window.open('about:blank')"));
    ASSERT_TRUE(WaitUntil([&] { return pane->View()->title() == "tried"; }));
    LetTheEngineRun();
    EXPECT_EQ(PopupBrowserWindow::OpenCount(), 0);
}

// Whatever place and size a page asks for, the window lies inside the
// screen's available area (here 0,0 1000 x 700 and one at 1920,40), no
// smaller than a window one can see and close. Catches a window off screen,
// 1 x 1, larger than the screen, or not placed on the opener's screen.
TEST(PopupBrowserWindowTest, PlacedInsideTheAvailableAreaWhateverIsAsked) {
    struct Case {
        QRect asked, available, placed;
    };
    const QRect screen(0, 0, 1000, 700);
    const QRect second(1920, 40, 1280, 984);
    for (const Case& c : std::vector<Case>{
             {QRect(100, 50, 400, 300), screen, QRect(100, 50, 400, 300)},
             {QRect(-5000, -5000, 1, 1), screen, QRect(0, 0, 240, 160)},
             {QRect(5000, 5000, 400, 300), screen, QRect(600, 400, 400, 300)},
             {QRect(900, 600, 400, 300), screen, QRect(600, 400, 400, 300)},
             {QRect(-10, 20, 3000, 3000), screen, screen},
             {QRect(), screen, screen},
             {QRect(), second, QRect(1920 + 128, 40 + 108, 1024, 768)},
             {QRect(0, 0, 300, 200), second, QRect(1920, 40, 300, 200)},
             {QRect(10, 10, 300, 200), QRect(0, 0, 200, 100), QRect(0, 0, 200, 100)},
         }) {
        EXPECT_EQ(PopupBrowserWindow::PlacedInside(c.asked, c.available), c.placed)
            << "asked " << c.asked.x() << "," << c.asked.y() << " " << c.asked.width() << "x"
            << c.asked.height();
    }
}

// The host names where the page is from, beside its title. Catches the host
// left out, and a separator without one of the two.
TEST(PopupBrowserWindowTest, TitleIsTheHostBesideThePagesTitle) {
    struct Case {
        const char* url;
        const char* title;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{
             {"http://show.qq.com/popup", "QQ Show", "show.qq.com - QQ Show"},
             {"http://show.qq.com/popup", "", "show.qq.com"},
             {"about:blank", "popup", "popup"},
             {"about:blank", "", ""},
         }) {
        EXPECT_EQ(PopupBrowserWindow::TitleFor(QUrl(c.url), QString::fromUtf8(c.title)), c.shown)
            << c.url << " " << c.title;
    }
}

// A window a click opened, asking for 1 x 1 far off screen, shows inside the
// screen. Catches the page's geometry request taken as it comes.
TEST_F(QtBrowserPaneTest, AWindowAskedOffScreenShowsInside) {
    QtBrowserPane* pane = LoadedPane(PageToClick(
        "div",
        "onclick=\"window.open('about:blank','','left=-5000,top=-5000,width=1,height=1')\""));
    testing::Click(pane->View(), Qt::LeftButton);
    PopupBrowserWindow* popup = OpenedWindow();
    ASSERT_NE(popup, nullptr);
    const QRect available = popup->screen()->availableGeometry();
    LetTheEngineRun(500);  // the page's request follows the window's creation
    EXPECT_TRUE(available.contains(popup->geometry()))
        << popup->geometry().x() << "," << popup->geometry().y();
    EXPECT_GE(popup->width(), 240);
    EXPECT_GE(popup->height(), 160);
}

// A link the engine cannot show: never handed on without a click; a click
// asks, "no" the default (Enter, Esc) hands nothing on, only "yes" does.
// Catches a launch without a gesture, without a question, on "no", or a
// question that defaults to "yes".
TEST_F(QtBrowserPaneTest, ALinkToAnotherProgramNeedsAClickAndAYes) {
    UrlRecorder& handler = urlHandler_;
    QDesktopServices::setUrlHandler("foo", &handler, "handleUrl");
    QtBrowserPane* pane = LoadedPane(PageToClick("a", "href='foo://clicked'"));
    pane->View()->page()->runJavaScript(
        QStringLiteral("location='foo://location';"
                       "var a=document.createElement('a');a.href='foo://script-click';a.click();"
                       "var f=document.createElement('iframe');f.src='foo://iframe';"
                       "document.body.appendChild(f)"));
    LetTheEngineRun();
    EXPECT_EQ(OpenQuestion(), nullptr);
    EXPECT_TRUE(handler.urls.isEmpty());

    struct Case {
        const char* answer;
        int key;  // 0: the "yes" button
        bool launched;
    };
    for (const Case& c : std::vector<Case>{
             {"Enter", Qt::Key_Return, false}, {"Esc", Qt::Key_Escape, false}, {"yes", 0, true}}) {
        SCOPED_TRACE(c.answer);
        handler.urls.clear();
        testing::WaitOutDoubleClick();
        testing::Click(pane->View(), Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([] { return OpenQuestion() != nullptr; }));
        QMessageBox* question = OpenQuestion();
        EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()),
                  question->button(QMessageBox::No));
        EXPECT_TRUE(question->text().contains("foo://clicked"));
        if (c.key) {
            testing::PressKey(question, c.key);
        } else {
            question->button(QMessageBox::Yes)->click();
        }
        ASSERT_TRUE(WaitUntil([] { return OpenQuestion() == nullptr; }));
        LetTheEngineRun(300);
        EXPECT_EQ(handler.urls, c.launched ? QList<QUrl>{QUrl("foo://clicked")} : QList<QUrl>{});
    }
}

// A click's window for such a link: the same question, and no window left
// empty. Catches the link handed on unasked through a window of its own.
TEST_F(QtBrowserPaneTest, AClicksWindowForAnotherProgramAsksInstead) {
    UrlRecorder& handler = urlHandler_;
    QDesktopServices::setUrlHandler("foo", &handler, "handleUrl");
    QtBrowserPane* pane = LoadedPane(PageToClick("div", "onclick=\"window.open('foo://opened')\""));
    testing::Click(pane->View(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([] { return OpenQuestion() != nullptr; }));
    EXPECT_TRUE(OpenQuestion()->text().contains("foo://opened"));
    OpenQuestion()->button(QMessageBox::No)->click();
    LetTheEngineRun(500);
    EXPECT_EQ(PopupBrowserWindow::OpenCount(), 0);
    EXPECT_TRUE(handler.urls.isEmpty());
}

// The main frame leaving the site: a script's move, or a timer's long after
// a click, does nothing; a click on a link opens the address in the user's
// browser (the desktop's http handler) and the page stays. Catches foreign
// sites shown in the program, a hand-over without a click, a timer taken for
// a click, and a click that goes nowhere.
TEST_F(QtBrowserPaneTest, LeavingTheSiteNeedsAClickAndGoesToTheUsersBrowser) {
    UrlRecorder& browser = urlHandler_;
    QDesktopServices::setUrlHandler("http", &browser, "handleUrl");
    const QString later = QStringLiteral("%1").arg(UserPressLifetimeMs + 1000);
    QtBrowserPane* pane = LoadedPane(
        PageToClick("div",
                    "onclick=\"setTimeout(function(){location='http://elsewhere.example/late';"
                    "document.title='moved'}," +
                        later + ")\""));
    const QUrl page = pane->View()->url();
    pane->View()->page()->runJavaScript(
        QStringLiteral("location='http://elsewhere.example/script'"));
    LetTheEngineRun();  // a script's move right after a click would count as the click's
    testing::Click(pane->View(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return pane->View()->title() == "moved"; }));
    LetTheEngineRun();
    EXPECT_TRUE(browser.urls.isEmpty());
    EXPECT_EQ(pane->View()->url(), page);

    pane->Navigate(PageToClick("a", "href='http://elsewhere.example/clicked'"));
    ASSERT_TRUE(WaitUntil([&] { return pane->View()->title() == "ready"; }));
    const QUrl linkPage = pane->View()->url();
    testing::WaitOutDoubleClick();
    testing::Click(pane->View(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !browser.urls.isEmpty(); }));
    LetTheEngineRun(500);
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl("http://elsewhere.example/clicked")});
    EXPECT_EQ(pane->View()->url(), linkPage);
}

// A page looping alert: its first box is plain, from the second on the user
// can stop the page's boxes, and after that none shows and confirm answers
// "no". Catches no way out of a loop, the offer on the first box, and a
// stop that is not kept.
TEST_F(QtBrowserPaneTest, TheUserCanStopAPagesLoopOfDialogs) {
    QtBrowserPane* pane = LoadedPane(Page("ready"));
    std::vector<bool> offered;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (PageDialog* dialog = OpenDialog()) {
            auto* stop = dialog->findChild<QCheckBox*>();
            offered.push_back(stop != nullptr);
            if (stop) stop->setChecked(true);
            dialog->accept();
        }
    });
    poll.start(20);
    std::optional<QString> result;
    pane->View()->page()->runJavaScript(
        QStringLiteral("for (var i = 0; i < 20; i++) alert('again ' + i);"
                       "confirm('and now?') ? 'yes' : 'no'"),
        [&](const QVariant& value) { result = value.toString(); });
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(offered, (std::vector<bool>{false, true}));
    EXPECT_EQ(*result, "no");
}

QStringList* capturedMessages = nullptr;

void CaptureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedMessages) capturedMessages->append(message);
}

// Shut-down with a pane and an opened window still there (the fatal stop
// leaves the main window standing): every page goes before the profile.
// Catches the engine's "profile released while pages live" trouble and
// dangling views left behind in the panes.
TEST_F(QtBrowserPaneTest, ShutdownReleasesEveryPageBeforeTheProfile) {
    QtBrowserPane* pane = LoadedPane(PageToClick("div", "onclick=\"window.open('about:blank')\""));
    testing::Click(pane->View(), Qt::LeftButton);
    ASSERT_NE(OpenedWindow(), nullptr);

    QStringList messages;
    capturedMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    ShutdownWebEngine();
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;

    EXPECT_EQ(PopupBrowserWindow::OpenCount(), 0);
    EXPECT_EQ(pane->View(), nullptr);
    pane->Navigate(Page("after"));  // a pane without its view does nothing
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains("still not deleted")) << message.toStdString();
    }
}

}  // namespace
}  // namespace dorvane

#include "qt_browser_pane_test.moc"
