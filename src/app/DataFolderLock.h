#pragma once
// One running game per data folder. Two games on one folder would each write whole lists from
// what they read at their start, and silently undo each other's progress; the second one is
// told instead, before it reads anything.
#include <memory>
#include <string>

namespace mz {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "mizunagi.lock";

    enum class Outcome { Held, InUse, Failed };

    // Takes the lock of `dir` (created when missing) for as long as the object lives. InUse when
    // another running game holds it; Failed when the lock file cannot be made (`error` says why).
    static std::unique_ptr<DataFolderLock> acquire(const std::string& dir, Outcome& outcome, std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

// What a second game on a held folder says, on standard error and in its message window.
std::string folderInUseMessage(const std::string& dir);
extern const char* const kFolderInUseTitle;
extern const char* const kFolderInUseText;

}  // namespace mz
