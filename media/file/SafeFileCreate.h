#pragma once
// Creating output files without following links or replacing what exists.

#include <sys/types.h>

namespace SafeFileCreate {
// open(path, O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC|flags, mode); -1 on failure.
int createNew(const char* path, int accessFlags, mode_t mode);
// The same inside an open folder; name must be a single path component.
int createNewAt(int folderFd, const char* name, int accessFlags, mode_t mode);
// Opens a folder that is a real directory (not a link) owned by this user;
// -1 otherwise.
int openOwnedFolder(const char* path);
}
