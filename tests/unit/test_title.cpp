// The title scene where a script cannot look: the exact set of stored keys after a new
// game, the icon file, keys without a row, and the fade that takes every tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/HeadlessApp.h"
#include "platform/ButtonPress.h"
#include "title/TitleMgr.h"

namespace fs = std::filesystem;

namespace {

// Gives an empty vector for a file that can't be opened, so two missing files would compare as
// equal. Check that the file exists before comparing its bytes.
std::vector<char> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The app on a data folder of its own, started at the title.
class TitleKit {
public:
    // Fills the options and nothing more. The app is built from them in start(), so setScreen()
    // has to be called before that.
    explicit TitleKit(std::string assets = MZ_TEST_ASSETS) : assets_(std::move(assets)) {
        opt_.headless = true;
        opt_.dataDir = dir_.path();
        opt_.screenW = 640;
        opt_.screenH = 1136;
    }
    // Ends the app while the data folder it was given still exists.
    ~TitleKit() { app_.reset(); }
    void setScreen(int w, int h) { opt_.screenW = w; opt_.screenH = h; }
    // Builds the app and runs one frame. A failed start throws, which ends the test with the app's
    // own message. engine(), prefs() and title() go through app_, so they can't be used before
    // this call.
    void start() {
        app_ = std::make_unique<mz::HeadlessApp>(opt_, assets_);
        std::string err;
        if (!app_->start(err)) throw std::runtime_error(err);
        frames(1);
    }
    // Starts the same app again. The tests fill prefs() first and then call this, so that the
    // title comes up on a saved game.
    void restart() {
        std::string err;
        if (!app_->restart(err)) throw std::runtime_error(err);
        frames(1);
    }
    mz::Engine& engine() { return app_->engine(); }
    mz::Prefs& prefs() { return app_->prefs(); }
    mz::HeadlessApp& app() { return *app_; }
    fs::path dir() const { return dir_.path(); }
    // Searches the current scene's controllers on each call and throws once the scene has no
    // TitleMgr, naming the scene it found instead.
    mz::TitleMgr& title() {
        for (auto& c : engine().scene()->controllers())
            if (auto* t = dynamic_cast<mz::TitleMgr*>(c.get())) return *t;
        throw std::runtime_error("no TitleMgr in " + engine().scene()->name());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(1.0 / 60.0);
    }
    // The added half rounds to the nearest frame: 0.5 s gives int(30.5) = 30 frames, and a product
    // that lands just under a whole number does not lose one.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // Presses the button that would send this key to the title's PushBtn, at the place where it
    // can be hit. False means that no such button can be reached now, so the result also tests
    // what is on screen. No frame runs afterwards; callers wait with seconds() where something has
    // to move.
    bool tap(const std::string& key) {
        auto found = mz::findPressable(engine(), [&](const mz::View& b) {
            auto& bc = *b.button();
            return bc.target == &title() && bc.handler == "PushBtn" && bc.arg.s == key;
        });
        if (!found.button) return false;
        mz::pressAt(engine(), found.at);
        return true;
    }
    std::set<std::string> keys() {
        std::set<std::string> k;
        for (auto& [key, v] : prefs().all()) k.insert(key);
        return k;
    }

private:
    std::string assets_;
    mz::test::TempFolder dir_{"mz_title"};
    mz::Options opt_;
    std::unique_ptr<mz::HeadlessApp> app_;
};

// Every key a saved game and the other scenes can leave behind.
void seedSavedGame(mz::Prefs& p) {
    // INIT at 1 is what makes NEWGAME ask first. With 0 the story opens without a YES.
    p.setInt("INIT", 1);
    p.setString("ITEM", "2,1,1,0,0,0,0,0,0,0,0,0,0,0");
    p.setString("HAVING", "ITEM_OCHA_SET,,,,,");
    p.setString("FLG", "1,0,0,0,0,0,0,0,0,0,0,0,0");
    p.setString("HINT", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    p.setInt("HINT_MODE", 0);
    p.setInt("SCENE_STATUS", 2);
    p.setInt("GAME_TIME", 777);
    p.setInt("GETAD", 1);
    p.setInt("MOVE", 1);
    p.setString("DATA_SHOUJI", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // A key outside the game's own list: clearing known names one by one would leave it behind and
    // fail the new game test.
    p.setString("SOMETHING_ELSE", "left by an older version");
}

TEST(titleScene, NewGameLeavesExactlySoundInitAndGameTime) {
    struct Case { const char* name; int sound; bool storeSound; };
    // The seeded save has no SOUND, so the first case expects the new game to store a 0 by itself,
    // while the others expect the player's choice to survive.
    const Case cases[] = {{"sound never set", 0, false}, {"sound on", 0, true}, {"sound off", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TitleKit kit;
        kit.start();
        seedSavedGame(kit.prefs());
        if (c.storeSound) kit.prefs().setInt("SOUND", c.sound);
        kit.restart();
        ASSERT_TRUE(kit.tap("NEWGAME"));
        ASSERT_TRUE(kit.tap("YES"));
        kit.seconds(0.5);
        ASSERT_TRUE(kit.tap("S_START"));
        // Compares the whole set, so a key too many fails as surely as a missing one.
        EXPECT_EQ(kit.keys(), (std::set<std::string>{"GAME_TIME", "INIT", "SOUND"}));
        // The default of -1 is no value the game stores here, so a missing key can't pass for a 0.
        EXPECT_EQ(kit.prefs().getInt("SOUND", -1), c.sound);
        EXPECT_EQ(kit.prefs().getInt("INIT", -1), 1);
        EXPECT_EQ(kit.prefs().getInt("GAME_TIME", -1), 0);
    }
}

TEST(titleScene, ContinueDeletesNothing) {
    TitleKit kit;
    kit.start();
    seedSavedGame(kit.prefs());
    kit.restart();
    // Taken after the restart, so that whatever the start itself stores is not blamed on the tap.
    auto before = kit.prefs().all();
    ASSERT_TRUE(kit.tap("LOADGAME"));
    EXPECT_EQ(kit.prefs().all(), before);
}

TEST(titleScene, IconIsCopiedOnceIntoTheDataFolder) {
    TitleKit kit;
    kit.start();
    fs::path copy = kit.dir() / "icon.png";
    // The mark is already set after the single frame that start() runs; the file is looked for a
    // few frames later.
    EXPECT_EQ(kit.prefs().getInt("MOVE", 0), 1);
    kit.frames(3);
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(readBytes(copy), readBytes(fs::path(MZ_TEST_ASSETS) / "icon.png"));

    // Marked as done: the next start does not copy again.
    fs::remove(copy);
    // The mark in MOVE outlives the restart, so the deleted copy must stay away.
    kit.restart();
    kit.frames(3);
    EXPECT_FALSE(fs::exists(copy));

    // A new game clears the mark, so the start after it copies again.
    kit.prefs().setInt("INIT", 0);
    // INIT was just set to 0, so no question comes up and S_START can be tapped straight after
    // NEWGAME.
    ASSERT_TRUE(kit.tap("NEWGAME"));
    ASSERT_TRUE(kit.tap("S_START"));
    kit.seconds(1.1);
    kit.restart();
    kit.frames(3);
    EXPECT_TRUE(fs::exists(copy));
}

TEST(titleScene, MissingIconWritesNothingAndIsNotRetried) {
    // An asset folder like the real one, without the icon.
    mz::test::TempFolder assets("mz_title_assets");
    // Links the three folders but not icon.png, so the scene loads as usual and the icon alone is
    // missing.
    for (const char* sub : {"scenes", "images", "sounds"})
        fs::create_directory_symlink(fs::path(MZ_TEST_ASSETS) / sub, fs::path(assets.path()) / sub);
    TitleKit kit(assets.path());
    kit.start();
    kit.frames(5);
    EXPECT_FALSE(fs::exists(kit.dir() / "icon.png"));
    // The mark is set although nothing was copied; that is what keeps later starts from trying
    // again.
    EXPECT_EQ(kit.prefs().getInt("MOVE", 0), 1);
    EXPECT_EQ(kit.engine().scene()->name(), "TitleScene");
    EXPECT_TRUE(kit.tap("NEWGAME"));
}

TEST(titleScene, EscapeAnswersNoToTheNewGameQuestionAndNothingElse) {
    TitleKit kit;
    kit.start();
    seedSavedGame(kit.prefs());
    kit.restart();
    auto& t = kit.title();
    // The result tells whether anything took the command.
    EXPECT_FALSE(kit.engine().command({mz::CommandKind::Escape})) << "no question open";
    ASSERT_TRUE(kit.tap("NEWGAME"));
    ASSERT_TRUE(t.layerConfirm->activeInHierarchy());
    auto before = kit.prefs().all();
    EXPECT_TRUE(kit.engine().command({mz::CommandKind::Escape}));
    EXPECT_FALSE(t.layerConfirm->activeInHierarchy());
    EXPECT_TRUE(t.layerInit->activeInHierarchy());
    // Time for a delayed start of the story to show itself, had Escape begun one.
    kit.seconds(2);
    EXPECT_EQ(t.status, 0) << "no new game";
    EXPECT_EQ(kit.prefs().all(), before);
}

TEST(titleScene, KeyWithoutARowOnlyClicks) {
    // Empty, wrong case, unknown, and a real key with a space behind it: keys have to match
    // exactly.
    for (const char* key : {"", "newgame", "TITLE", "S_NEXT "}) {
        SCOPED_TRACE(key);
        TitleKit kit;
        kit.start();
        kit.prefs().setInt("INIT", 1);
        auto prefsBefore = kit.prefs().all();
        auto& t = kit.title();
        // Drops the sounds of the start, so that the log below holds the click alone.
        kit.app().audio().clearLog();
        // Called directly, because tap() needs a button that carries the key.
        t.PushBtn(key);
        kit.seconds(2);
        EXPECT_EQ(kit.app().audio().log(), std::vector<std::string>{"play TITLE_CLICK"});
        EXPECT_EQ(t.status, 0);
        EXPECT_TRUE(t.layerInit->activeInHierarchy());
        EXPECT_FALSE(t.layerConfirm->activeInHierarchy());
        EXPECT_FALSE(t.layerStory->activeInHierarchy());
        EXPECT_FALSE(t.fadeImg->activeInHierarchy());
        EXPECT_TRUE(kit.app().url().opened().empty());
        EXPECT_EQ(kit.prefs().all(), prefsBefore);
    }
}

TEST(titleScene, OtherGamesOpensTheOtherAppsStorePage) {
    TitleKit kit;
    kit.start();
    ASSERT_TRUE(kit.tap("PRE"));
    ASSERT_TRUE(kit.tap("PRIVACY"));
    const std::string other = std::string("market://details?id=") + MZ_OTHER_APP_ID;
    // Were both ids the same, the check below could not tell which app's page was opened.
    ASSERT_NE(other, std::string("market://details?id=") + MZ_APP_ID);
    EXPECT_EQ(kit.app().url().opened(), (std::vector<std::string>{other, MZ_PRIVACY_URL}));
}

TEST(titleScene, NextBeforeTheStoryHasATapTargetDoesNothing) {
    TitleKit kit;
    kit.start();
    auto& t = kit.title();
    // Pressed before the story is open; the press must not be remembered and skip a step later.
    t.PushBtn("S_NEXT");
    ASSERT_TRUE(kit.tap("NEWGAME"));
    kit.seconds(5);
    t.PushBtn("S_NEXT");  // status is still 0 while the exterior builds up
    kit.seconds(6);
    // Eleven seconds in, the story has reached its first step by itself. Had an early S_NEXT
    // counted, the room would be showing instead of the exterior.
    EXPECT_EQ(t.status, 1);
    EXPECT_TRUE(t.sGaikanImg->activeInHierarchy());
    EXPECT_FALSE(t.sRoomImg->activeInHierarchy());
}

// On every screen shape the menu can be used and the fade covers the whole screen.
TEST(titleScene, MenuIsReachableAndFadeCoversEveryShape) {
    struct Shape { int w, h; };
    for (Shape s : {Shape{640, 1136}, Shape{1080, 2400}, Shape{1536, 2048}, Shape{750, 1334}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        TitleKit kit;
        kit.setScreen(s.w, s.h);
        kit.start();
        kit.prefs().setInt("INIT", 1);
        // The order matters: with INIT at 1, NEWGAME opens the question and NO closes it, which
        // leaves the menu free for the next NEWGAME.
        for (const char* key : {"PRE", "PRIVACY", "NEWGAME", "NO"}) EXPECT_TRUE(kit.tap(key)) << key;
        ASSERT_TRUE(kit.tap("NEWGAME"));
        ASSERT_TRUE(kit.tap("YES"));
        kit.seconds(1);
        ASSERT_TRUE(kit.tap("S_START"));
        mz::View* fade = kit.title().fadeImg;
        mz::Vec2 c = kit.engine().canvasSize();
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                // Eleven points a side, from 0.01 to 0.01 + 0.098 * 10 = 0.99 of the canvas. On a
                // width of 640 they run from 6.4 to 633.6, close to the edges without touching
                // them.
                mz::Vec2 p{c.x * (0.01f + 0.098f * float(i)), c.y * (0.01f + 0.098f * float(j))};
                EXPECT_EQ(mz::hitTest(kit.engine().scene()->root(), p), fade) << p.x << "," << p.y;
            }
    }
}

}  // namespace
