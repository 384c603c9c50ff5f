/*
 * Puts a thin layer between SQLite and its default file system. The constructor copies the real
 * VFS, replaces its open and registers the copy as the default; the destructor puts the real one
 * back. Each file opened through it carries the real file behind a small header, and every file
 * method forwards to that one. Only the write method first looks at the shared switch, so a test
 * can turn the fault on and off while a database is open.
 */
#pragma once
// A full disk for SQLite without filling one: while `full` is set, every write of a file
// opened through this layer fails the way SQLite reports ENOSPC. Installed as the default.
#include <sqlite3.h>

namespace mz::test {

class FullDiskVfs {
public:
    FullDiskVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        // SQLite allocates this many bytes per file, so both parts need room: a 24-byte header and
        // a real file of 120 bytes ask for 144.
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.zName = "mz-full-disk";
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Databases opened through this layer must be closed first, because their files point to this
    // object and its method table.
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite keeps the address of vfs_, and open files keep the address of this object, so it must
    // stay where it was built.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    bool full = false;
    // What a failing write reports: SQLite's full disk by default; an I/O error (SQLITE_IOERR_*)
    // may leave the transaction open.
    int failure = SQLITE_FULL;

private:
    // base has to come first, because SQLite passes a sqlite3_file pointer that is cast back to
    // File.
    struct File {
        sqlite3_file base;
        FullDiskVfs* owner;
        sqlite3_file* real;  // follows this struct
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* file = reinterpret_cast<File*>(f);
        file->owner = self;
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->base.pMethods = nullptr;
        // The real VFS gets its own pointer, not the copy, whose pAppData is now this object.
        int rc = self->real_->xOpen(self->real_, name, file->real, flags, outFlags);
        // SQLite closes a file whenever pMethods is set, even after a failed open. Setting it
        // exactly when the real file has one passes that close on.
        if (file->real->pMethods) {
            // Starting from a copy keeps iVersion, which tells SQLite which of the later methods
            // it may call.
            self->methods_ = *file->real->pMethods;
            fillMethods(self->methods_);
            file->base.pMethods = &self->methods_;
        }
        return rc;
    }

    static void fillMethods(sqlite3_io_methods& m) {
        m.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            const FullDiskVfs* owner = reinterpret_cast<File*>(f)->owner;
            // Returns before the real file is touched, so a refused write leaves its bytes
            // unchanged.
            if (owner->full) return owner->failure;
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); };
        m.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); };
        m.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); };
        m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        m.xShmMap = [](sqlite3_file* f, int i, int sz, int ext, void volatile** p) {
            return real(f)->pMethods->xShmMap(real(f), i, sz, ext, p);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); };
        m.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); };
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

}  // namespace mz::test
