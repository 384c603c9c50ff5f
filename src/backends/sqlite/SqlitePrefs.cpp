#include "backends/sqlite/SqlitePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

namespace mz {
namespace {

// One column per type keeps the type: an int reads back as an int, the text "12" stays text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL))"
    ") WITHOUT ROWID";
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

}  // namespace

SqlitePrefs::SqlitePrefs(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqlitePrefs::~SqlitePrefs() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(deleteKey_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    error.clear();
    const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    const std::string path = (folder / kFileName).string();

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "settings folder '" + folder.string() + "' cannot be created: " + ec.message();
        return nullptr;
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(raw, path));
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

    // A table of another layout (not ours, or from an older build) is refused before anything
    // is written; a new file gets its table below.
    std::string tables;
    rc = execOne(raw, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                 &tables);
    if (rc != SQLITE_OK) {
        error = readFailure(path, raw, rc);
        return nullptr;
    }
    const bool hasTable = tables != "0";
    if (hasTable && !prefs->prepareAll(error)) return nullptr;

    std::string mode;
    rc = execOne(raw, "PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK || mode != "wal") {
        error = fileMessage(path, "cannot be written: no write-ahead journal (" +
                                      (rc != SQLITE_OK ? errmsg(raw) : mode) + ")");
        return nullptr;
    }
    // FULL syncs the journal on every commit: a write is on disk when the call returns.
    rc = execOne(raw, "PRAGMA synchronous = FULL", nullptr);
    if (rc == SQLITE_OK) rc = execOne(raw, kCreateTable, nullptr);
    if (rc != SQLITE_OK) {
        error = fileMessage(path, "cannot be written: " + errmsg(raw));
        return nullptr;
    }

    if ((!hasTable && !prefs->prepareAll(error)) || !prefs->load(error)) return nullptr;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return prefs;
}

bool SqlitePrefs::prepareAll(std::string& error) {
    const std::pair<const char*, sqlite3_stmt**> stmts[] = {
        {kUpsert, &upsert_}, {kDeleteKey, &deleteKey_}, {kDeleteAll, &deleteAll_}};
    for (const auto& [sql, out] : stmts) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK) {
            error = fileMessage(path_, "has an unexpected layout: " + errmsg(db_));
            return false;
        }
    }
    return true;
}

bool SqlitePrefs::load(std::string& error) {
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

bool SqlitePrefs::runWrite(sqlite3_stmt* stmt, const std::string& what) {
    // In WAL mode SQLite keeps writing to a file that was deleted or renamed under it; those
    // writes would be lost, so refuse them.
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        lastError_ = writeMessage(path_, what, "the file was moved or deleted");
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return false;
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) lastError_ = writeMessage(path_, what, errmsg(db_));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // Some errors leave the transaction open; end it so the next write starts clean.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_DONE;
}

void SqlitePrefs::setValue(const std::string& key, const PrefValue& value) {
    auto it = values_.find(key);
    // Memory mirrors the disk, so an unchanged value needs no commit.
    if (it != values_.end() && it->second == value) return;

    const int keyLen = static_cast<int>(key.size());
    sqlite3_bind_text(upsert_, 1, key.data(), keyLen, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *i);
        sqlite3_bind_null(upsert_, 3);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_null(upsert_, 2);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if (!runWrite(upsert_, "save \"" + key + "\"")) return;
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(key, value);
}

void SqlitePrefs::setInt(const std::string& key, int value) { setValue(key, PrefValue(value)); }

void SqlitePrefs::setString(const std::string& key, const std::string& value) {
    setValue(key, PrefValue(value));
}

void SqlitePrefs::deleteKey(const std::string& key) {
    sqlite3_bind_text(deleteKey_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (runWrite(deleteKey_, "delete \"" + key + "\"")) values_.erase(key);
}

void SqlitePrefs::deleteAll() {
    if (runWrite(deleteAll_, "delete all keys")) values_.clear();
}

std::optional<PrefValue> SqlitePrefs::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, PrefValue> SqlitePrefs::all() const { return values_; }

}  // namespace mz
