#include "platform/qt/qt_process.h"

#include <unistd.h>

#include <QMessageBox>
#include <QStringDecoder>
#include <cstdio>

#include "platform/posix/link_target.h"
#include "platform/posix/windows_paths.h"
#include "platform/qt/web_engine.h"

namespace dorvane {

void QtProcess::InitialiseComponent() {
    // The engine's bring-up adds to the process's environment (glibc may move
    // the whole table), so no other thread of ours may read it meanwhile: the
    // warm-up starts only once the bring-up is done.
    InitialiseWebEngine();
    if (!warmUp_) warmUp_.emplace();
}

void QtProcess::ShutdownComponent() {
    ShutdownWebEngine();
}

// none when the path has no GBK spelling (or no link to read)
std::optional<std::string> QtProcess::ExecutablePath() {
    const auto target = LinkTarget("/proc/self/exe");
    if (!target) return std::nullopt;
    return paths::ToWindows(*target);
}

bool QtProcess::SetWorkingDirectory(std::string_view windowsPath) {
    const auto path = paths::ToPosix(windowsPath);
    return path && ::chdir(path->c_str()) == 0;
}

void QtProcess::ShowErrorBox(std::string_view gbkText) {
    QStringDecoder fromGbk("GBK");
    ShowStopBox(fromGbk(QByteArrayView(gbkText.data(), gbkText.size())));
}

void ShowStopBox(const QString& text) {
    // No parent and exec(): modal to the whole application, as a box
    // without an owner is. The caption is the one Windows gives such a box.
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8("错误"), text, QMessageBox::Ok);
    box.exec();
}

void QtProcess::ExitProcess(int code) {
    std::fflush(nullptr);
    // A POSIX status is the low byte: -1 becomes 255.
    ::_exit(code & 0xFF);
}

}  // namespace dorvane
