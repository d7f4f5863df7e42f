// BrowserPane on this machine: a white child widget with an arrow cursor that
// hosts a QWebEngineView filling it; focus given to the pane passes to the
// view. Provides create (with PaneSettings) and navigate. Does not provide:
// any handling of the engine's events, reading anything back, the engine's
// shared state (web_engine.h).
#pragma once

#include <QPointer>
#include <QWidget>

#include "layout/main_window_layout.h"

class QWebEngineView;

namespace dorvane {

class QtBrowserPane : public QWidget {
    Q_OBJECT
  public:
    // Applies the settings and, when the start address is not empty, starts loading it.
    QtBrowserPane(QWidget* parent, const PaneSettings& settings);
    // starts loading and returns at once; a newer call replaces one in
    // progress. A link the engine cannot show (the contact link) goes straight
    // to the desktop's handler for its scheme.
    void Navigate(const QString& address);
    // none once the web engine has been shut down
    QWebEngineView* View() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPointer<QWebEngineView> view_;
};

}  // namespace dorvane
