// The ending scene, loaded straight from its real scene file: the clear time, the two parts
// with one NEXT per step, the share window, sharing, the interstitial and the way back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/HeadlessApp.h"
#include "ending/EndingMgr.h"
#include "platform/ButtonPress.h"
#include "title/TitleMgr.h"

namespace fs = std::filesystem;
using mz::EndingMgr;

namespace {

// Tolerance for values at the end of a fade or a scaling, where float steps may stop just short of
// the target.
constexpr float kEps = 1e-3f;

// Drives the ending scene by frames and button presses. One of the start methods must run first,
// since the app does not exist before that and nearly every other method reaches through it. Time
// passes only through frames of 1/60 s, so waits cost no real time and results repeat.
class EndingKit {
public:
    EndingKit() {
        opt_.headless = true;
        opt_.dataDir = dir_.path();
        opt_.scene = "EndingScene";
        opt_.screenW = 640;
        opt_.screenH = 1136;
    }
    // The app goes before the folder its settings live in.
    ~EndingKit() { app_.reset(); }
    // `seed` writes stored settings as the game scene left them, before the ending starts.
    void start(const std::function<void(mz::Prefs&)>& seed = {}) {
        app_ = std::make_unique<mz::HeadlessApp>(opt_, MZ_TEST_ASSETS);
        std::string err;
        if (!app_->start(err)) throw std::runtime_error(err);
        // The seed runs after the app has opened its settings but before the first frame. The
        // tests rely on that gap: EndingMgr picks up the clear time in that frame, so a value
        // written later would come too late.
        if (seed) seed(app_->prefs());
        frames(1);
    }
    void startWithTime(int seconds) {
        start([seconds](mz::Prefs& p) { p.setInt("GAME_TIME", seconds); });
    }
    mz::HeadlessApp& app() { return *app_; }
    mz::Engine& engine() { return app_->engine(); }
    mz::Prefs& prefs() { return app_->prefs(); }
    fs::path dir() const { return dir_.path(); }
    std::string sceneName() { return engine().scene()->name(); }
    // The controller is looked up in the current scene on each call. A reference kept by a test is
    // good only while the ending scene is loaded, and after the change to the title this throws.
    EndingMgr& mgr() {
        for (auto& c : engine().scene()->controllers())
            if (auto* e = dynamic_cast<EndingMgr*>(c.get())) return *e;
        throw std::runtime_error("no EndingMgr in " + sceneName());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(1.0 / 60.0);
    }
    // Rounds to whole frames, so 0.6 s is 36 frames and 1.05 s is 63, whatever the floating-point
    // product falls just short of.
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    double now() { return engine().time(); }
    // Advances to the first frame at or after simulated time t.
    void until(double t) {
        while (engine().time() < t - 1e-9) frames(1);
    }
    // Presses, as a player would, the shown button that passes `key` to pushBtn.
    bool tap(const std::string& key) {
        // The target is compared as well as the key, so a button of another controller that passes
        // the same text does not match.
        return press([&](const mz::View& b) {
            auto& bc = *b.button();
            return bc.target == &mgr() && bc.handler == "pushBtn" && bc.arg.s == key;
        });
    }
    bool tapReviewManager() {
        return press([](const mz::View& b) {
            auto& bc = *b.button();
            // The target is tested first, so a button wired to nothing is passed over instead of
            // being asked for its class name.
            return bc.target && bc.target->className() == "ReviewManager" && bc.handler == "Request";
        });
    }
    // Advances until the NEXT button shows; the simulated seconds it took, or -1.
    double waitForNext(double limit = 12) {
        // The button is checked before a frame is run, so one that already shows gives 0. With the
        // default limit of 12 s the last check comes after 720 frames.
        for (int f = 0; f <= int(limit * 60); ++f) {
            if (mgr().animeBtn->activeInHierarchy()) return f / 60.0;
            frames(1);
        }
        return -1;
    }
    // From the start to the given status, one NEXT per step.
    void reachStatus(int target) {
        // The first wait covers the opening, which raises the status from 0 to 1 without a press.
        // The method returns void because the ASSERT macros require it.
        ASSERT_GE(waitForNext(), 0);
        // From status 1 to target 3 this presses NEXT twice, waiting after each press until the
        // button is back. A status already at the target needs no press.
        while (mgr().status < target) {
            ASSERT_TRUE(tap("NEXT")) << "at status " << mgr().status;
            ASSERT_GE(waitForNext(), 0) << "after status " << mgr().status;
        }
        ASSERT_EQ(mgr().status, target);
    }
    void reachLastLayer() {
        reachStatus(14);
        ASSERT_TRUE(tap("NEXT"));
        // After status 14 the NEXT button does not come back, so waitForNext would run into its
        // limit. A fixed 0.6 s is enough for the window to reach full size and show its close
        // button.
        seconds(0.6);
    }
    // The last screen with the share window closed, so its buttons can be pressed.
    void reachClosingButtons() {
        reachLastLayer();
        ASSERT_TRUE(tap("SNS_CLOSE"));
    }
    const std::vector<std::string>& sounds() { return app_->audio().log(); }
    // Entries are compared whole, with their verb: "play END1_TORI" and "stop END1_TORI" are
    // counted apart.
    int count(const std::string& sound) {
        int n = 0;
        for (auto& s : sounds()) n += s == sound;
        return n;
    }

private:
    // Gives false when no matching button can be pressed at the moment. Tests use that result to
    // prove that a button is hidden, not just to find one.
    bool press(const std::function<bool(const mz::View&)>& match) {
        auto found = mz::findPressable(engine(), match);
        if (!found.button) return false;
        mz::pressAt(engine(), found.at);
        return true;
    }
    mz::test::TempFolder dir_{"mz_ending"};
    mz::Options opt_;
    std::unique_ptr<mz::HeadlessApp> app_;
};

float alpha(const mz::View* v) { return v->color().a; }

// The expected share text. With an empty time it starts directly with "で".
std::string shareTextFor(const std::string& time) {
    return time + "で脱出成功！無料脱出ゲームアプリ「ミズナギ」" + MZ_SHARE_URL + " #脱出ゲーム";
}

}  // namespace

TEST(endingClearTime, TextLeavesOutZeroParts) {
    struct Case { int seconds; const char* text; };
    const Case cases[] = {
        {3725, "1時間2分5秒"}, {3600, "1時間"}, {600, "10分"}, {59, "59秒"}, {0, ""},
        {60, "1分"}, {9000, "2時間30分"}, {3601, "1時間1秒"}, {90061, "25時間1分1秒"}, {-40, ""},
    };
    // 3725 is 1 × 3600 + 2 × 60 + 5. Hours do not roll over into days: 90061 leaves 61 after 25
    // hours, hence 1 minute and 1 second. Zero and negative times give empty text.
    for (const Case& c : cases) EXPECT_EQ(EndingMgr::clearTimeText(c.seconds), c.text) << c.seconds;
}

TEST(endingClearTime, StoredTimeReachesTheShareButtonAndTheWindow) {
    struct Case { const char* name; std::function<void(mz::Prefs&)> seed; const char* time; };
    const Case cases[] = {
        {"one hour two minutes five seconds", [](mz::Prefs& p) { p.setInt("GAME_TIME", 3725); }, "1時間2分5秒"},
        {"nothing stored", [](mz::Prefs&) {}, ""},
        {"zero", [](mz::Prefs& p) { p.setInt("GAME_TIME", 0); }, ""},
        {"stored as text", [](mz::Prefs& p) { p.setString("GAME_TIME", "3725"); }, ""},
        {"the longest time the clock keeps", [](mz::Prefs& p) { p.setInt("GAME_TIME", 2147483647); },
         "596523時間14分7秒"},
    };
    // A new kit for each case, because the time is taken over once, when the scene starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndingKit kit;
        kit.start(c.seed);
        auto& m = kit.mgr();
        // Time stored as text counts as no time, even if it reads as a number. The largest int
        // gives 596523 hours, which leaves 847 seconds, or 14 minutes and 7 seconds.
        EXPECT_EQ(m.clearTimeStr, c.time);
        EXPECT_EQ(m.tweetBtnText->textString(), std::string("脱出まで") + c.time);
        // The colour markup and the words around the time stay even when the time itself is empty.
        EXPECT_EQ(m.snsTimeText->textString(), std::string("<color=#FF6F00>") + c.time + "</color>でした");
    }
}

TEST(endingFirstPart, LinesDoorLightAndPhotoKeepTheirTimes) {
    EndingKit kit;
    kit.startWithTime(100);
    auto& m = kit.mgr();
    // Everything of the later parts starts hidden.
    EXPECT_FALSE(m.animeBtn->activeInHierarchy());
    EXPECT_FALSE(m.LastLayer->activeInHierarchy());
    EXPECT_FALSE(m.snsWindowObj->activeInHierarchy());
    // The window waits at half size while hidden, ready for the growth that the last NEXT starts.
    EXPECT_FLOAT_EQ(m.snsWindowImg->scale().x, 0.5f);
    EXPECT_FLOAT_EQ(m.snsWindowImg->scale().y, 0.5f);
    for (const mz::View* v : {m.fTexts[0], m.fTexts[1], m.fTexts[2], m.fPhotoImg, m.sFemaleImg, m.sMaleImg,
                              m.sCenterText, m.sMyText, m.sFemaleText, m.sMaleText})
        EXPECT_EQ(alpha(v), 0) << v->name();

    // Lines in at 1, 3 and 5 s (1 s each); NEXT at 7 s.
    const double t0 = kit.now();
    // Checks sit about 0.1 s to either side of a planned moment, which leaves room for frame
    // rounding. At 2.1 s the first line, fading in from 1 to 2 s, is complete and the second has
    // not begun.
    kit.until(t0 + 2.1);
    EXPECT_NEAR(alpha(m.fTexts[0]), 1, kEps);
    EXPECT_EQ(alpha(m.fTexts[1]), 0);
    kit.until(t0 + 6.9);
    EXPECT_EQ(m.status, 0);
    EXPECT_FALSE(m.animeBtn->activeInHierarchy());
    EXPECT_NEAR(alpha(m.fTexts[2]), 1, kEps);
    kit.until(t0 + 7.1);
    EXPECT_EQ(m.status, 1);
    ASSERT_TRUE(kit.tap("NEXT"));
    // The button has to go with the press itself, not when the step it started ends.
    EXPECT_FALSE(m.animeBtn->activeInHierarchy());

    // Lines out; the door narrows from 500 to 0 between 2 and 3.5 s, always 700 high.
    const double t1 = kit.now();
    kit.until(t1 + 1.9);
    for (const mz::View* t : m.fTexts) EXPECT_EQ(alpha(t), 0);
    EXPECT_EQ(m.rtFBlackImg->size().x, 500);
    // Halfway through the closing the width only has to lie strictly between its ends, so the test
    // does not fix the easing curve.
    kit.until(t1 + 2.75);
    float w = m.rtFBlackImg->size().x;
    EXPECT_GT(w, 0);
    EXPECT_LT(w, 500);
    EXPECT_FLOAT_EQ(m.rtFBlackImg->size().y, 700);
    kit.until(t1 + 3.6);
    EXPECT_EQ(m.rtFBlackImg->size().x, 0);
    EXPECT_FLOAT_EQ(m.rtFBlackImg->size().y, 700);

    // The light grows to three times between 5 and 7 s; then birds, light out, photo in.
    kit.until(t1 + 4.9);
    EXPECT_FLOAT_EQ(m.fWhiteImg->scale().x, 1);
    EXPECT_EQ(kit.count("play END1_TORI"), 0);
    kit.until(t1 + 7.1);
    EXPECT_NEAR(m.fWhiteImg->scale().x, 3, kEps);
    EXPECT_NEAR(m.fWhiteImg->scale().y, 3, kEps);
    EXPECT_EQ(kit.count("play END1_TORI"), 1);
    kit.until(t1 + 9.4);
    // The status stays at 1 through the whole sequence and changes only when the photo is in,
    // between 9.4 and 9.6 s. NEXT returns together with that change.
    EXPECT_EQ(m.status, 1);
    EXPECT_FALSE(m.animeBtn->activeInHierarchy());
    kit.until(t1 + 9.6);
    EXPECT_EQ(m.status, 2);
    EXPECT_TRUE(m.animeBtn->activeInHierarchy());
    EXPECT_EQ(alpha(m.fWhiteImg), 0);
    EXPECT_NEAR(alpha(m.fPhotoImg), 1, kEps);
}

TEST(endingDialogue, EachStepShowsOneLineInOrderWithOneNextPress) {
    EndingKit kit;
    kit.startWithTime(100);
    auto& m = kit.mgr();
    kit.reachStatus(2);
    // These two lines come from the scene file, not from endingMess, so they are read before the
    // dialogue runs. They take places 3 and 8 of the expected order, which are steps 5 and 10.
    const std::string woman = m.sFemaleText->textString(), man = m.sMaleText->textString();
    ASSERT_FALSE(woman.empty());
    ASSERT_FALSE(man.empty());
    const std::vector<std::string> expected = {
        EndingMgr::endingMess[0], EndingMgr::endingMess[1], EndingMgr::endingMess[2], woman,
        EndingMgr::endingMess[4], EndingMgr::endingMess[5], EndingMgr::endingMess[6], EndingMgr::endingMess[7],
        man, EndingMgr::endingMess[9], EndingMgr::endingMess[10], EndingMgr::endingMess[11]};
    const std::vector<mz::View*> texts = {m.sCenterText, m.sMyText, m.sFemaleText, m.sMaleText};

    std::vector<std::string> seen;
    // Step k starts at status k and ends at k + 1, so the twelve steps lead from status 2 to 14.
    for (int k = 2; k <= 13; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        kit.app().audio().clearLog();
        ASSERT_TRUE(kit.tap("NEXT"));
        // The button is gone until the step is over: a second press cannot land.
        EXPECT_FALSE(kit.tap("NEXT"));
        // The birds that began in the first part are stopped by the first dialogue step and by no
        // later one.
        EXPECT_EQ(kit.count("stop END1_TORI"), k == 2 ? 1 : 0);
        ASSERT_GE(kit.waitForNext(), 0);
        EXPECT_EQ(m.status, k + 1);
        kit.seconds(0.5);  // nothing is still fading
        std::vector<std::string> full;
        for (const mz::View* t : texts) {
            // Each text must be either fully shown or fully hidden. A fade still under way, or one
            // left unfinished by an earlier step, fails here.
            if (alpha(t) > 1 - kEps) full.push_back(t->textString());
            else EXPECT_LT(alpha(t), kEps) << t->name() << " half shown";
        }
        ASSERT_EQ(full.size(), 1u);
        seen.push_back(full[0]);
        // The woman's picture stays for two steps, 4 and 5, because a line from endingMess comes
        // before her own. The man's shows for step 10 alone.
        EXPECT_NEAR(alpha(m.sFemaleImg), (k == 4 || k == 5) ? 1 : 0, kEps);
        EXPECT_NEAR(alpha(m.sMaleImg), k == 10 ? 1 : 0, kEps);
    }
    EXPECT_EQ(seen, expected);
    // The guests speak in their own colours; the hero and the narration in black.
    EXPECT_EQ(m.sMyText->color(), (mz::Color{0, 0, 0, 0}));
    // The last line is still on screen in the centre text, hence alpha 1 here and 0 for the hero's
    // text above.
    EXPECT_EQ(m.sCenterText->color(), (mz::Color{0, 0, 0, 1}));
    // Both guests' texts are hidden by now, so equality with clFa and clMa means that those
    // colours hold the transparent state.
    EXPECT_EQ(m.sFemaleText->color(), m.clFa);
    EXPECT_EQ(m.sMaleText->color(), m.clMa);
    EXPECT_EQ(m.fBgImg->color(), (mz::Color{1, 1, 1, 1}));
}

TEST(endingDialogue, NextThatArrivesWhileAStepRunsStartsNothing) {
    EndingKit kit;
    kit.startWithTime(100);
    auto& m = kit.mgr();
    // Status 0: the button is hidden; a stray call must not run a dialogue step.
    kit.seconds(0.5);
    // The handler is called directly, as a tap cannot reach the hidden button. Only the handler's
    // own check can refuse it.
    m.pushBtn("NEXT");
    kit.seconds(1.0);
    EXPECT_EQ(m.status, 0);
    EXPECT_EQ(m.sCenterText->textString(), "");
    // The stray call must not have broken the opening either: it still runs to its end and raises
    // the status to 1.
    ASSERT_GE(kit.waitForNext(), 0);
    EXPECT_EQ(m.status, 1);

    // During a step: no second step on top of it.
    kit.reachStatus(3);
    ASSERT_TRUE(kit.tap("NEXT"));
    kit.seconds(0.2);
    m.pushBtn("NEXT");
    ASSERT_GE(kit.waitForNext(), 0);
    // A second step started by the stray call would need time to show itself. The extra wait would
    // let it raise the status to 5.
    kit.seconds(3.0);
    EXPECT_EQ(m.status, 4);
    EXPECT_TRUE(m.animeBtn->activeInHierarchy());
}

TEST(endingShareWindow, LastNextGrowsTheWindowFromHalfSizeAndEndsTheSteps) {
    EndingKit kit;
    kit.startWithTime(3725);
    auto& m = kit.mgr();
    kit.reachStatus(14);
    const std::string last = m.sCenterText->textString();
    kit.app().audio().clearLog();
    ASSERT_TRUE(kit.tap("NEXT"));
    // The list is compared whole, so the order counts and no further sound is allowed: first the
    // click, then the closing music.
    EXPECT_EQ(kit.sounds(), (std::vector<std::string>{"play END1_CLICK", "play END1_LAST"}));
    EXPECT_FALSE(m.animeBtn->activeInHierarchy());
    EXPECT_TRUE(m.LastLayer->activeInHierarchy());
    EXPECT_TRUE(m.snsWindowObj->activeInHierarchy());
    EXPECT_FALSE(m.snsWindowCloseBtn->activeInHierarchy());
    EXPECT_FLOAT_EQ(m.snsWindowImg->scale().x, 0.5f);

    kit.seconds(0.25);
    EXPECT_GT(m.snsWindowImg->scale().x, 0.5f);
    // The close button must stay away while the window grows and appear only at full size, here by
    // 0.55 s after the press.
    EXPECT_FALSE(m.snsWindowCloseBtn->activeInHierarchy());
    kit.seconds(0.3);
    EXPECT_NEAR(m.snsWindowImg->scale().x, 1, 1e-4);
    EXPECT_NEAR(m.snsWindowImg->scale().y, 1, 1e-4);
    EXPECT_TRUE(m.snsWindowCloseBtn->activeInHierarchy());

    // A long wait shows that the steps have ended: the status stays at 14, the last line remains
    // and NEXT does not return.
    kit.seconds(10);
    EXPECT_EQ(m.status, 14);
    EXPECT_FALSE(m.animeBtn->activeInHierarchy());
    EXPECT_EQ(m.sCenterText->textString(), last);
    EXPECT_EQ(kit.count("play END1_CLICK"), 1);
}

TEST(endingShareWindow, EscapeClosesItAsItsCloseButtonDoes) {
    EndingKit kit;
    kit.startWithTime(3725);
    auto& m = kit.mgr();
    // The result tells whether the key was used. With no window open it has to be false, so that
    // Escape stays free for whatever else handles it.
    EXPECT_FALSE(kit.engine().command({mz::CommandKind::Escape})) << "no window yet";
    kit.reachLastLayer();
    ASSERT_TRUE(m.snsWindowObj->activeInHierarchy());
    EXPECT_TRUE(kit.engine().command({mz::CommandKind::Escape}));
    EXPECT_FALSE(m.snsWindowObj->activeInHierarchy());
    EXPECT_TRUE(m.LastLayer->activeInHierarchy());
    // The first press closed the window, so a second one finds nothing to close and is not used
    // up.
    EXPECT_FALSE(kit.engine().command({mz::CommandKind::Escape}));
}

TEST(endingShareWindow, CloseHidesOnlyTheWindowAndSharingStillWorks) {
    EndingKit kit;
    kit.startWithTime(3725);
    auto& m = kit.mgr();
    kit.reachLastLayer();
    // Two different buttons share the result: SNS_TWEET inside the window, and TWEET on the last
    // layer beneath it.
    ASSERT_TRUE(kit.tap("SNS_TWEET"));
    ASSERT_TRUE(kit.tap("SNS_CLOSE"));
    EXPECT_FALSE(m.snsWindowObj->activeInHierarchy());
    EXPECT_TRUE(m.LastLayer->activeInHierarchy());
    // A hidden window must take its buttons with it. This refused tap also adds no share call, so
    // exactly two are expected below.
    EXPECT_FALSE(kit.tap("SNS_TWEET"));
    ASSERT_TRUE(kit.tap("TWEET"));
    kit.frames(2);
    auto& calls = kit.app().share().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, calls[1].text);
    EXPECT_EQ(calls[1].text, shareTextFor("1時間2分5秒"));
}

TEST(endingShare, TextAndIconPathReachTheShareSheetOneFrameLater) {
    struct Case { int seconds; const char* time; };
    for (const Case& c : {Case{3725, "1時間2分5秒"}, Case{0, ""}}) {
        SCOPED_TRACE(c.seconds);
        EndingKit kit;
        kit.startWithTime(c.seconds);
        kit.reachClosingButtons();
        ASSERT_TRUE(kit.tap("TWEET"));
        // The press alone must not share anything yet; the call arrives with the next frame.
        EXPECT_TRUE(kit.app().share().calls().empty());
        kit.frames(1);
        auto& calls = kit.app().share().calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, shareTextFor(c.time));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // For the empty time that prefix is just "で脱出成功！".
        EXPECT_EQ(calls[0].text.rfind(std::string(c.time) + "で脱出成功！", 0), 0u);
        EXPECT_EQ(calls[0].url, "");
        // The picture is expected in the data folder of this run, not in the asset folder.
        EXPECT_EQ(fs::path(calls[0].image), kit.dir() / "icon.png");
    }
}

TEST(endingStorePages, ReviewOtherAppAndRatingOpenTheirAddresses) {
    EndingKit kit;
    kit.startWithTime(100);
    kit.reachLastLayer();
    ASSERT_TRUE(kit.tapReviewManager());  // the rating button of the share window
    ASSERT_TRUE(kit.tap("SNS_CLOSE"));
    ASSERT_TRUE(kit.tap("REVIEW"));
    ASSERT_TRUE(kit.tap("APP1"));
    const std::string self = std::string("market://details?id=") + MZ_APP_ID;
    const std::string other = std::string("market://details?id=") + MZ_OTHER_APP_ID;
    // If both ids were equal, the list below could not tell the game's own page from the other
    // one.
    EXPECT_NE(self, other);
    // The order follows the presses: the rating button and REVIEW open the game's own page, APP1
    // the other app's.
    EXPECT_EQ(kit.app().url().opened(), (std::vector<std::string>{self, self, other}));
}

TEST(endingInterstitial, ShownOnlyWhenLoadedAndReplacedAfterEachClose) {
    EndingKit kit;
    kit.startWithTime(100);
    auto& m = kit.mgr();
    auto& ads = kit.app().ads();
    m.pushBtn("CM_END");  // the closing buttons, without the whole story first

    // Still loading: nothing.
    ASSERT_TRUE(kit.tap("INT"));
    // The button accepts the press although the ad is not ready. Only the count tells whether
    // something was shown.
    EXPECT_EQ(ads.interstitialsShown, 0);
    kit.seconds(0.6);
    ASSERT_TRUE(kit.tap("INT"));
    EXPECT_EQ(ads.interstitialsShown, 1);

    // Closed after 1 s: the next one is requested at once and not loaded yet.
    kit.seconds(1.05);
    EXPECT_FALSE(m.is_close_interstitial);
    // The closed ad has been replaced, not kept beside the new one, so a single item is left.
    EXPECT_EQ(ads.items.size(), 1u);
    ASSERT_TRUE(kit.tap("INT"));
    EXPECT_EQ(ads.interstitialsShown, 1);
    kit.seconds(0.6);
    ASSERT_TRUE(kit.tap("INT"));
    EXPECT_EQ(ads.interstitialsShown, 2);
    // One more round of closing and loading, to show that the replacement goes on after the second
    // ad and is not a single spare.
    kit.seconds(1.05);
    kit.seconds(0.6);
    ASSERT_TRUE(kit.tap("INT"));
    EXPECT_EQ(ads.interstitialsShown, 3);
}

TEST(endingInterstitial, FailedLoadIsNotRetried) {
    EndingKit kit;
    kit.start([&kit](mz::Prefs& p) {
        p.setInt("GAME_TIME", 100);
        // The failure is set inside the seed because the app exists by then and the first frame,
        // in which the scene starts, is still to come. Set after start() returned, it could miss
        // the first request.
        kit.app().ads().fill = mz::HeadlessAds::Fill::Fail;
    });
    auto& m = kit.mgr();
    m.pushBtn("CM_END");
    kit.seconds(3);
    // From here a new request would succeed, so an ad shown below could come only from a retry.
    // The single item left is the failed one.
    kit.app().ads().fill = mz::HeadlessAds::Fill::Ok;
    kit.seconds(3);
    ASSERT_TRUE(kit.tap("INT"));
    EXPECT_EQ(kit.app().ads().interstitialsShown, 0);
    EXPECT_EQ(kit.app().ads().items.size(), 1u);
}

TEST(endingTitle, BackToTheTitleKeepsTheSavedGame) {
    EndingKit kit;
    kit.start([](mz::Prefs& p) {
        p.setInt("INIT", 1);
        p.setInt("SOUND", 0);
        p.setString("ITEM", "2,2,2,2,2,2,2,2,2,2,2,2,2,2");
        p.setString("HAVING", ",,,,,");
        p.setString("FLG", "1,1,1,1,1,1,1,1,1,1,1,1,1");
        p.setString("HINT", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        p.setInt("SCENE_STATUS", 2);
        p.setInt("MOVE", 1);
        p.setInt("GAME_TIME", 3725);
    });
    kit.reachClosingButtons();
    // The snapshot is taken just before the press, so the comparison covers only what TITLE itself
    // writes.
    auto before = kit.prefs().all();
    kit.app().audio().clearLog();
    ASSERT_TRUE(kit.tap("TITLE"));
    EXPECT_EQ(kit.sounds(), std::vector<std::string>{"play END1_CLICK"});
    auto after = kit.prefs().all();
    EXPECT_EQ(after.at("GETAD"), mz::PrefValue(1));
    // GETAD is the one setting the way back may change, so it is removed from both sides. Any
    // other difference, including an added or missing key, fails the comparison.
    after.erase("GETAD");
    before.erase("GETAD");
    EXPECT_EQ(after, before);

    // No fade: the title is there after this frame, and skips its banner once.
    kit.frames(1);
    ASSERT_EQ(kit.sceneName(), "TitleScene");
    kit.frames(1);
    // GETAD at 1 makes the title leave out its banner request. The title then sets it to 0, so a
    // later visit is not affected.
    EXPECT_FALSE(kit.app().ads().bannerRequested);
    EXPECT_EQ(kit.prefs().getInt("GETAD", -1), 0);

    // Continue picks up the finished run as it was saved.
    auto found = mz::findPressable(kit.engine(), [](const mz::View& b) {
        auto& bc = *b.button();
        // The title's handler is spelled with a capital P, unlike pushBtn of the ending, and the
        // name must match exactly.
        return bc.handler == "PushBtn" && bc.arg.s == "LOADGAME";
    });
    ASSERT_TRUE(found.button);
    mz::pressAt(kit.engine(), found.at);
    kit.seconds(1.2);
    EXPECT_EQ(kit.sceneName(), "GameScene");
    // The saved lists, the clear time and the INIT mark must survive loading the game scene, not
    // just the return to the title.
    for (const char* key : {"ITEM", "HAVING", "FLG", "HINT", "GAME_TIME", "INIT"})
        EXPECT_EQ(kit.prefs().get(key), before.at(key)) << key;
}

TEST(endingButtons, EveryKeyClicksAndUnknownKeysDoNothingElse) {
    // Near misses of real keys: other case, a trailing space, a shortened name. They show that a
    // key counts only when it matches in full.
    for (const char* key : {"", "next", "NEXT ", "title", "SNS", "CM"}) {
        SCOPED_TRACE(key);
        EndingKit kit;
        kit.startWithTime(100);
        auto& m = kit.mgr();
        // At status 1 a real NEXT would be accepted, so a loosely matched "next" or "NEXT " would
        // show as a started step. At status 0 it would go unnoticed.
        kit.reachStatus(1);
        auto prefsBefore = kit.prefs().all();
        kit.app().audio().clearLog();
        m.pushBtn(key);
        // Time for anything the key might have set off to appear before the checks.
        kit.seconds(3);
        EXPECT_EQ(kit.sounds(), std::vector<std::string>{"play END1_CLICK"});
        EXPECT_EQ(m.status, 1);
        EXPECT_TRUE(m.animeBtn->activeInHierarchy());
        EXPECT_FALSE(m.LastLayer->activeInHierarchy());
        EXPECT_FALSE(m.snsWindowObj->activeInHierarchy());
        EXPECT_TRUE(kit.app().url().opened().empty());
        EXPECT_TRUE(kit.app().share().calls().empty());
        EXPECT_EQ(kit.prefs().all(), prefsBefore);
        EXPECT_EQ(kit.sceneName(), "EndingScene");
    }
}

TEST(endingButtons, CmEndShowsTheLastLayer) {
    EndingKit kit;
    kit.startWithTime(100);
    auto& m = kit.mgr();
    m.pushBtn("CM_END");
    EXPECT_TRUE(m.LastLayer->activeInHierarchy());
    // CM_END leaves the share window closed, so the buttons of the last layer can be pressed at
    // once. The interstitial tests use it for that reason.
    EXPECT_FALSE(m.snsWindowObj->activeInHierarchy());
}
