/*
 * Keeps a second game off a data folder by holding an exclusive flock on a file inside it. acquire
 * opens the file, tries the lock without waiting and hands back an object that owns the
 * descriptor, which the destructor closes. In the other outcomes the caller gets a null pointer
 * and a message.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace mz {

const char* const kFolderInUseTitle = "旅館からの脱出 - 起動できません";
const char* const kFolderInUseText =
    "このゲームはすでに別のウィンドウで起動しています。\n"
    "進行が上書きされないよう、もう一つは起動しません。\n"
    "開いているウィンドウで続きを遊んでください。";

std::string folderInUseMessage(const std::string& dir) {
    return "the game is already running with the data folder '" + dir +
           "'; only one can play at a time, so this one does not start";
}

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::string& dir, Outcome& outcome,
                                                        std::string& error) {
    namespace fs = std::filesystem;
    const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    std::error_code ec;
    // ec is not read: when the folder cannot be made, the open below fails and carries the report.
    fs::create_directories(folder, ec);
    const std::string path = (folder / kFileName).string();
    // The lock belongs to the open file, so it ends with the process however that ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        outcome = Outcome::Failed;
        error = "lock file '" + path + "' cannot be opened: " + std::strerror(errno);
        return nullptr;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // close may change errno, so it is kept first. EWOULDBLOCK means another open file has the
        // lock.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            outcome = Outcome::InUse;
            error = folderInUseMessage(folder.string());
        } else {
            outcome = Outcome::Failed;
            error = "lock file '" + path + "' cannot be locked: " + std::strerror(why);
        }
        return nullptr;
    }
    outcome = Outcome::Held;
    error.clear();
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing gives up the lock; the file itself stays in the folder.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace mz
