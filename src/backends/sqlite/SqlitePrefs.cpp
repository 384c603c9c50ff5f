#include "backends/sqlite/SqlitePrefs.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace mz {
namespace {

// One column per type keeps the type: an int reads back as an int, the text "12" stays text.
// The schema of a file of ours holds exactly this table, as SQLite records it.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL))"
    ") WITHOUT ROWID";
constexpr const char* kSelectSchema = "SELECT type, name, sql FROM sqlite_schema";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value,"
    " text_value = excluded.text_value";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, int_value, text_value FROM prefs";

// Another instance of the game may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 3000;

// Messages are shown as one line.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

std::string fileMessage(const std::string& path, const std::string& what) {
    return "settings file '" + path + "' " + oneLine(what);
}

std::string writeMessage(const std::string& path, const std::string& what,
                         const std::string& reason) {
    return oneLine("could not " + what + " in settings file '" + path + "': " + reason);
}

std::string errmsg(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

std::string text(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!p) return {};
    return std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

// Runs a statement whose rows, if any, are not wanted; returns the first row's first column.
int execOne(sqlite3* db, const char* sql, std::string* firstValue) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (first && firstValue) *firstValue = text(st, 0);
        first = false;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Classifies a failure to read the file at open.
std::string readFailure(const std::string& path, sqlite3* db, int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB: return fileMessage(path, "is not a database");
    case SQLITE_CORRUPT: return fileMessage(path, "is damaged: " + errmsg(db));
    default: return fileMessage(path, "cannot be read: " + errmsg(db));
    }
}

// Both of these hold for every file this store ever leaves behind (it creates new files
// whole, under another name first); a file that fails them is someone else's, or damaged.
bool looksLikeDatabase(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) { why = "is not a database (the file is empty)"; return false; }
    if (in.gcount() < std::streamsize(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) {
        why = "is not a database";
        return false;
    }
    return true;
}

// The schema must be exactly our one table: anything else is a file of another program or of
// another layout, and is refused before anything is written to it.
bool hasOurLayout(sqlite3* db, std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kSelectSchema, -1, &st, nullptr) != SQLITE_OK) {
        why = errmsg(db);
        return false;
    }
    int rows = 0, rc;
    bool ours = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        if (text(st, 0) != "table" || text(st, 1) != "prefs" || text(st, 2) != kCreateTable) ours = false;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = errmsg(db);
        return false;
    }
    if (rows != 1 || !ours) {
        why = "has an unexpected layout (not the settings of this game)";
        return false;
    }
    return true;
}

// The folder entry of a renamed file reaches the disk only with the folder.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes a new, empty settings database at `path`: built whole under a temporary name, then
// renamed, so that a file by the real name is always complete.
bool createDatabase(const std::filesystem::path& path, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path temp = path.string() + ".new";
    std::error_code ec;
    // What a killed creation left, and the journal of a database that is gone, belong to no file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(temp.string() + suffix, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(path.string() + suffix, ec);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string mode;
    if (rc == SQLITE_OK) rc = execOne(db, "PRAGMA journal_mode = WAL", &mode);
    if (rc == SQLITE_OK && mode != "wal") rc = SQLITE_ERROR;
    if (rc == SQLITE_OK) rc = execOne(db, "PRAGMA synchronous = FULL", nullptr);
    if (rc == SQLITE_OK) rc = execOne(db, kCreateTable, nullptr);
    std::string why = rc == SQLITE_OK ? "" : errmsg(db);
    // Closing copies the journal into the file, syncs it and removes the journal.
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_ERROR;
        why = "it could not be closed";
    }
    if (rc == SQLITE_OK) {
        fs::rename(temp, path, ec);
        if (ec) {
            rc = SQLITE_ERROR;
            why = ec.message();
        }
    }
    if (rc != SQLITE_OK) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(temp.string() + suffix, ec);
        error = fileMessage(path.string(), "cannot be created: " + why);
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

SaveProblem classify(int extended, int sysErrno) {
    if (sysErrno == ENOSPC || sysErrno == EDQUOT || sysErrno == EFBIG) return SaveProblem::Full;
    if (sysErrno == EACCES || sysErrno == EPERM || sysErrno == EROFS) return SaveProblem::NoPermission;
    switch (extended & 0xff) {
        case SQLITE_FULL: return SaveProblem::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return SaveProblem::NoPermission;
        default: return SaveProblem::Unavailable;
    }
}

// Names the keys of a write for its message: save "ITEM", "HAVING"; delete "X"; delete all keys.
std::string describe(const std::vector<PrefChange>& changes) {
    std::string saved, deleted;
    bool clear = false;
    for (const PrefChange& c : changes) {
        if (c.kind == PrefChange::Kind::Clear) clear = true;
        std::string& to = c.kind == PrefChange::Kind::Set ? saved : deleted;
        if (c.kind != PrefChange::Kind::Clear) to += (to.empty() ? "\"" : ", \"") + c.key + "\"";
    }
    std::string out = clear ? "delete all keys" : "";
    if (!deleted.empty()) out += (out.empty() ? "delete " : ", delete ") + deleted;
    if (!saved.empty()) out += (out.empty() ? "save " : ", save ") + saved;
    return out;
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* st : {upsert_, deleteKey_, deleteAll_, begin_, commit_}) sqlite3_finalize(st);
    sqlite3_close_v2(db_);
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    error.clear();
    const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    const fs::path file = folder / kFileName;
    const std::string path = file.string();

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "settings folder '" + folder.string() + "' cannot be created: " + ec.message();
        return nullptr;
    }
    const fs::file_status st = fs::symlink_status(file, ec);
    if (ec && st.type() != fs::file_type::not_found) {
        error = fileMessage(path, "cannot be opened: " + ec.message());
        return nullptr;
    }
    if (st.type() == fs::file_type::not_found) {
        if (!createDatabase(file, error)) return nullptr;
    } else if (fs::is_directory(file, ec)) {
        error = fileMessage(path, "cannot be opened: it is a folder");
        return nullptr;
    } else {
        std::string why;
        if (!looksLikeDatabase(path, why)) {
            error = fileMessage(path, why);
            return nullptr;
        }
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(raw, path));
    if (rc != SQLITE_OK) {
        error = fileMessage(path, "cannot be opened: " + errmsg(raw));
        return nullptr;
    }
    // Until the file has passed every check, closing must not checkpoint into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    if (sqlite3_db_readonly(raw, "main") == 1) {
        error = fileMessage(path, "cannot be written: the file is read-only");
        return nullptr;
    }

    // Only reads until the file has passed: a file that fails is left exactly as it was.
    std::string check;
    rc = execOne(raw, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) {
        error = readFailure(path, raw, rc);
        return nullptr;
    }
    if (check != "ok") {
        error = fileMessage(path, "is damaged: " + check);
        return nullptr;
    }
    std::string why;
    if (!hasOurLayout(raw, why) || !store->prepareAll(why)) {
        error = fileMessage(path, why);
        return nullptr;
    }

    std::string mode;
    rc = execOne(raw, "PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK || mode != "wal") {
        error = fileMessage(path, "cannot be written: no write-ahead journal (" +
                                      (rc != SQLITE_OK ? errmsg(raw) : mode) + ")");
        return nullptr;
    }
    // FULL syncs the journal on every commit: a write is on disk when the call returns.
    rc = execOne(raw, "PRAGMA synchronous = FULL", nullptr);
    if (rc != SQLITE_OK) {
        error = fileMessage(path, "cannot be written: " + errmsg(raw));
        return nullptr;
    }
    if (!store->load(error)) return nullptr;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    store->checkpoint();
    return store;
}

bool SqliteStore::prepareAll(std::string& error) {
    const std::pair<const char*, sqlite3_stmt**> stmts[] = {
        {kUpsert, &upsert_}, {kDeleteKey, &deleteKey_}, {kDeleteAll, &deleteAll_},
        {"BEGIN IMMEDIATE", &begin_}, {"COMMIT", &commit_}};
    for (const auto& [sql, out] : stmts) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK) {
            error = "has an unexpected layout: " + errmsg(db_);
            return false;
        }
    }
    return true;
}

bool SqliteStore::load(std::string& error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        error = fileMessage(path_, "has an unexpected layout: " + errmsg(db_));
        return false;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = text(st, 0);
        // A row neither type can hold (edited by hand) stays on disk and reads as absent.
        if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 1);
            if (v >= INT_MIN && v <= INT_MAX) values_[std::move(key)] = static_cast<int>(v);
        } else if (sqlite3_column_type(st, 2) == SQLITE_TEXT) {
            values_[std::move(key)] = text(st, 2);
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        error = readFailure(path_, db_, rc);
        return false;
    }
    return true;
}

bool SqliteStore::step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

SaveResult SqliteStore::failure(const std::string& what) {
    SaveResult r;
    r.problem = classify(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
    r.detail = writeMessage(path_, what, errmsg(db_));
    // Some errors end the transaction themselves; any other is rolled back here.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return r;
}

SaveResult SqliteStore::apply(const std::vector<PrefChange>& changes) {
    // Memory mirrors the disk, so a write that changes nothing needs no commit.
    bool changesSomething = false;
    for (const PrefChange& c : changes) {
        auto it = values_.find(c.key);
        if (c.kind == PrefChange::Kind::Clear ? !values_.empty() || changes.size() > 1
            : c.kind == PrefChange::Kind::Delete ? it != values_.end()
                                                 : it == values_.end() || it->second != c.value)
            changesSomething = true;
    }
    if (!changesSomething) return {};

    // In WAL mode SQLite keeps writing to a file that was deleted or renamed under it; those
    // writes would be lost, so refuse them.
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        return {SaveProblem::Unavailable, writeMessage(path_, describe(changes), "the file was moved or deleted")};

    if (!step(begin_)) return failure(describe(changes));
    for (const PrefChange& c : changes) {
        sqlite3_stmt* st = nullptr;
        if (c.kind == PrefChange::Kind::Clear) {
            st = deleteAll_;
        } else if (c.kind == PrefChange::Kind::Delete) {
            st = deleteKey_;
            sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        } else {
            st = upsert_;
            sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&c.value)) {
                sqlite3_bind_int(st, 2, *i);
                sqlite3_bind_null(st, 3);
            } else {
                const std::string& s = std::get<std::string>(c.value);
                sqlite3_bind_null(st, 2);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (!step(st)) return failure(describe(changes));
    }
    if (!step(commit_)) return failure(describe(changes));

    applyChanges(values_, changes);
    // SQLite drops a damaged journal from the damaged frame on, without a word; with every
    // batch copied into the file at once, damage to the journal can cost the last change at
    // most. (The journal is rewound by the next write; truncating it each time costs more.)
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return {};
}

void SqliteStore::checkpoint() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::optional<PrefValue> SqliteStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::string& dir, std::string& error) {
    auto store = SqliteStore::open(dir, error);
    if (!store) return nullptr;
    std::string path = store->path();
    return std::unique_ptr<SqlitePrefs>(new SqlitePrefs(std::move(store), std::move(path)));
}

}  // namespace mz
