// The walk goes folder by folder from the root through descriptors, so what
// was checked is what is used: a name swapped after its check is never
// followed (O_NOFOLLOW), and only someone who may write the folder holding
// it could swap it, which the checks rule out.
#include "platform/posix/trusted_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace dorvane {
namespace {

constexpr int MaxLinks = 40;  // as the kernel's own limit on links in one path

// A group named as this user, with no other members, that is this user's
// own: a user private group, which Debian gives every user.
bool OwnPrivateGroup(gid_t groupId) {
    std::vector<char> userBuffer(16384), groupBuffer(16384);
    passwd user{};
    passwd* foundUser = nullptr;
    group group{};
    struct group* foundGroup = nullptr;
    if (getpwuid_r(geteuid(), &user, userBuffer.data(), userBuffer.size(), &foundUser) != 0 ||
        foundUser == nullptr || foundUser->pw_gid != groupId) {
        return false;
    }
    if (getgrgid_r(groupId, &group, groupBuffer.data(), groupBuffer.size(), &foundGroup) != 0 ||
        foundGroup == nullptr) {
        return false;
    }
    const bool noOtherMembers = foundGroup->gr_mem == nullptr || foundGroup->gr_mem[0] == nullptr;
    return noOtherMembers && std::strcmp(foundGroup->gr_name, foundUser->pw_name) == 0;
}

bool OwnedHere(const struct stat& info) {
    return info.st_uid == ::geteuid() || info.st_uid == 0;
}

// Whether only this user or root can change what the folder holds. A sticky
// folder on the way lets others add entries but not replace ours; the
// folder written into must let no one else add anything either.
bool Guarded(const struct stat& info, bool writtenInto) {
    if (!S_ISDIR(info.st_mode) || !OwnedHere(info)) return false;
    if (!writtenInto && (info.st_mode & S_ISVTX)) return true;
    if (info.st_mode & S_IWOTH) return false;
    return !(info.st_mode & S_IWGRP) || OwnPrivateGroup(info.st_gid);
}

// The path's components, in order; a leading slash is the caller's to see.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > at && path.substr(at, end - at) != ".") {
            parts.emplace_back(path.substr(at, end - at));
        }
        at = end + 1;
    }
    return parts;
}

int OpenRoot() {
    const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (root >= 0 && (::fstat(root, &info) != 0 || !Guarded(info, false))) {
        ::close(root);
        return -1;
    }
    return root;
}

}  // namespace

int OpenTrustedFolder(const std::string& absolutePath) {
    if (absolutePath.empty() || absolutePath[0] != '/') return -1;
    int folder = OpenRoot();
    // what is left to walk, the next component at the back
    std::vector<std::string> left = Components(absolutePath);
    std::reverse(left.begin(), left.end());
    int links = 0;
    while (folder >= 0 && !left.empty()) {
        const std::string name = left.back();
        left.pop_back();
        struct stat info {};
        int next = -1;
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // missing: next stays -1
        } else if (S_ISLNK(info.st_mode)) {
            std::string target(4096, '\0');
            const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
            if (OwnedHere(info) && ++links <= MaxLinks && length > 0 &&
                static_cast<std::size_t>(length) < target.size()) {
                target.resize(static_cast<std::size_t>(length));
                const std::vector<std::string> more = Components(target);
                left.insert(left.end(), more.rbegin(), more.rend());
                if (target[0] != '/') continue;  // on from the same folder
                next = OpenRoot();
            }
        } else {
            next = ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next >= 0 && (::fstat(next, &info) != 0 || !Guarded(info, false))) {
                ::close(next);
                next = -1;
            }
        }
        ::close(folder);
        folder = next;
    }
    struct stat info {};
    if (folder >= 0 && (::fstat(folder, &info) != 0 || !Guarded(info, true))) {
        ::close(folder);
        folder = -1;
    }
    return folder;
}

}  // namespace dorvane
