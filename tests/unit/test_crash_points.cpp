// Killed after any write of a whole play-through, the game comes back with its item list and
// its inventory bar in agreement: every write of the walkthrough is a crash point, in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "StoreBackedApp.h"
#include "TempFolder.h"
#include "app/HeadlessApp.h"
#include "app/ScriptDriver.h"
#include "data/Const.h"
#include "GameProbe.h"
#include "core/GameMgr.h"
#include "data/StoredLists.h"

using namespace mz;
using mz::test::TempFolder;
using mz::test::openStoreBackedApp;

namespace {

// The path is built from the fixtures folder, so the script is found whatever directory the tests
// run from.
const std::string kPlaythrough = std::string(MZ_TEST_FIXTURES) + "/../scripts/playthrough.txt";

// Plays the walkthrough until the store has taken `stopAfter` writes (-1: to the end) and
// returns how many it took.
long playUntilKilled(MemoryStore& disk, const TempFolder& dir, long stopAfter, int* exitCode) {
    // The game runs on the caller's store. The app is gone when this function returns, as after a
    // kill, while what the store took stays in `disk` for the caller to inspect.
    auto app = openStoreBackedApp(disk, dir.path());
    app->storeFaults().stopAfter = stopAfter;
    std::ostringstream out, err;
    ScriptDriver driver(*app, out, err);
    // Once the fault hook has stopped the store, the driver has to end the script as well. A
    // cut-off run must still give exit code 0, so a non-zero code means that a step of the script
    // failed.
    driver.stopWhen = [&app] { return app->storeFaults().stopped(); };
    std::ifstream script(kPlaythrough);
    if (!script) throw std::runtime_error("cannot read " + kPlaythrough);
    *exitCode = driver.run(script);
    if (*exitCode != 0) ADD_FAILURE() << err.str();
    return app->storeFaults().storedWrites();
}

// A missing key and a value stored as an integer both read as empty text, so callers need no
// separate check for them.
std::string stored(const MemoryStore& disk, const char* key) {
    auto v = disk.get(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
}

// What the stored lists say must agree: each held item in the bar, each bar slot held.
std::string storedDisagreement(const MemoryStore& disk) {
    // A kill before either list was written leaves nothing to compare, and that counts as
    // agreement. With just one of the two keys present the checks below still run.
    if (!disk.get(Const::KEY_ITEM) && !disk.get(Const::KEY_HAVING)) return "";
    std::vector<int> items;
    if (!readNumberList(stored(disk, Const::KEY_ITEM), Const::itemList.size(), Const::itemList.size(), items))
        return "ITEM is not a list of " + std::to_string(Const::itemList.size());
    // A missing or empty HAVING stands for an empty bar: five commas split into six empty slots,
    // the count required below.
    auto having = splitList(stored(disk, Const::KEY_HAVING).empty() ? ",,,,," : stored(disk, Const::KEY_HAVING));
    if (having.size() != 6) return "HAVING has " + std::to_string(having.size()) + " slots";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // State 1 alone means held. An item with state 0 or 2 that is still named in a slot is as
        // much a disagreement as an item with state 1 that is in no slot.
        bool inBar = std::find(having.begin(), having.end(), Const::itemList[i]) != having.end();
        if ((items[i] == 1) != inBar)
            return std::string(Const::itemList[i]) + " has state " + std::to_string(items[i]) +
                   (inBar ? " but is in the bar" : " but is not in the bar");
    }
    return "";
}

// What the game makes of them after a restart, in the game scene.
std::string loadedDisagreement(HeadlessApp& app) {
    // The game scene is loaded explicitly, so the check does not depend on the scene the app opens
    // with.
    if (!app.engine().loadScene("GameScene")) return "the game scene does not load";
    GameMgr* mgr = nullptr;
    for (auto& c : app.engine().scene()->controllers())
        if ((mgr = dynamic_cast<GameMgr*>(c.get()))) break;
    if (!mgr) return "no GameMgr";
    for (auto* key : Const::itemList) {
        int inBar = int(std::count(inside(*mgr).havingArray.begin(), inside(*mgr).havingArray.end(), key));
        if ((inside(*mgr).itemDic[key] == 1) != (inBar > 0))
            return std::string(key) + " has state " + std::to_string(inside(*mgr).itemDic[key]) + " and is in " +
                   std::to_string(inBar) + " slots";
    }
    // The loop above goes from items to slots; this one goes from slots to items, and so also
    // catches slot text that is not one of the keys in itemList.
    for (auto& slot : inside(*mgr).havingArray)
        if (!slot.empty() && inside(*mgr).itemDic[slot] != 1) return "the bar holds " + slot + ", which is not held";
    return "";
}

TEST(CrashPoints, KilledAfterAnyWriteTheItemsAndTheBarAgree) {
    TempFolder dir("mz_crash");
    int rc = 0;
    MemoryStore whole;
    // The uncut run comes first: it shows that the walkthrough passes at all, and its write count
    // sets the range of kill points below.
    const long writes = playUntilKilled(whole, dir, -1, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_GT(writes, 50) << "the walkthrough stores less than it should";
    std::printf("crash points: %ld writes in the walkthrough, a kill after each\n", writes);
    EXPECT_EQ(storedDisagreement(whole), "");

    int failures = 0;
    // n is the number of writes that survive, so 0 is a kill before the first one reaches the
    // store. The state after the last write was checked through `whole`. Five failures end the
    // loop, since each round replays the walkthrough.
    for (long n = 0; n < writes && failures < 5; ++n) {
        // Each round starts from an empty store, otherwise the lists of the previous kill would
        // leak into this one.
        MemoryStore disk;
        const long took = playUntilKilled(disk, dir, n, &rc);
        // The store must hold exactly n writes. A different count would mean the run did not stop
        // at the intended point, and the checks below would describe another crash.
        ASSERT_EQ(took, n);
        // The stored lists are judged before the game is opened again, because starting it on the
        // same store could change them and hide what the kill left.
        const std::string onDisk = storedDisagreement(disk);
        auto app = openStoreBackedApp(disk, dir.path());
        const std::string loaded = loadedDisagreement(*app);
        if (!onDisk.empty() || !loaded.empty()) {
            ++failures;
            ADD_FAILURE() << "killed after write " << n << " of " << writes << ": stored: " << onDisk
                          << "; loaded: " << loaded << "\n  ITEM " << stored(disk, Const::KEY_ITEM) << "\n  HAVING "
                          << stored(disk, Const::KEY_HAVING);
        }
    }
}

}  // namespace
