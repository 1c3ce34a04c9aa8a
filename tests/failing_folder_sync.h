#pragma once

// While one is alive, syncing a folder to the disk fails with "Input/output error", as on a
// failing disk; files still sync. The test program's own fsync stands in for the system's.
class FailingFolderSync {
public:
    FailingFolderSync();
    ~FailingFolderSync();
    FailingFolderSync(const FailingFolderSync&) = delete;
    FailingFolderSync& operator=(const FailingFolderSync&) = delete;
};
