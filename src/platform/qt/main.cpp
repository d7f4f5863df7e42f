// The process entry: the GUI framework's scaffolding around StartSequence.
// Started as root it refuses, before the web engine exists: the engine's
// sandbox does not run as root, and a site is never rendered without it.
#include <unistd.h>

#include <QApplication>
#include <cstdio>

#include "app/application.h"
#include "payloads/carried_files.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_library_loader.h"
#include "platform/qt/qt_process.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/web_engine.h"

namespace {

// the box, then exit status 255 as after the fatal stop; the window never shows
int RefuseRoot(char* program) {
    std::fputs("dorvane: must not be run as root; start it as an ordinary user\n", stderr);
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    QApplication application(qtArgc, qtArgv);
    dorvane::ShowStopBox(
        QString::fromUtf8("本程序不能以 root（超级用户）身份运行。\n请以普通用户身份启动它。"));
    return 255;
}

}  // namespace

int main(int, char** argv) {
    if (::geteuid() == 0) return RefuseRoot(argv[0]);
    dorvane::PrepareWebEngineBeforeApplication();
    // The program takes no command line: Qt sees the program name alone.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // the X11 WM_CLASS and the Wayland app id: task bars group the window with its desktop entry
    QApplication::setApplicationName(QStringLiteral(DORVANE_WM_CLASS));
    QApplication::setDesktopFileName(QStringLiteral(DORVANE_APP_ID));
    dorvane::QtProcess process;
    dorvane::PosixFileSystem files;
    dorvane::QtWindow window;
    dorvane::PosixLibraryLoader libraries;
    dorvane::Application program({process, files, window, libraries}, dorvane::TheCarriedFiles());
    return program.StartSequence();
}
