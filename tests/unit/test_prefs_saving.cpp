// Stored settings as the game uses them: batches kept whole, failed writes kept and retried,
// and the notices the player is given.
#include <gtest/gtest.h>

#include "backends/headless/FaultyStore.h"
#include "platform/Prefs.h"

using namespace mz;

namespace {

struct Fixture {
    // Builds the chain Prefs, FaultyStore, SharedStore, disk. Prefs owns the faulty store, so the
    // raw pointer is taken before the move and is good only as long as prefs lives.
    Fixture() {
        auto f = std::make_unique<FaultyStore>(std::make_unique<SharedStore>(disk));
        faults = f.get();
        prefs = std::make_unique<Prefs>(std::move(f));
    }
    // Declared first and so destroyed last, after the stores built on top of it.
    MemoryStore disk;
    FaultyStore* faults = nullptr;
    std::unique_ptr<Prefs> prefs;
};

TEST(PrefsSaving, ABatchIsOneWriteAndReadsSeeItAtOnce) {
    Fixture f;
    {
        Prefs::Batch outer(*f.prefs);
        f.prefs->setInt("GAME_TIME", 12);
        {
            Prefs::Batch inner(*f.prefs);
            f.prefs->setString("ITEM", "1,0");
            // GETAD was not stored before, so deleting it must leave no trace in the final
            // contents.
            f.prefs->deleteKey("GETAD");
        }
        EXPECT_EQ(f.faults->storedWrites(), 0) << "the inner batch stored on its own";
        EXPECT_EQ(f.prefs->getString("ITEM", ""), "1,0");
        // Asks the disk directly, past Prefs: the new value is visible to readers but not stored
        // yet.
        EXPECT_FALSE(f.disk.get("ITEM"));
        f.prefs->setString("HAVING", "ITEM_KEY,,,,,");
    }
    // Three sets and one delete, spread over two nested batches, count as one write when the outer
    // batch ends.
    EXPECT_EQ(f.faults->storedWrites(), 1);
    EXPECT_EQ(f.disk.all(), (std::map<std::string, PrefValue>{
                                {"GAME_TIME", 12}, {"HAVING", "ITEM_KEY,,,,,"}, {"ITEM", "1,0"}}));
    EXPECT_FALSE(f.prefs->hasUnsaved());
}

TEST(PrefsSaving, DeleteAllInABatchHidesWhatWasStoredBeforeIt) {
    Fixture f;
    f.prefs->setInt("SOUND", 1);
    f.prefs->setString("ITEM", "1,0");
    {
        Prefs::Batch batch(*f.prefs);
        f.prefs->deleteAll();
        EXPECT_FALSE(f.prefs->hasKey("ITEM"));
        EXPECT_TRUE(f.prefs->all().empty());
        // Same value as before the deleteAll. It must still be stored: dropping it as unchanged
        // would lose SOUND once the deletion reaches the disk.
        f.prefs->setInt("SOUND", 1);
        f.prefs->setInt("INIT", 1);
        EXPECT_EQ(f.prefs->all(), (std::map<std::string, PrefValue>{{"INIT", 1}, {"SOUND", 1}}));
    }
    EXPECT_EQ(f.disk.all(), (std::map<std::string, PrefValue>{{"INIT", 1}, {"SOUND", 1}}));
}

TEST(PrefsSaving, AFailedWriteIsKeptToldOnceAndStoredWithTheNextOne) {
    Fixture f;
    f.prefs->setString("ITEM", "0,0");
    f.faults->failWith = SaveProblem::Full;
    f.prefs->setString("ITEM", "1,0");
    // Outside a batch each set tries to store at once, so these two calls make two failed writes
    // but only one notice.
    f.prefs->setInt("GAME_TIME", 3);
    EXPECT_EQ(f.prefs->problem(), SaveProblem::Full);
    EXPECT_EQ(f.prefs->failedWrites(), 2u);
    EXPECT_EQ(f.prefs->takeNotice(), Prefs::Notice::Failed);
    EXPECT_EQ(f.prefs->takeNotice(), Prefs::Notice::None) << "told twice";
    EXPECT_EQ(f.prefs->getString("ITEM", ""), "1,0");
    EXPECT_EQ(f.disk.get("ITEM"), std::optional<PrefValue>(std::string("0,0")));
    EXPECT_TRUE(f.prefs->hasUnsaved());

    f.faults->failWith = SaveProblem::None;
    // Storing SOUND also carries the two values kept from the failed writes, which is why the disk
    // ends up with three entries.
    f.prefs->setInt("SOUND", 1);
    EXPECT_EQ(f.prefs->problem(), SaveProblem::None);
    EXPECT_EQ(f.prefs->takeNotice(), Prefs::Notice::Recovered);
    EXPECT_EQ(f.disk.all(), (std::map<std::string, PrefValue>{{"GAME_TIME", 3}, {"ITEM", "1,0"}, {"SOUND", 1}}));
}

TEST(PrefsSaving, FlushRetriesAndAFailureMendedUntoldIsNotTold) {
    Fixture f;
    f.faults->failWith = SaveProblem::Unavailable;
    f.prefs->setInt("GAME_TIME", 7);
    // The store recovers before takeNotice is called, so the player has heard of no failure and
    // needs no word of a recovery either.
    f.faults->failWith = SaveProblem::None;
    f.prefs->flush();
    EXPECT_EQ(f.disk.get("GAME_TIME"), std::optional<PrefValue>(7));
    EXPECT_EQ(f.prefs->takeNotice(), Prefs::Notice::None);
}

TEST(PrefsSaving, EveryProblemHasItsOwnWords) {
    const std::pair<SaveProblem, const char*> cases[] = {
        {SaveProblem::Full, "空き容量"}, {SaveProblem::NoPermission, "許可"}, {SaveProblem::Unavailable, "保存先"}};
    for (auto& [problem, words] : cases) {
        std::string text = saveNoticeText(Prefs::Notice::Failed, problem);
        EXPECT_NE(text.find("保存できませんでした"), std::string::npos) << text;
        EXPECT_NE(text.find(words), std::string::npos) << text;
    }
    EXPECT_NE(saveNoticeText(Prefs::Notice::Recovered, SaveProblem::None).find("保存できる"), std::string::npos);
    // Without a notice there is no text, even when a problem is passed along.
    EXPECT_EQ(saveNoticeText(Prefs::Notice::None, SaveProblem::Full), "");
}

}  // namespace
