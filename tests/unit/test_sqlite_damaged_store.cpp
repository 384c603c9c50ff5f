// A settings folder as a killed game leaves it, then damaged byte by byte: the game must come
// back on the newest save, or refuse the file with a message, but never start on an older save
// as if nothing had happened.
#include "backends/sqlite/SqlitePrefs.h"

#include "FileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using mz::test::readBytes;
using mz::test::writeBytes;

struct Save {
    std::string items;
    int time;
    bool operator==(const Save&) const = default;
};

// The progress after each of a run of pickups, as the game writes them: play time and list in
// one batch.
std::vector<Save> playAndCopyFiles(const std::string& dir, std::string& db, std::string& wal) {
    std::vector<Save> saves;
    std::string error;
    auto prefs = mz::SqlitePrefs::open(dir, error);
    EXPECT_TRUE(prefs) << error;
    if (!prefs) return saves;
    std::string items(40, '0');
    for (int i = 0; i < 40; ++i) {
        items[size_t(i)] = '1';
        {
            mz::Prefs::Batch batch(*prefs);
            prefs->setInt("GAME_TIME", 60 + i * 7);
            prefs->setString("ITEM", items);
        }
        saves.push_back({items, 60 + i * 7});
    }
    // What is on the disk while the game still runs is what a kill leaves.
    db = readBytes(fs::path(dir) / "settings.db");
    wal = readBytes(fs::path(dir) / "settings.db-wal");
    return saves;
}

enum class Outcome { Newest, Refused, Older, Other };

Outcome openDamaged(const std::string& dir, const std::string& db, const std::string& wal,
                    const std::vector<Save>& saves) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeBytes(fs::path(dir) / "settings.db", db);
    if (!wal.empty()) writeBytes(fs::path(dir) / "settings.db-wal", wal);
    std::string error;
    auto prefs = mz::SqlitePrefs::open(dir, error);
    if (!prefs) {
        EXPECT_NE(error.find("settings.db"), std::string::npos) << error;
        return Outcome::Refused;
    }
    const Save seen{prefs->getString("ITEM", ""), prefs->getInt("GAME_TIME", -1)};
    if (seen == saves.back()) return Outcome::Newest;
    for (const Save& s : saves)
        if (seen == s) return Outcome::Older;
    return Outcome::Other;
}

}  // namespace

TEST(SqliteDamagedStore, NeverStartsSilentlyOnAnOlderSave) {
    mz::test::TempFolder tmp("mz_damaged");
    std::string db, wal;
    const auto saves = playAndCopyFiles(tmp.path() + "/played", db, wal);
    ASSERT_FALSE(saves.empty());
    ASSERT_FALSE(db.empty());

    struct Tally { int newest = 0, refused = 0, older = 0, other = 0; } tally;
    std::vector<std::string> olderCases;
    auto count = [&](Outcome o, const std::string& what) {
        switch (o) {
            case Outcome::Newest: ++tally.newest; break;
            case Outcome::Refused: ++tally.refused; break;
            case Outcome::Older: ++tally.older; olderCases.push_back(what); break;
            case Outcome::Other: ++tally.other; break;
        }
    };
    const std::string caseDir = tmp.path() + "/case";
    // Every file of the folder: a byte flipped at evenly spread places, and cut short.
    for (bool inJournal : {false, true}) {
        const std::string& file = inJournal ? wal : db;
        const std::string name = inJournal ? "journal" : "file";
        if (file.empty()) continue;
        const size_t step = std::max<size_t>(1, file.size() / 160);
        for (size_t at = 0; at < file.size(); at += step) {
            std::string bad = file;
            bad[at] = static_cast<char>(bad[at] ^ 0x5a);
            count(openDamaged(caseDir, inJournal ? db : bad, inJournal ? bad : wal, saves),
                  name + " byte " + std::to_string(at));
        }
        for (int part = 0; part < 16; ++part) {
            const size_t len = file.size() * size_t(part) / 16;
            const std::string cut = file.substr(0, len);
            count(openDamaged(caseDir, inJournal ? db : cut, inJournal ? cut : wal, saves),
                  name + " cut at " + std::to_string(len));
        }
    }
    std::string older;
    for (const auto& c : olderCases) older += "\n  " + c;
    EXPECT_EQ(tally.older, 0) << "started on an older save:" << older;
    RecordProperty("newest", tally.newest);
    RecordProperty("refused", tally.refused);
    RecordProperty("other", tally.other);
    std::printf("damaged folders: %d newest, %d refused, %d older, %d other values\n", tally.newest,
                tally.refused, tally.older, tally.other);
}
