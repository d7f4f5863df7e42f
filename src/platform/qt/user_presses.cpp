#include "platform/qt/user_presses.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWebEngineView>

namespace dorvane {
namespace {

// Sees every event before its receiver; keeps the time of the last press
// whose receiver is inside a web view.
class PressWatch : public QObject {
  public:
    using QObject::QObject;
    bool TakeRecent() {
        const bool recent = last_.isValid() && last_.elapsed() < UserPressLifetimeMs;
        last_.invalidate();
        return recent;
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (IsPress(event) && InsideWebView(receiver)) last_.start();
        return false;
    }

  private:
    static bool IsPress(const QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<const QKeyEvent*>(event)->key();
                return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
            }
            default:
                return false;
        }
    }
    static bool InsideWebView(QObject* receiver) {
        if (!receiver->isWidgetType()) return false;
        for (auto* widget = static_cast<QWidget*>(receiver); widget;
             widget = widget->parentWidget()) {
            if (qobject_cast<QWebEngineView*>(widget)) return true;
        }
        return false;
    }

    QElapsedTimer last_;
};

QPointer<PressWatch> watch;

}  // namespace

void WatchUserPresses() {
    if (watch || !qApp) return;
    watch = new PressWatch(qApp);
    qApp->installEventFilter(watch);
}

bool TakeRecentUserPress() {
    return watch && watch->TakeRecent();
}

}  // namespace dorvane
