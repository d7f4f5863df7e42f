// SkinH_AttachEx: map the path, read the file (bounded), read the skin as a
// pure function over its bytes, and only then touch the application.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QThread>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "SkinH_EL.h"
#include "format/bounded_read.h"
#include "format/skin_reader.h"
#include "platform/posix/windows_paths.h"
#include "theme_applier.h"

namespace dorvane::skin {
namespace {

// Non-blocking open so a FIFO cannot hang the program; regular files only.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
        bytes = ReadBounded(static_cast<std::uint64_t>(info.st_size),
                            [fd](std::uint8_t* into, std::size_t most) -> long {
                                ssize_t got;
                                while ((got = read(fd, into, most)) < 0 && errno == EINTR) {
                                }
                                return got;
                            });
    }
    close(fd);
    return bytes;
}

int Attach(const char* skinFile, const char* password) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr || QThread::currentThread() != application->thread()) {
        return SkinH_WrongThread;
    }
    if (skinFile == nullptr) {
        return SkinH_BadPath;
    }
    const std::optional<std::string> path = paths::ToPosix(skinFile);
    if (!path) {
        return SkinH_BadPath;
    }
    const std::optional<std::vector<std::uint8_t>> file = ReadSmallFile(*path);
    if (!file) {
        return SkinH_Unreadable;
    }
    const ReadResult skin = ReadSkinFile(*file, password == nullptr ? "" : password);
    if (skin.error != ReadError::None) {
        return ResultOf(skin.error);
    }
    return ApplyTheme(*application, skin.theme) ? SkinH_Attached : SkinH_NoStyle;
}

}  // namespace
}  // namespace dorvane::skin

extern "C" int SkinH_AttachEx(const char* skinFile, const char* password) {
    try {
        return dorvane::skin::Attach(skinFile, password);
    } catch (...) {  // nothing may unwind into the caller's C frame
        return SkinH_Failed;
    }
}
