// The page every web view of this program shows, on the program's profile,
// limited as a browser limits a page:
// - a link the engine cannot show goes to another program only after the
//   user's gesture (the engine's check) and a question answered "yes";
// - the main frame stays on the site's own domains: leaving them right after
//   the user's press opens the address in the user's own browser, otherwise
//   nothing happens; the program's own loads are not a page's doing;
// - a window opens only from the user's gesture, as a PopupBrowserWindow, or
//   in the user's own browser when it would show another site;
// - JavaScript dialogs: none when silent; otherwise the user can stop a
//   page's boxes from its second box on.
// Does not provide: any report of what a page does.
#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWebEnginePage>

#include "platform/qt/page_dialog.h"

class QMessageBox;
class QWebEngineNewWindowRequest;

namespace dorvane {

class ProgramWebPage : public QWebEnginePage {
    Q_OBJECT
  public:
    ProgramWebPage(QWebEngineProfile* profile, bool silent, QObject* parent);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                          const QString& defaultValue, QString* result) override;

  private:
    void handleNewWindowRequested(QWebEngineNewWindowRequest& request);
    void AskBeforeHandingOn(const QUrl& url);
    bool ShowDialog(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                    const QString& defaultValue, QString* result);
    QWidget* Window() const;

    bool silent_;
    // the question box open now, if any: one at a time
    QPointer<QMessageBox> question_;
    // by the page's origin: dialogs shown, and whether the user stopped them
    QHash<QString, int> dialogsShown_;
    QSet<QString> dialogsStopped_;
};

}  // namespace dorvane
