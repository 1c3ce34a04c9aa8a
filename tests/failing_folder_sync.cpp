/*
 * Replaces fsync in the test program: while a FailingFolderSync lives, fsync on a directory fails
 * with EIO, and any other descriptor goes to the real system call.
 */
#include "failing_folder_sync.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
bool failing = false;
}

FailingFolderSync::FailingFolderSync() { failing = true; }
FailingFolderSync::~FailingFolderSync() { failing = false; }

extern "C" int fsync(int fd)
{
    struct stat status {};
    if (failing && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}
