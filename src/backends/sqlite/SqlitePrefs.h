#pragma once
// Desktop stored settings: one SQLite database in the data folder.
//
// Every write is one transaction, committed (WAL journal, synchronous=FULL) before the call
// returns, so a killed process keeps every write that returned and never a torn one; the
// journal is copied into the file and emptied after each, so it never holds more than one. Reads come
// from an in-memory copy loaded at open; a write reaches the disk first and the copy only once
// the commit succeeded, so the two always agree.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mz {

class SqliteStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "settings.db";

    // Opens `<dir>/settings.db`, creating `dir` and a new database when missing. Returns nullptr
    // and a one-line message naming the file when it is not a database of ours, is damaged, or
    // cannot be opened or written. An existing file that is refused is left exactly as it was.
    static std::unique_ptr<SqliteStore> open(const std::string& dir, std::string& error);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override { return values_; }
    SaveResult apply(const std::vector<PrefChange>& changes) override;
    // Copies the journal into the database and empties it, so that little is ever kept only
    // in the journal.
    void checkpoint() override;

    const std::string& path() const { return path_; }

private:
    SqliteStore(sqlite3* db, std::string path);
    bool prepareAll(std::string& error);
    bool load(std::string& error);
    bool step(sqlite3_stmt* stmt);
    SaveResult failure(const std::string& what);

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::map<std::string, PrefValue> values_;
};

// The game's settings on an SQLite store.
class SqlitePrefs : public Prefs {
public:
    static constexpr const char* kFileName = SqliteStore::kFileName;
    static std::unique_ptr<SqlitePrefs> open(const std::string& dir, std::string& error);
    const std::string& path() const { return path_; }

private:
    SqlitePrefs(std::unique_ptr<SqliteStore> store, std::string path)
        : Prefs(std::move(store)), path_(std::move(path)) {}
    std::string path_;
};

}  // namespace mz
