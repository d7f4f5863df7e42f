// The box a page's JavaScript alert, confirm or prompt shows: the page's
// message as plain text under the page's host, a text field for a prompt,
// OK (and Cancel but for an alert), and when offered a check box with which
// the user stops that page's further boxes. Chinese texts, as the program's.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace dorvane {

class PageDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Kind { Alert, Confirm, Prompt };

    PageDialog(Kind kind, const QString& host, const QString& message, const QString& defaultText,
               bool offerStop, QWidget* parent);
    // what the prompt's field holds
    QString Text() const;
    // the check box was offered and ticked
    bool StopAsked() const;

  private:
    QLineEdit* field_ = nullptr;
    QCheckBox* stop_ = nullptr;
};

}  // namespace dorvane
