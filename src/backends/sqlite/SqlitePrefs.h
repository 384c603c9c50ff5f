#pragma once
// Desktop stored settings: one SQLite database in the data folder.
//
// Every set/delete is its own transaction, committed (WAL journal, synchronous=FULL) before the
// call returns, so a killed process keeps every write that returned and never a torn one.
// Reads come from an in-memory copy loaded at open; a write reaches the disk first and the copy
// only once the commit succeeded, so the two always agree.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mz {

class SqlitePrefs : public Prefs {
public:
    static constexpr const char* kFileName = "settings.db";

    // Opens (or creates) `<dir>/settings.db`, creating `dir` when missing. Returns nullptr and a
    // one-line message naming the file when it is not a database, is damaged, or cannot be
    // opened or written. An existing file is never deleted, truncated or replaced.
    static std::unique_ptr<SqlitePrefs> open(const std::string& dir, std::string& error);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override;

    // The message of the most recent write that failed (the in-memory value was left as it
    // was); empty when none failed since open or since clearLastError().
    const std::string& lastError() const { return lastError_; }
    void clearLastError() { lastError_.clear(); }

    const std::string& path() const { return path_; }

private:
    SqlitePrefs(sqlite3* db, std::string path);
    bool prepareAll(std::string& error);
    bool load(std::string& error);
    // Runs a prepared write to completion and resets it; on failure records lastError_.
    bool runWrite(sqlite3_stmt* stmt, const std::string& what);
    void setValue(const std::string& key, const PrefValue& value);

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::map<std::string, PrefValue> values_;
    std::string lastError_;
};

}  // namespace mz
