// One writer at a time, never over a loaded library, and the name always
// holding one whole file: the rules every copy of the program keeps.
//
// A writer opens the file at the name (a link there is not followed) and
// takes an exclusive lock on it without waiting. That fails while anyone
// holds any lock on it: the shared lock a running copy keeps on the library
// it has loaded (posix_library_loader.cpp), or another writer's. Holding the
// lock, the writer checks that the name still leads to the file it locked,
// writes the new bytes into an unnamed file of the same folder, names it and
// renames it over the old file, and only then lets its lock go. Where no file
// is yet, the finished new one is linked at the name, which fails if another
// writer got there first. So a name is only ever replaced by the holder of
// the lock on the file it replaces: a second copy cannot replace the library
// the first has loaded, its write fails and it loads the first one's file,
// as Windows' share mode 0 has it. A writer killed part-way leaves the old
// file in place and its unnamed file goes with it.
#include "platform/posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/posix/trusted_folder.h"
#include "platform/posix/windows_paths.h"

namespace dorvane {
namespace {

constexpr mode_t NewFileMode = 0644;
constexpr int NameAttempts = 16;

// A name for the new file beside `name` that no other writer uses: hidden,
// with this process's id and a count.
std::string FreshName(const std::string& name) {
    static std::atomic<unsigned> count{0};
    std::string fresh(".");
    fresh.append(name).append(".new-").append(std::to_string(::getpid()));
    return fresh.append("-").append(std::to_string(count++));
}

class ReplacingFile : public WritableFile {
  public:
    // `old` is the locked file at the name, or -1 where there was none;
    // `fresh` the new file, with its name when the folder had to give it one.
    ReplacingFile(int folder, std::string name, int old, int fresh, std::string freshName)
        : folder_(folder),
          name_(std::move(name)),
          old_(old),
          fresh_(fresh),
          freshName_(std::move(freshName)) {}
    ~ReplacingFile() override {
        if (folder_ >= 0) Close();
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // One write() as WriteFile does one write: a short count is the caller's
    // to judge, and the file is then never put in place. Only an interrupted
    // call is repeated.
    std::size_t Write(std::span<const std::uint8_t> bytes) override {
        if (fresh_ < 0 || cut_) return 0;
        ssize_t written;
        do {
            written = ::write(fresh_, bytes.data(), bytes.size());
        } while (written < 0 && errno == EINTR);
        const std::size_t done = written > 0 ? static_cast<std::size_t>(written) : 0;
        cut_ = done < bytes.size();
        return done;
    }

    // Puts the new file in place when every write was whole; the old file
    // stays otherwise. The lock goes with the old file's descriptor, last.
    bool Close() override {
        if (folder_ < 0) return false;
        const bool placed = !cut_ && PutInPlace();
        if (!freshName_.empty()) ::unlinkat(folder_, freshName_.c_str(), 0);
        ::close(fresh_);
        if (old_ >= 0) ::close(old_);
        ::close(folder_);
        folder_ = fresh_ = old_ = -1;
        return placed;
    }

  private:
    bool PutInPlace() {
        if (freshName_.empty() && !NameTheFreshFile()) return false;
        if (old_ >= 0) {
            if (::renameat(folder_, freshName_.c_str(), folder_, name_.c_str()) != 0) return false;
            freshName_.clear();
            return true;
        }
        return ::linkat(folder_, freshName_.c_str(), folder_, name_.c_str(), 0) == 0;
    }

    // An unnamed file gets its name through its /proc link.
    bool NameTheFreshFile() {
        const std::string self = "/proc/self/fd/" + std::to_string(fresh_);
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const std::string name = FreshName(name_);
            if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                freshName_ = name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    int folder_;
    std::string name_;
    int old_;
    int fresh_;
    std::string freshName_;  // empty while the new file has no name
    bool cut_ = false;
};

struct Place {
    std::string folder;
    std::string name;
};

// The folder (absolute) and the file's name; none for a name that is no file's.
std::optional<Place> PlaceOf(const std::string& path) {
    std::string absolute;
    if (path.empty() || path[0] != '/') {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd) == nullptr) return std::nullopt;
        absolute.append(cwd).append("/");
    }
    absolute.append(path);
    const std::size_t slash = absolute.rfind('/');
    Place place;
    place.name.assign(absolute, slash + 1);
    place.folder.assign(absolute, 0, slash == 0 ? 1 : slash);
    if (place.name.empty() || place.name == "." || place.name == "..") return std::nullopt;
    return place;
}

// The file at the name, opened and locked for replacing: -1 with errno
// ENOENT where there is none, -1 otherwise when it may not be replaced
// now. `mode` gets its permissions.
int TakeOld(int folder, const std::string& name, mode_t& mode) {
    // O_NONBLOCK keeps a FIFO without a reader from hanging the start.
    const int old = ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (old < 0) return -1;
    struct stat info {
    }, named{};
    const bool taken = ::fstat(old, &info) == 0 && S_ISREG(info.st_mode) &&
                       ::flock(old, LOCK_EX | LOCK_NB) == 0 &&
                       ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                       named.st_dev == info.st_dev && named.st_ino == info.st_ino;
    if (!taken) {
        ::close(old);
        errno = EBUSY;
        return -1;
    }
    mode = info.st_mode & 07777 & ~(S_ISUID | S_ISGID);
    return old;
}

// The new file, unnamed where the file system can; else with a fresh name.
int MakeFresh(int folder, const std::string& name, std::string& freshName) {
    const int unnamed = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, NewFileMode);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        return unnamed;
    }
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        freshName = FreshName(name);
        const int named =
            ::openat(folder, freshName.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
        if (named >= 0 || errno != EEXIST) return named;
    }
    return -1;
}

}  // namespace

std::unique_ptr<WritableFile> PosixFileSystem::CreateAlways(std::string_view path) {
    const auto posixPath = paths::ToPosix(path);
    if (!posixPath) return nullptr;
    const std::optional<Place> place = PlaceOf(*posixPath);
    if (!place) return nullptr;
    const int folder = OpenTrustedFolder(place->folder);
    if (folder < 0) return nullptr;
    mode_t mode = NewFileMode;
    const int old = TakeOld(folder, place->name, mode);
    std::string freshName;
    const int fresh = old >= 0 || errno == ENOENT ? MakeFresh(folder, place->name, freshName) : -1;
    if (fresh < 0) {
        if (old >= 0) ::close(old);
        ::close(folder);
        return nullptr;
    }
    if (old >= 0) ::fchmod(fresh, mode);  // the new file as the old one was
    return std::make_unique<ReplacingFile>(folder, place->name, old, fresh, std::move(freshName));
}

}  // namespace dorvane
