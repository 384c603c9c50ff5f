// One game per data folder: a second one is refused before it reads the settings.
#include "app/DataFolderLock.h"
#include "app/HeadlessApp.h"
#include "app/SettingsStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using mz::DataFolderLock;

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    mz::test::TempFolder tmp("mz_lock");
    const std::string dir = tmp.path() + "/data";  // made by the lock
    DataFolderLock::Outcome outcome;
    std::string error;
    auto first = DataFolderLock::acquire(dir, outcome, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Held);

    // Both holders live in the same process, so the lock has to refuse a second holder there too,
    // not just one from another process.
    auto second = DataFolderLock::acquire(dir, outcome, error);
    EXPECT_FALSE(second);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::InUse);
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    // The message has to name the folder, so that the player can tell which one is taken.
    EXPECT_NE(error.find(dir), std::string::npos) << error;

    // Destroying the handle is what releases the lock. The folder now exists, so the third attempt
    // also covers acquiring one that was already made.
    first.reset();
    auto third = DataFolderLock::acquire(dir, outcome, error);
    EXPECT_TRUE(third) << error;
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Held);
}

TEST(DataFolderLock, ASecondGameOnTheFolderDoesNotStartAndTheFirstPlaysOn) {
    // With settings in memory, two games share nothing on disk and there is no conflict to test.
    if (!mz::settingsOnDisk()) GTEST_SKIP() << "this build keeps the settings in memory";
    mz::test::TempFolder tmp("mz_lock_app");
    mz::Options opt;
    opt.headless = true;
    opt.dataDir = tmp.path();
    std::string error;
    mz::HeadlessApp first(opt, MZ_TEST_ASSETS);
    ASSERT_TRUE(first.start(error)) << error;
    // This value is the progress looked for after the restart below.
    first.prefs().setInt("INIT", 1);

    mz::HeadlessApp second(opt, MZ_TEST_ASSETS);
    EXPECT_FALSE(second.start(error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;

    // The lock stays with the first game over a restart, and its progress with it.
    ASSERT_TRUE(first.restart(error)) << error;
    EXPECT_EQ(first.prefs().getInt("INIT", 0), 1);
    // A third game tried after the restart shows that restarting did not let go of the folder, not
    // even once its settings were read again.
    mz::HeadlessApp third(opt, MZ_TEST_ASSETS);
    EXPECT_FALSE(third.start(error));
}
