#include "platform/qt/page_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvane {
namespace {

// a page's message beyond this is cut: a box stays a box, whatever it is sent
constexpr qsizetype LongestMessage = 2000;

QString Shortened(const QString& message) {
    return message.size() <= LongestMessage ? message
                                            : message.left(LongestMessage) + QChar(0x2026);
}

}  // namespace

PageDialog::PageDialog(Kind kind, const QString& host, const QString& message,
                       const QString& defaultText, bool offerStop, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(host.isEmpty() ? QString::fromUtf8("此网页显示")
                                  : host + QString::fromUtf8(" 显示"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Shortened(message), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMaximumWidth(560);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    if (kind == Kind::Prompt) {
        field_ = new QLineEdit(defaultText, this);
        layout->addWidget(field_);
    }
    if (offerStop) {
        stop_ = new QCheckBox(QString::fromUtf8("禁止此网页再显示对话框"), this);
        layout->addWidget(stop_);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromUtf8("确定"), QDialogButtonBox::AcceptRole);
    if (kind != Kind::Alert)
        buttons->addButton(QString::fromUtf8("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ok->setDefault(true);
    if (field_) {
        field_->setFocus();
        field_->selectAll();
    } else {
        ok->setFocus();
    }
}

QString PageDialog::Text() const {
    return field_ ? field_->text() : QString();
}

bool PageDialog::StopAsked() const {
    return stop_ && stop_->isChecked();
}

}  // namespace dorvane
