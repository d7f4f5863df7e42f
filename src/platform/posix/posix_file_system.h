// FileSystem on this machine: Windows-style paths mapped by dorvane::paths,
// each file written whole beside itself and then put in its place. Provides
// CreateAlways, Write, Close with these guarantees: the folder is reached
// only along a way no other user controls (trusted_folder.h); a symbolic
// link at the file's name is not followed (the write fails); the name holds
// at every moment the old file or the new one whole, never a mix, even when
// the program is killed part-way; a file another process holds a lock on
// (a running copy that has the library loaded holds a shared one) is left
// as it is. Does not provide: creating folders, reading, any file kind
// other than a regular file, flushing to the disk (a crash of the system is
// the file system's affair: ext4 writes a replacing file's data before the
// rename that puts it in place).
#pragma once

#include "payloads/file_system.h"

namespace dorvane {

class PosixFileSystem : public FileSystem {
  public:
    // nullptr (nothing on disk changed) when the path maps to nothing, the
    // way to its folder is not trusted, the name is a link or no regular
    // file, this user may not write the file that is there, or another
    // process holds a lock on it. The bytes go to an unnamed file in the
    // same folder; Close puts it in place (see posix_file_system.cpp).
    std::unique_ptr<WritableFile> CreateAlways(std::string_view path) override;
};

}  // namespace dorvane
