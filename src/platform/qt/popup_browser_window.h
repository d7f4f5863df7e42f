// A plain top-level browser window for a page that a user's gesture let open
// a new window: the program's profile and page rules, placed and sized inside
// the screen's available area whatever the page asks, titled by its page's
// host beside the page's title, deleted when closed, and not keeping the
// program alive. CloseAll releases every one of them, which the web engine's
// shut-down does before the profile goes.
#pragma once

#include <QWebEngineView>

class QWebEngineProfile;

namespace dorvane {

class PopupBrowserWindow : public QWebEngineView {
    Q_OBJECT
  public:
    // shown at once, on the screen of `opener` (the primary screen without one)
    PopupBrowserWindow(QWebEngineProfile* profile, bool silent, QWidget* opener);
    ~PopupBrowserWindow() override;

    static int OpenCount();
    // deletes every window still open, at once
    static void CloseAll();

    // Where a window asked to be `asked` (no size: the default one) goes
    // within `available`: no smaller than the least a user can see and
    // close, no larger than `available`, moved in whole.
    static QRect PlacedInside(const QRect& asked, const QRect& available);
    // "host - title", or whichever of the two there is
    static QString TitleFor(const QUrl& url, const QString& title);

  private:
    void handleGeometryChangeRequested(const QRect& geometry);
    void showTitle();
    QRect Available() const;
};

}  // namespace dorvane
