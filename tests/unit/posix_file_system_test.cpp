// The file-system adapter: create-or-truncate without sharing, over real
// files in a temporary folder, with a second process holding the file.
#include "platform/posix/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/posix_library_loader.h"
#include "posix_fixtures.h"

namespace dorvane {
namespace {

using testing::ChildHolding;
using testing::ReadWhole;
using testing::TempFolder;
using testing::WriteWhole;
using testing::ZPath;

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// the names in a folder, sorted
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Catches old bytes left behind the new ones, a zero-length payload that
// leaves the old content, and a file put in place before its last write.
TEST(PosixFileSystemTest, LeavesExactlyWhatWasWritten) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // none: the file does not exist
        std::vector<std::string> parts;     // one Write each
    };
    const std::vector<Case> cases = {
        {"new file", std::nullopt, {"payload"}},
        {"longer file", std::string(4096, 'x'), {"payload"}},
        {"shorter file", "ab", {"payload"}},
        {"nothing written to a new file", std::nullopt, {}},
        {"nothing written to an old file", "old content", {}},
        {"longer file, two writes", std::string(100000, 'x'), {std::string(5000, 'a'), "tail"}},
        {"shorter file, two writes", std::string(3000, 'x'), {std::string(5000, 'a'), "tail"}},
        {"file of the same size", std::string(4096, 'x'), {std::string(4096, 'a')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.File("kiss.she");
        if (c.before) WriteWhole(path, *c.before);

        PosixFileSystem files;
        auto file = files.CreateAlways(ZPath(path));
        ASSERT_NE(file, nullptr);
        std::string written;
        for (const std::string& part : c.parts) {
            EXPECT_EQ(file->Write(Bytes(part)), part.size());
            written += part;
        }
        EXPECT_TRUE(file->Close());
        EXPECT_EQ(ReadWhole(path), written);
        EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"kiss.she"})
            << "nothing else left";
    }
}

// What the name holds while a write is under way, after it came short (the
// disk full; here the file size limit) and after the writer was killed
// before it closed the file: always the old file whole, or no file where
// there was none; never the new bytes followed by the old file's tail.
TEST(PosixFileSystemTest, UnfinishedWritesLeaveTheOldFileWhole) {
    const std::string old(20000, 'x');
    const std::string payload(12000, 'a');
    struct Case {
        const char* what;
        bool oldFile;
        std::function<void(const std::string& path)> write;
        bool finished = false;  // the write went through: the new file is in place
    };
    const auto cutShort = [&](const std::string& path) {
        constexpr rlim_t Limit = 8192;
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write comes back short
        rlimit limited = before;
        limited.rlim_cur = Limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        std::size_t written = 0;
        bool closed = true;
        {
            PosixFileSystem files;
            auto file = files.CreateAlways(ZPath(path));
            if (file) {
                written = file->Write(Bytes(payload));
                closed = file->Close();
            }
        }
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(written, Limit) << "the fixture did not cut the write short";
        EXPECT_FALSE(closed) << "a cut-off file reported as written";
    };
    const auto killedBeforeClose = [&](const std::string& path) {
        const pid_t child = ::fork();
        if (child == 0) {
            PosixFileSystem files;
            auto file = files.CreateAlways(ZPath(path));
            if (file) file->Write(Bytes(payload));
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    };
    const auto lookedAtBeforeClose = [&](const std::string& path) {
        PosixFileSystem files;
        auto file = files.CreateAlways(ZPath(path));
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(file->Write(Bytes(payload)), payload.size());
        EXPECT_EQ(std::filesystem::exists(path) ? ReadWhole(path) : "none",
                  std::filesystem::exists(path) ? old : "none");
        EXPECT_TRUE(file->Close());
        EXPECT_EQ(ReadWhole(path), payload);
    };
    const std::vector<Case> cases = {
        {"cut short, over an old file", true, cutShort},
        {"cut short, no file before", false, cutShort},
        {"killed before closing, over an old file", true, killedBeforeClose},
        {"killed before closing, no file before", false, killedBeforeClose},
        {"looked at before closing, over an old file", true, lookedAtBeforeClose, true},
        {"looked at before closing, no file before", false, lookedAtBeforeClose, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.File("SkinH_EL.dll");
        if (c.oldFile) WriteWhole(path, old);
        c.write(path);
        if (c.finished) {
            EXPECT_EQ(ReadWhole(path), payload);
        } else if (c.oldFile) {
            EXPECT_EQ(ReadWhole(path), old);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        EXPECT_EQ(Listing(folder.Path()).size(), c.oldFile || c.finished ? 1u : 0u)
            << "a new file left over";
    }
}

// Catches opening that creates folders, or leaves a file behind, when the
// open fails; and a drive that does not exist here being written somewhere.
TEST(PosixFileSystemTest, FailedOpenCreatesNothing) {
    TempFolder folder;
    PosixFileSystem files;
    EXPECT_EQ(files.CreateAlways(ZPath(folder.File("missing/kiss.she"))), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));

    EXPECT_EQ(files.CreateAlways("Q:\\kiss.she"), nullptr);

    // a folder of that name: not a file to write
    std::filesystem::create_directory(folder.File("folder"));
    EXPECT_EQ(files.CreateAlways(ZPath(folder.File("folder"))), nullptr);
}

// Catches an open that blocks on a FIFO with no reader, hanging the start.
TEST(PosixFileSystemTest, FifoIsRefusedWithoutWaiting) {
    TempFolder folder;
    const std::string path = folder.File("fifo");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    PosixFileSystem files;
    EXPECT_EQ(files.CreateAlways(ZPath(path)), nullptr);
}

// Another process holds the file: the open fails and the bytes stay. Catches
// truncating before the lock is taken, a blocking lock, and a lock kind that
// ignores a shared holder such as a running copy with the library loaded.
TEST(PosixFileSystemTest, FileHeldElsewhereIsLeftUntouched) {
    const std::string probe = DORVANE_LOADER_PROBE;
    struct Case {
        const char* what;
        std::function<bool(const std::string& path)> take;
    };
    const auto lock = [](int operation) {
        return [operation](const std::string& path) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            return fd >= 0 && ::flock(fd, operation) == 0;  // kept open until the child ends
        };
    };
    const std::vector<Case> cases = {
        {"exclusive lock", lock(LOCK_EX)},
        {"shared lock", lock(LOCK_SH)},
        {"library loaded by a running copy",
         [](const std::string& path) {
             static PosixLibraryLoader loader;
             return loader.Load(ZPath(path)) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.File("SkinH_EL.dll");
        std::filesystem::copy_file(probe, path);
        const std::string before = ReadWhole(path);

        ChildHolding holder([&] { return c.take(path); });
        ASSERT_TRUE(holder.Held());
        PosixFileSystem files;
        EXPECT_EQ(files.CreateAlways(ZPath(path)), nullptr);
        EXPECT_EQ(ReadWhole(path), before);

        holder.Release();
        auto file = files.CreateAlways(ZPath(path));
        ASSERT_NE(file, nullptr) << "the file stays locked after its holder has gone";
        EXPECT_TRUE(file->Close());
        EXPECT_EQ(ReadWhole(path), "");
    }
}

// One writer at a time. Catches a lock that outlives Close (the next start's
// loader would wait on the program's own file), a second writer let in over
// a file another is replacing, and two writers of a new file both reported
// as written when only one file can be at the name.
TEST(PosixFileSystemTest, OneWriterAtATime) {
    TempFolder folder;
    const std::string path = folder.File("kiss.she");
    WriteWhole(path, "old");
    PosixFileSystem files;
    auto file = files.CreateAlways(ZPath(path));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(files.CreateAlways(ZPath(path)), nullptr) << "a second writer shares the file";
    file->Write(Bytes("first"));
    EXPECT_TRUE(file->Close());
    auto next = files.CreateAlways(ZPath(path));
    ASSERT_NE(next, nullptr) << "the lock outlived Close";
    EXPECT_TRUE(next->Close());

    const std::string fresh = folder.File("SkinH_EL.dll");
    auto one = files.CreateAlways(ZPath(fresh));
    auto two = files.CreateAlways(ZPath(fresh));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    one->Write(Bytes("one"));
    two->Write(Bytes("two"));
    EXPECT_TRUE(two->Close());
    EXPECT_FALSE(one->Close()) << "the name was taken meanwhile";
    EXPECT_EQ(ReadWhole(fresh), "two");
}

// Catches a write that follows a link at the file's name into another file
// of the user's, and one into a folder another user controls: its own, one
// anyone may write, or one with such a folder on the way there. Folders on
// the way that are sticky (as /tmp, where the tests' folders are) or links
// of this user's are fine. Another user's or group's folders need root to
// make; they are left out otherwise.
TEST(PosixFileSystemTest, WritesOnlyWhereNoOneElseControlsTheWay) {
    const bool root = ::geteuid() == 0;
    constexpr uid_t OtherUser = 65534;  // nobody
    constexpr gid_t OtherGroup = 65534;
    struct Case {
        const char* what;
        bool needsRoot;
        // makes the way to the file under `top`; returns the file's path
        std::function<std::string(const std::string& top)> make;
        bool written;
    };
    const auto folderWith = [](mode_t mode) {
        return [mode](const std::string& top) {
            std::filesystem::create_directory(top + "/f");
            ::chmod((top + "/f").c_str(), mode);
            return top + "/f/kiss.she";
        };
    };
    const auto wayWith = [](mode_t mode) {
        return [mode](const std::string& top) {
            std::filesystem::create_directories(top + "/way/f");
            ::chmod((top + "/way").c_str(), mode);
            return top + "/way/f/kiss.she";
        };
    };
    const std::vector<Case> cases = {
        {"a folder of this user's", false, folderWith(0700), true},
        {"a folder others may read", false, folderWith(0755), true},
        {"a folder anyone may write", false, folderWith(0777), false},
        {"a sticky folder anyone may write", false, folderWith(01777), false},
        {"a folder anyone may write on the way", false, wayWith(0777), false},
        {"a sticky folder on the way", false, wayWith(01777), true},
        {"a link of this user's on the way", false,
         [](const std::string& top) {
             std::filesystem::create_directory(top + "/real");
             std::filesystem::create_directory_symlink("real", top + "/link");
             return top + "/link/kiss.she";
         },
         true},
        {"another user's folder", true,
         [&](const std::string& top) {
             const std::string path = folderWith(0755)(top);
             EXPECT_EQ(::chown((top + "/f").c_str(), OtherUser, OtherGroup), 0);
             return path;
         },
         false},
        {"a folder another group may write", true,
         [&](const std::string& top) {
             const std::string path = folderWith(0775)(top);
             EXPECT_EQ(::chown((top + "/f").c_str(), ::geteuid(), OtherGroup), 0);
             return path;
         },
         false},
        {"another user's link on the way", true,
         [&](const std::string& top) {
             std::filesystem::create_directory(top + "/real");
             std::filesystem::create_directory_symlink("real", top + "/link");
             EXPECT_EQ(::lchown((top + "/link").c_str(), OtherUser, OtherGroup), 0);
             return top + "/link/kiss.she";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) continue;
        TempFolder folder;
        const std::string path = c.make(folder.Path());
        PosixFileSystem files;
        auto file = files.CreateAlways(ZPath(path));
        EXPECT_EQ(file != nullptr, c.written);
        if (file) {
            file->Write(Bytes("skin"));
            EXPECT_TRUE(file->Close());
        }
        EXPECT_EQ(std::filesystem::exists(path), c.written);
    }

    // the file's name a link to another file of the user's: neither changes
    TempFolder folder;
    const std::string target = folder.File("precious.txt");
    const std::string link = folder.File("kiss.she");
    WriteWhole(target, "precious");
    std::filesystem::create_symlink(target, link);
    PosixFileSystem files;
    EXPECT_EQ(files.CreateAlways(ZPath(link)), nullptr);
    EXPECT_EQ(ReadWhole(target), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

}  // namespace
}  // namespace dorvane
