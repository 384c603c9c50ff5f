/*
 * Exercises the SQLite-backed preference store against real files in throwaway folders. Tests
 * write through one store, close it and open a fresh one on the same folder, so the values
 * compared come from disk; a MemoryPrefs fed the same writes serves as the expected state where
 * many values are involved. Further groups hand open() damaged or foreign files and compare the
 * bytes before and after, make writes fail while the store is open, and kill a forked child in
 * mid-write. A store has to be closed before its file is read as raw bytes or its folder is
 * reopened, which is why so many stores live in inner scopes.
 */
#include "backends/sqlite/SqlitePrefs.h"

#include "FileBytes.h"
#include "FullDiskVfs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using mz::MemoryPrefs;
using mz::PrefValue;
using mz::SqlitePrefs;

namespace {

// A fresh folder per test, removed with everything in it. Declare it before the stores opened on
// it: locals are destroyed in reverse order, so the stores then close before their folder
// disappears.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "mz-prefs-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer, and the string
        // holds the real name only after the call succeeds.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec; an exception leaving a
        // destructor would end the whole test run.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    fs::path db() const { return path_ / SqlitePrefs::kFileName; }

private:
    fs::path path_;
};

using mz::test::readBytes;
using mz::test::writeBytes;

// Uses EXPECT because the ASSERT macros return void and cannot be used in a function that returns
// a value. The result may therefore be null, and a caller that wants to stop there adds its own
// ASSERT_TRUE.
std::unique_ptr<SqlitePrefs> openOk(const TempDir& dir) {
    std::string error;
    auto prefs = SqlitePrefs::open(dir.str(), error);
    EXPECT_NE(prefs, nullptr) << error;
    EXPECT_EQ(error, "");
    return prefs;
}

// The fixed seed makes the noise identical on each run, so a failing damage case can be
// reproduced.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xff);
    return s;
}

// Picks the setter from the type the variant holds, so one table of writes can drive both the
// SQLite store and the in-memory model. Anything but an int must be a string, or std::get throws.
void apply(mz::Prefs& p, const std::string& key, const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v))
        p.setInt(key, *i);
    else
        p.setString(key, std::get<std::string>(v));
}

// A database of our own with enough rows to span several pages, closed cleanly.
std::string makeDatabaseBytes(const TempDir& dir) {
    {
        // The inner scope closes the store before its file is read. 300 values of 100 characters
        // are 30000 bytes, more than seven pages of 4096, which leaves room for the cases that
        // overwrite the third or fourth page.
        auto prefs = openOk(dir);
        for (int i = 0; i < 300; ++i)
            prefs->setString("KEY_" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
        EXPECT_EQ(prefs->problem(), mz::SaveProblem::None);
    }
    // SQLite removes the write-ahead file when the last connection closes cleanly. Its absence
    // shows that the bytes returned here hold the complete data without a second file.
    EXPECT_FALSE(fs::exists(dir.path() / "settings.db-wal"));
    return readBytes(dir.db());
}

// ---------------------------------------------------------------------------------------------
// Round trip

struct Write {
    std::string key;
    PrefValue value;
};

// Applied in order, each write with the store opened afresh; later entries overwrite earlier ones.
const std::vector<Write> kWrites = {
    {"GAME_TIME", 0},
    {"SOUND", 1},
    {"NEG", -42},
    {"MIN", INT_MIN},
    {"MAX", INT_MAX},
    {"EMPTY", std::string()},
    {"NUMERIC_TEXT", std::string("12")},
    {"JAPANESE", std::string("水凪の宿、二階の客間。")},
    {"HAVING", std::string(",,,,,")},
    {"ITEM", std::string("2,0,0,0,0,0,0,0,0,0,0,0,1,0")},
    {"鍵", std::string("キー")},
    {"quote'); DROP TABLE prefs; --", std::string("it's \"quoted\"")},
    {"SWITCH", 7},
    {"SWITCH", std::string("seven")},  // int overwritten by a string
    {"BACK", std::string("3")},
    {"BACK", 3},  // string overwritten by an int
    {"GAME_TIME", 3601},
};

// Reopens the store for each write, so every value has to come through a close, and an overwrite
// meets a row loaded from disk instead of one set in the same session.
TEST(SqlitePrefs, ValuesAndTypesSurviveCloseAndReopen) {
    TempDir dir;
    MemoryPrefs model;
    for (const Write& w : kWrites) {
        auto prefs = openOk(dir);
        ASSERT_TRUE(prefs);
        apply(*prefs, w.key, w.value);
        apply(model, w.key, w.value);
        EXPECT_EQ(prefs->problem(), mz::SaveProblem::None) << w.key;
        // The comparison covers the type held as well as the value: the string "12" and the int 12
        // are not equal.
        EXPECT_EQ(prefs->get(w.key), std::optional<PrefValue>(w.value)) << w.key;
    }
    auto prefs = openOk(dir);
    ASSERT_TRUE(prefs);
    // Comparing whole maps also catches extra keys and stale values, such as an int left behind
    // under SWITCH after the string replaced it.
    EXPECT_EQ(prefs->all(), model.all());

    EXPECT_EQ(prefs->getString("NUMERIC_TEXT", "x"), "12");
    // Reading a key as the wrong type yields the default, with no conversion: "12" stored as text
    // gives -1 here.
    EXPECT_EQ(prefs->getInt("NUMERIC_TEXT", -1), -1);
    EXPECT_EQ(prefs->getString("SWITCH", ""), "seven");
    EXPECT_EQ(prefs->getInt("SWITCH", -1), -1);
    EXPECT_EQ(prefs->getInt("BACK", -1), 3);
    // An empty string is a stored value and distinct from a missing key, so the default must not
    // appear.
    EXPECT_EQ(prefs->getString("EMPTY", "default"), "");
    EXPECT_TRUE(prefs->hasKey("EMPTY"));
    EXPECT_EQ(prefs->getString("JAPANESE", ""), "水凪の宿、二階の客間。");
    EXPECT_EQ(prefs->getInt("MIN", 0), INT_MIN);
    EXPECT_EQ(prefs->getInt("ABSENT", 99), 99);
}

TEST(SqlitePrefs, DeletesPersist) {
    TempDir dir;
    {
        auto prefs = openOk(dir);
        prefs->setInt("SOUND", 1);
        prefs->setString("ITEM", "1,0");
        prefs->setInt("INIT", 1);
    }
    {
        auto prefs = openOk(dir);
        prefs->deleteKey("ITEM");
        // Deleting a key that was never set is no failure, so problem() has to stay None.
        prefs->deleteKey("NEVER_SET");
        EXPECT_EQ(prefs->problem(), mz::SaveProblem::None);
        EXPECT_FALSE(prefs->hasKey("ITEM"));
    }
    {
        auto prefs = openOk(dir);
        EXPECT_EQ(prefs->all(), (std::map<std::string, PrefValue>{{"INIT", 1}, {"SOUND", 1}}));
        prefs->deleteAll();
        // Checked here in the session that deleted, and again below after reopening, since memory
        // and file could disagree.
        EXPECT_TRUE(prefs->all().empty());
    }
    {
        auto prefs = openOk(dir);
        EXPECT_TRUE(prefs->all().empty());
        prefs->setInt("SOUND", 0);
    }
    EXPECT_EQ(openOk(dir)->all(), (std::map<std::string, PrefValue>{{"SOUND", 0}}));
}

// Three levels are missing, the last with a non-ASCII name. The second open then finds the folders
// in place and must read the value back.
TEST(SqlitePrefs, CreatesMissingFolders) {
    TempDir dir;
    const fs::path nested = dir.path() / "a" / "b" / "データ";
    std::string error;
    {
        auto prefs = SqlitePrefs::open(nested.string(), error);
        ASSERT_TRUE(prefs) << error;
        prefs->setInt("INIT", 1);
    }
    auto prefs = SqlitePrefs::open(nested.string(), error);
    ASSERT_TRUE(prefs) << error;
    EXPECT_EQ(prefs->getInt("INIT", 0), 1);
    EXPECT_EQ(prefs->path(), (nested / "settings.db").string());
}

// ---------------------------------------------------------------------------------------------
// Files that must be refused and left alone

struct DamageCase {
    const char* name;
    const char* expect;  // in the message
    // Takes the bytes of an intact database and returns the bytes to put in its place. Cases that
    // ignore the argument replace the file outright.
    std::function<std::string(const std::string& goodDb)> make;
};

// The expected text separates two kinds of refusal: content that does not start as an SQLite file
// is "not a database", while a file with a genuine beginning but broken or missing parts is
// "damaged". Even the 40-byte cut counts as damaged, because the 16-byte signature at the start
// survives.
const DamageCase kDamage[] = {
    {"random bytes", "not a database", [](const std::string&) { return randomBytes(8192, 1); }},
    {"text file", "not a database",
     [](const std::string&) { return std::string("SOUND=1\nINIT=1\n"); }},
    {"truncated to half", "damaged",
     [](const std::string& db) { return db.substr(0, db.size() / 2); }},
    {"truncated inside the first page", "damaged",
     [](const std::string& db) { return db.substr(0, 1000); }},
    {"truncated inside the header", "damaged",
     [](const std::string& db) { return db.substr(0, 40); }},
    {"a page overwritten", "damaged",
     [](const std::string& db) {
         std::string bad = db;
         const std::string noise = randomBytes(4096, 2);
         // Replaces bytes 8192 to 12287, the third page, and keeps the file length. The header and
         // first page stay intact, so the damage can only be found by looking past them.
         bad.replace(2 * 4096, noise.size(), noise);
         return bad;
     }},
    {"a page overwritten in a rollback-journal file", "damaged",
     [](const std::string& db) {
         std::string bad = db;
         bad[18] = bad[19] = 1;  // legacy journal: switching to WAL would rewrite the header
         // Bytes 12288 to 12799, the start of the fourth page. The refusal has to come before any
         // change of journal mode, or the header bytes set above would differ afterwards.
         bad.replace(3 * 4096, 512, std::string(512, '\xff'));
         return bad;
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of a dump of
// the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Parameterized test names may hold only letters, digits and underscores, so "truncated to half"
// becomes "truncated_to_half". Two case names must not turn into the same result, since GoogleTest
// requires unique names.
std::string damageName(const ::testing::TestParamInfo<DamageCase>& param) {
    std::string n = param.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

class SqlitePrefsDamaged : public ::testing::TestWithParam<DamageCase> {};

// Refusing is half of the requirement; the other half is that the file keeps its bytes, so that
// whatever can still be recovered from it is not lost.
TEST_P(SqlitePrefsDamaged, IsReportedAndLeftUntouched) {
    TempDir dir;
    const std::string good = makeDatabaseBytes(dir);
    // The cases write up to offset 3 * 4096 + 512, and std::string::replace throws when its start
    // lies beyond the end, so a small fixture has to stop the test here.
    ASSERT_GT(good.size(), 4u * 4096) << "fixture too small to damage pages";
    const std::string bad = GetParam().make(good);
    writeBytes(dir.db(), bad);

    // The second attempt shows that the first left nothing behind, such as a journal or a
    // replacement file, that would turn the refusal into a success.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        auto prefs = SqlitePrefs::open(dir.str(), error);
        EXPECT_EQ(prefs, nullptr);
        EXPECT_NE(error.find(dir.db().string()), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().expect), std::string::npos) << error;
        // The message has to stay on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // EXPECT_TRUE on the comparison keeps a failure from printing two whole binary files.
        EXPECT_TRUE(readBytes(dir.db()) == bad) << "file changed after attempt " << attempt;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePrefsDamaged, ::testing::ValuesIn(kDamage), damageName);

// Files that are not the settings of this game: refused before anything is written to them.
struct ForeignCase {
    const char* name;
    const char* expect;  // in the message
    const char* sql;     // run on a new database; nullptr: `bytes` is the whole file
    const char* bytes;
    // Given explicitly because the bytes need not be a C string's whole content; 0 makes an empty
    // file.
    std::size_t size;
};

// The SQL cases are valid SQLite files, so only a check of the schema can turn them away. Setting
// user_version makes SQLite write a header page, giving a real database with no tables, unlike the
// zero-byte file further down. The last case holds the first 10 bytes of the 16-byte signature,
// too few to count as a database.
const ForeignCase kForeign[] = {
    {"another layout of the table", "unexpected layout",
     "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('SOUND', 1);", nullptr, 0},
    {"another program's database", "unexpected layout",
     "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x');", nullptr, 0},
    {"a view by the table's name", "unexpected layout",
     "CREATE TABLE t (x); CREATE VIEW prefs AS SELECT x AS key, x AS int_value, x AS text_value FROM t;",
     nullptr, 0},
    {"our table beside another", "unexpected layout",
     "CREATE TABLE prefs ( key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT,"
     " CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID; CREATE TABLE extra (x);",
     nullptr, 0},
    {"an empty database file", "unexpected layout", "PRAGMA user_version = 1;", nullptr, 0},
    {"an empty file", "not a database (the file is empty)", nullptr, "", 0},
    {"one byte", "not a database", nullptr, "S", 1},
    {"the start of a header", "not a database", nullptr, "SQLite for", 10},
};

void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }

class SqlitePrefsForeign : public ::testing::TestWithParam<ForeignCase> {};

// Builds the file either by running SQL through SQLite itself or by writing raw bytes, then
// expects a refusal that leaves no trace.
TEST_P(SqlitePrefsForeign, IsRefusedBeforeItIsTouched) {
    const ForeignCase& c = GetParam();
    TempDir dir;
    if (c.sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.db().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Closed before the bytes are read, so that the snapshot is the finished file and no other
        // connection is open when the store looks at it.
        sqlite3_close(db);
    } else {
        writeBytes(dir.db(), std::string(c.bytes, c.size));
    }
    const std::string before = readBytes(dir.db());

    std::string error;
    EXPECT_EQ(SqlitePrefs::open(dir.str(), error), nullptr);
    EXPECT_NE(error.find(dir.db().string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    // Byte for byte as it was: not even switched to the write-ahead journal.
    EXPECT_TRUE(readBytes(dir.db()) == before);
    // Opening in write-ahead mode would create this file, so its absence supports the byte
    // comparison above.
    EXPECT_FALSE(fs::exists(dir.path() / "settings.db-wal"));
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePrefsForeign, ::testing::ValuesIn(kForeign),
                         [](const ::testing::TestParamInfo<ForeignCase>& p) {
                             std::string n = p.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Leftovers beside a missing database must neither block the creation of a new one nor find their
// way into it.
TEST(SqlitePrefs, ANewFileAppearsOnlyWhole) {
    TempDir dir;
    // What a creation killed half-way left, and the journal of a database deleted by hand.
    writeBytes(dir.path() / "settings.db.new", "half");
    writeBytes(dir.path() / "settings.db-wal", randomBytes(5000, 3));
    {
        auto prefs = openOk(dir);
        ASSERT_TRUE(prefs);
        EXPECT_TRUE(prefs->all().empty());
        prefs->setInt("INIT", 1);
    }
    // The half-written file is gone once creation has succeeded, and the reopen below shows that
    // the stale journal did not affect what was stored.
    EXPECT_FALSE(fs::exists(dir.path() / "settings.db.new"));
    EXPECT_EQ(openOk(dir)->all(), (std::map<std::string, PrefValue>{{"INIT", 1}}));
}

TEST(SqlitePrefs, FlushEmptiesTheJournal) {
    TempDir dir;
    auto prefs = openOk(dir);
    for (int i = 0; i < 20; ++i) prefs->setString("ITEM", std::to_string(i));
    const fs::path wal = dir.path() / "settings.db-wal";
    // Without a journal that exists and has content first, the zero size checked after flush()
    // would prove nothing.
    ASSERT_TRUE(fs::exists(wal));
    EXPECT_GT(fs::file_size(wal), 0u);
    prefs->flush();
    // The file stays while the store is open, but emptied: its content has moved into the main
    // database, and the last value must still be readable.
    EXPECT_EQ(fs::file_size(wal), 0u);
    EXPECT_EQ(prefs->getString("ITEM", ""), "19");
}

TEST(SqlitePrefs, UnopenablePlacesAreReported) {
    TempDir dir;
    // The settings file is a folder.
    fs::create_directory(dir.db());
    std::string error;
    EXPECT_EQ(SqlitePrefs::open(dir.str(), error), nullptr);
    // The message has to name the path concerned: here the settings file, below the data folder
    // itself.
    EXPECT_NE(error.find(dir.db().string()), std::string::npos) << error;

    // The data folder is a file.
    const fs::path file = dir.path() / "plain";
    writeBytes(file, "x");
    EXPECT_EQ(SqlitePrefs::open(file.string(), error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(readBytes(file), "x");
}

TEST(SqlitePrefs, ReadOnlyFileIsReported) {
    // Root may write regardless of the permission bits, so the refusal expected here would not
    // happen.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not apply to root";
    TempDir dir;
    const std::string good = makeDatabaseBytes(dir);
    // The default mode of fs::permissions replaces all the bits, leaving read access for the owner
    // alone. It comes after makeDatabaseBytes, which has to write the file.
    fs::permissions(dir.db(), fs::perms::owner_read);
    std::string error;
    EXPECT_EQ(SqlitePrefs::open(dir.str(), error), nullptr);
    EXPECT_NE(error.find(dir.db().string()), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_TRUE(readBytes(dir.db()) == good);
}

// ---------------------------------------------------------------------------------------------
// Writes that fail while running

TEST(SqlitePrefs, WritesToAVanishedFileFailAndKeepMemory) {
    TempDir dir;
    auto prefs = openOk(dir);
    prefs->setInt("GAME_TIME", 10);
    prefs->setString("ITEM", "1,0");
    // On POSIX systems an open file can be unlinked and its descriptor goes on working, so writes
    // could appear to succeed on a file nobody can reach by name. The store has to notice this and
    // report it.
    fs::remove(dir.db());

    prefs->setInt("GAME_TIME", 20);
    EXPECT_EQ(prefs->problem(), mz::SaveProblem::Unavailable);
    EXPECT_NE(prefs->problemDetail().find(dir.db().string()), std::string::npos) << prefs->problemDetail();
    EXPECT_NE(prefs->problemDetail().find("GAME_TIME"), std::string::npos) << prefs->problemDetail();
    // Every later write is tried again, together with what is waiting, and fails as well.
    const auto failed = prefs->failedWrites();
    prefs->setString("NEW", "x");
    prefs->deleteKey("ITEM");
    prefs->deleteAll();
    prefs->setInt("SOUND", 1);
    // The four calls since the count was taken, setString, deleteKey, deleteAll and setInt, each
    // add one failure, even though all of them take effect in memory.
    EXPECT_EQ(prefs->failedWrites(), failed + 4);
    EXPECT_TRUE(prefs->hasUnsaved());

    // The game reads what it wrote; the store holds what it last stored.
    EXPECT_EQ(prefs->all(), (std::map<std::string, PrefValue>{{"SOUND", 1}}));
    EXPECT_EQ(prefs->store().all(), (std::map<std::string, PrefValue>{{"GAME_TIME", 10}, {"ITEM", "1,0"}}));
}

TEST(SqlitePrefs, WriteOnAFullDiskFailsKeepsMemoryAndRecovers) {
    // Declared ahead of the store, so it is in place when the store opens and is destroyed only
    // after the store has closed.
    mz::test::FullDiskVfs disk;
    TempDir dir;
    auto prefs = openOk(dir);
    prefs->setString("ITEM", "1,0");
    const std::string big(1 << 20, 'x');
    disk.full = true;
    {
        // The batch ends with this scope, while the disk still counts as full, so both writes have
        // to fail together.
        mz::Prefs::Batch batch(*prefs);
        prefs->setString("HAVING", "ITEM_KEY,,,,,");
        prefs->setString("ITEM", big);
    }
    disk.full = false;
    std::optional<PrefValue> stored = prefs->store().get("ITEM"), read = prefs->get("ITEM");
    const mz::SaveProblem problem = prefs->problem();
    const std::string detail = prefs->problemDetail();
    // (EXPECT_TRUE: a failure must not print a megabyte.)
    EXPECT_TRUE(stored == std::optional<PrefValue>("1,0")) << "the store changed by a failed write";
    // HAVING is tiny and came first in the batch; finding it in the store would mean that the
    // batch had been split.
    EXPECT_FALSE(prefs->store().get("HAVING").has_value()) << "half of a batch was stored";
    EXPECT_TRUE(read == std::optional<PrefValue>(big)) << "the game lost what it wrote";
    EXPECT_EQ(problem, mz::SaveProblem::Full) << detail;
    EXPECT_NE(detail.find(dir.db().string()), std::string::npos) << detail;
    EXPECT_NE(detail.find("ITEM"), std::string::npos) << detail;
    EXPECT_EQ(prefs->takeNotice(), mz::Prefs::Notice::Failed);

    // The next write takes what is waiting along, and the player hears that saving works again.
    prefs->setInt("GAME_TIME", 5);
    EXPECT_EQ(prefs->problem(), mz::SaveProblem::None);
    EXPECT_FALSE(prefs->hasUnsaved());
    EXPECT_EQ(prefs->takeNotice(), mz::Prefs::Notice::Recovered);
    // Closes the old store first. Assigning directly would open the new one while the old was
    // still alive.
    prefs.reset();

    prefs = openOk(dir);
    EXPECT_TRUE(prefs->getString("ITEM", "") == big);
    EXPECT_EQ(prefs->getString("HAVING", ""), "ITEM_KEY,,,,,");
    EXPECT_EQ(prefs->getInt("GAME_TIME", 0), 5);
    EXPECT_EQ(prefs->all().size(), 3u);
}

// A failed write may leave SQLite's transaction open (a busy file, some I/O errors); the store
// must end it, or every later write fails for the rest of the game.
TEST(SqlitePrefs, AfterAnyFailedWriteTheNextOneIsStored) {
    // Each code runs with its own disk, folder and store, so a transaction left open by one cannot
    // influence the next.
    const std::pair<const char*, int> kFailures[] = {
        {"full", SQLITE_FULL}, {"write error", SQLITE_IOERR_WRITE}, {"busy", SQLITE_BUSY}};
    for (const auto& [name, code] : kFailures) {
        SCOPED_TRACE(name);
        mz::test::FullDiskVfs disk;
        TempDir dir;
        auto prefs = openOk(dir);
        prefs->setString("ITEM", "1,0");
        // Set before full is switched on, so that the failing writes already return the code under
        // test.
        disk.failure = code;
        disk.full = true;
        {
            mz::Prefs::Batch batch(*prefs);
            prefs->setString("HAVING", "ITEM_KEY,,,,,");
            prefs->setString("ITEM", std::string(1 << 20, 'x'));  // spills to the file mid-batch
        }
        disk.full = false;
        // Checks only that some problem is reported, because the three codes need not map to the
        // same one.
        EXPECT_NE(prefs->problem(), mz::SaveProblem::None);
        EXPECT_FALSE(prefs->store().get("HAVING").has_value()) << "half of a batch was stored";

        // Would fail if the earlier transaction were still open. HAVING is checked after the
        // reopen too, since the waiting batch has to be stored along with this write.
        prefs->setInt("GAME_TIME", 5);
        EXPECT_EQ(prefs->problem(), mz::SaveProblem::None) << prefs->problemDetail();
        prefs.reset();
        prefs = openOk(dir);
        EXPECT_EQ(prefs->getString("HAVING", ""), "ITEM_KEY,,,,,");
        EXPECT_EQ(prefs->getInt("GAME_TIME", 0), 5);
    }
}

// Runs `writer` in a child process, which writes a byte to the fd it is given once what is to
// be checked is on disk and then keeps writing until it is killed; kills it `settleUs`
// microseconds after that byte. `told`: the byte came; `status`: how the child ended.
void killWhileWriting(const std::function<void(int toldFd)>& writer, useconds_t settleUs, bool& told,
                      int& status) {
    int fds[2];
    // A failed ASSERT only returns from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        writer(fds[1]);
        // The child must not return into the test: it would run the remaining checks and remove
        // the parent's folder. _exit also skips the exit handlers and buffers copied by fork.
        _exit(5);
    }
    // With the parent's copy of the write end closed, a child that dies early makes read return 0.
    // If it stayed open, read would wait forever.
    close(fds[1]);
    char byte = 0;
    ssize_t got;
    do got = read(fds[0], &byte, 1);
    while (got < 0 && errno == EINTR);
    if (settleUs) usleep(settleUs);
    // SIGKILL cannot be caught, so no destructor or final flush runs in the child. Until waitpid
    // collects it, its pid cannot be reused, so the signal is harmless even if the child has
    // already ended.
    kill(pid, SIGKILL);
    status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    told = got == 1;
}

// ---------------------------------------------------------------------------------------------
// Durability: a value is on disk as soon as the call returns.

TEST(SqlitePrefs, WriteSurvivesKillRightAfterItReturned) {
    TempDir dir;
    const std::vector<Write> writes = {
        {"GAME_TIME", 125},
        {"ITEM", std::string("2,0,0,0,0,0,0,0,0,0,0,0,1,0")},
        {"HAVING", std::string(",ITEM_REMOTE,,,,")},
        {"SOUND", 1},
        {"GAME_TIME", 126},
        {"DATA_SHOUJI", std::string("1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1")},
        {"ITEM", std::string("2,1,0,0,0,0,0,0,0,0,0,0,1,0")},
        {"HINT_MODE", 0},
    };
    MemoryPrefs model;
    for (size_t round = 0; round < writes.size(); ++round) {
        const Write& w = writes[round];
        bool told = false;
        int status = 0;
        // The store is opened inside the child because an SQLite connection must not be carried
        // across fork. The parent holds none at this point: its own store from the previous round
        // closed at the end of the loop body.
        auto writer = [&](int toldFd) {
            std::string error;
            auto prefs = SqlitePrefs::open(dir.str(), error);
            if (!prefs) _exit(2);
            apply(*prefs, w.key, w.value);
            // The byte is sent only after the write reports no problem, so from then on the value
            // has to be on disk. Exit codes 2, 3 and 4 tell which step failed.
            if (prefs->problem() != mz::SaveProblem::None) _exit(3);
            const char done = 1;
            if (write(toldFd, &done, 1) != 1) _exit(4);
            // Keep writing so that the kill lands in the middle of another commit.
            for (int n = 0;; ++n) prefs->setInt("NOISE", n);
        };
        ASSERT_NO_FATAL_FAILURE(killWhileWriting(writer, 0, told, status));
        ASSERT_TRUE(told) << "writer failed before it wrote, status " << status;
        // Confirms that the child was still writing when it was killed and had not ended by itself
        // with an exit code.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The model gains the write only now and keeps those of earlier rounds, so each comparison
        // also shows that a later kill did not damage older values.
        apply(model, w.key, w.value);
        auto prefs = openOk(dir);
        ASSERT_TRUE(prefs);
        auto stored = prefs->all();
        // The half-finished noise write is either absent or a whole int; never torn.
        if (auto it = stored.find("NOISE"); it != stored.end()) {
            EXPECT_TRUE(std::holds_alternative<int>(it->second));
            stored.erase(it);
        }
        EXPECT_EQ(stored, model.all()) << "after round " << round << " (" << w.key << ")";
    }
}

// A batch is one transaction: killed in the middle of any commit, its keys agree.
TEST(SqlitePrefs, BatchSurvivesKillWhole) {
    TempDir dir;
    bool told = false;
    int status = 0;
    auto writer = [&](int toldFd) {
        std::string error;
        auto prefs = SqlitePrefs::open(dir.str(), error);
        if (!prefs) _exit(2);
        for (int n = 1;; ++n) {
            {
                mz::Prefs::Batch batch(*prefs);
                prefs->setInt("GAME_TIME", n);
                prefs->setString("ITEM", std::to_string(n));
                prefs->setString("HAVING", std::to_string(n));
            }
            if (prefs->problem() != mz::SaveProblem::None) _exit(3);
            // Signals once, after 20 batches have been stored, then keeps going so that the kill
            // meets a batch in progress.
            if (n == 20) {
                const char go = 1;
                if (write(toldFd, &go, 1) != 1) _exit(4);
            }
        }
    };
    // The 20000 microseconds let the child run on for a while, so the kill falls at an arbitrary
    // point of some later batch.
    ASSERT_NO_FATAL_FAILURE(killWhileWriting(writer, 20000, told, status));
    ASSERT_TRUE(told) << "writer failed, status " << status;

    auto prefs = openOk(dir);
    ASSERT_TRUE(prefs);
    // Any n from 20 upwards is right as long as the three keys agree: a kill during batch 57 may
    // leave 56 or 57, but not GAME_TIME 57 beside ITEM "56".
    const int n = prefs->getInt("GAME_TIME", -1);
    EXPECT_GE(n, 20);
    EXPECT_EQ(prefs->getString("ITEM", ""), std::to_string(n));
    EXPECT_EQ(prefs->getString("HAVING", ""), std::to_string(n));
}

}  // namespace
