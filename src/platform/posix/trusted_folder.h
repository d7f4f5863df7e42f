// Reaching a folder only along a way that no other user controls, before
// writing into it. Provides: the folder as a descriptor for the *at calls,
// when every folder from the root down to it (and every folder a symbolic
// link on the way leads through) belongs to this user or root and no one
// else may write there; a sticky folder such as /tmp, where others add
// entries but cannot replace ours, passes; so does a folder writable by this
// user's own private group. A symbolic link on the way is followed only when
// it is this user's or root's. Does not provide: creating folders, checking
// the file at the end (the writer opens it without following links).
#pragma once

#include <string>

namespace dorvane {

// An O_PATH descriptor of the folder at `absolutePath`; -1 when it is
// missing, is no folder, or the way to it is not trusted. The caller closes it.
int OpenTrustedFolder(const std::string& absolutePath);

}  // namespace dorvane
