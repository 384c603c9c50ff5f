// A monkey for the whole game: random taps, keys and waits, restarts, pauses, ads and network
// changes, from several starting points and fixed seeds, checking after every step the rules a
// game in any state must keep.
//
//   mz_monkey [--taps N] [--seeds N] [--first-seed N] [--starts title,mid,full,end,ending]
//
// Exit 0 when every run kept the rules, 1 at the first broken rule (with the seed, the start
// and the last steps), 2 on a bad command line.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/StoreBackedApp.h"
#include "../unit/TempFolder.h"
#include "app/HeadlessApp.h"
#include "app/ScriptDriver.h"
#include "data/Const.h"
#include "../unit/GameProbe.h"
#include "core/GameMgr.h"
#include "platform/ButtonPress.h"
#include "platform/Command.h"
#include "services/TimeMgr.h"

using namespace mz;
using mz::test::openStoreBackedApp;
using mz::test::TempFolder;

namespace {

// One simulated frame. Waits are counted in these, so pick(180) below waits at most 3 simulated
// seconds. idleCheck() turns seconds into frames with a plain 60, which has to change together
// with this value.
constexpr double kFrame = 1.0 / 60.0;
// Longer than any sequence of the game holds the operation lock.
constexpr double kIdleSeconds = 40;

// A store that remembers what it held after each write, with the scene that wrote it.
class RecordingStore : public PrefsStore {
public:
    // The whole store after one write, not only what changed, so a single shot is enough to start
    // a game from.
    struct Shot {
        std::map<std::string, PrefValue> values;
        std::string scene;
    };
    // Set only after the app exists, because the app is opened on this store. Writes made before
    // that are recorded with an empty scene name.
    std::function<std::string()> sceneName;
    std::vector<Shot> shots;

    std::optional<PrefValue> get(const std::string& key) const override { return mem_.get(key); }
    std::map<std::string, PrefValue> all() const override { return mem_.all(); }
    // Each batch gives one shot, taken after the inner store has applied it, whatever result it
    // reports.
    SaveResult apply(const std::vector<PrefChange>& changes) override {
        SaveResult r = mem_.apply(changes);
        shots.push_back({mem_.all(), sceneName ? sceneName() : ""});
        return r;
    }

private:
    MemoryStore mem_;
};

// The clear leads the batch, so the disk ends up holding exactly these values. An empty map, as in
// the title start, gives an empty store.
void load(MemoryStore& disk, const std::map<std::string, PrefValue>& values) {
    std::vector<PrefChange> changes{PrefChange::clear()};
    for (auto& [k, v] : values) changes.push_back(PrefChange::set(k, v));
    disk.apply(changes);
}

struct Start {
    std::string name;
    std::map<std::string, PrefValue> values;
    std::string scene;  // loaded straight away; "" starts at the title
};

// The starting points, from one play of the walkthrough.
std::vector<Start> makeStarts(const TempFolder& dir) {
    // Declared before the app, so the store is still there while the app is being destroyed.
    RecordingStore rec;
    auto app = openStoreBackedApp(rec, dir.path());
    rec.sceneName = [&app] { return app->engine().scene() ? app->engine().scene()->name() : ""; };
    std::ifstream script(std::string(MZ_TEST_FIXTURES) + "/../scripts/playthrough.txt");
    std::ostringstream out, err;
    ScriptDriver driver(*app, out, err);
    // Both throws end up in main's catch, which prints the text and exits with 1. No monkey runs
    // from half a set of starts.
    if (driver.run(script) != 0) throw std::runtime_error("the walkthrough failed: " + err.str());
    if (rec.shots.size() < 10) throw std::runtime_error("the walkthrough stored too little");

    // The last write made inside the game scene; the starts are cut at fractions of it. If it is
    // shot 90, "full" builds on shot 30, "mid" takes shot 45 and "end" takes shot 90 itself, while
    // "ending" takes the last shot of all.
    std::size_t lastInGame = 0;
    for (std::size_t i = 0; i < rec.shots.size(); ++i)
        if (rec.shots[i].scene == "GameScene") lastInGame = i;
    std::vector<Start> starts;
    starts.push_back({"title", {}, ""});
    starts.push_back({"mid", rec.shots[lastInGame / 2].values, "GameScene"});
    // Six items held: the first six of the list, in the bar in order.
    Start full{"full", rec.shots[lastInGame / 3].values, "GameScene"};
    // One number per item in list order, stored as "1,1,1,1,1,1,0,..." with zeros to the end of
    // the list. The bar is stored as the six item names joined by commas.
    std::vector<int> items(Const::itemList.size(), 0);
    std::string having;
    for (std::size_t i = 0; i < 6; ++i) {
        items[i] = 1;
        having += std::string(i ? "," : "") + Const::itemList[i];
    }
    std::string item;
    for (std::size_t i = 0; i < items.size(); ++i) item += (i ? "," : "") + std::to_string(items[i]);
    // Both keys are replaced together. check() wants every held item in the bar and every bar slot
    // held, so changing one alone would fail at the first step. All other values stay as the
    // walkthrough left them.
    full.values[Const::KEY_ITEM] = item;
    full.values[Const::KEY_HAVING] = having;
    starts.push_back(full);
    starts.push_back({"end", rec.shots[lastInGame].values, "GameScene"});
    starts.push_back({"ending", rec.shots.back().values, "EndingScene"});
    return starts;
}

// One run from one start with one seed. Every choice is drawn from rng_, so the same build with
// the same start, seed and tap count makes the same draws. The distribution's results are not
// fixed by the C++ standard, so another standard library may play a seed differently.
class Monkey {
public:
    Monkey(const Start& start, unsigned seed, long taps, const TempFolder& dir)
        : start_(start), seed_(seed), wantTaps_(taps), rng_(seed), dir_(dir) {}

    // True when every step kept the rules.
    bool run() {
        // The disk is filled before the app is opened on it, so that the app starts from these
        // values.
        load(disk_, start_.values);
        // Every other seed plays on a tall phone, where the settings button and the bulbs sit
        // in the band above the game area.
        app_ = tall() ? openStoreBackedApp(disk_, dir_.path(), 1170, 2532) : openStoreBackedApp(disk_, dir_.path());
        if (!start_.scene.empty() && !app_->engine().loadScene(start_.scene)) return broken("the start scene does not load");
        frames(1);
        long steps = 0;
        // The run is measured in taps and keys, not steps: waits, restarts and switches do not
        // count towards wantTaps_. The long idle check comes only after every 150 steps and once
        // at the end, as it costs 2400 frames each time.
        while (taps_ < wantTaps_) {
            if (!step()) return false;
            if (!check()) return false;
            if (++steps % 150 == 0 && !idleCheck()) return false;
        }
        return idleCheck();
    }
    long taps() const { return taps_; }
    long steps() const { return long(trace_.size()); }

private:
    bool tall() const { return seed_ % 2 == 0; }
    Engine& engine() { return app_->engine(); }
    // Looked up afresh on each call, because a tap can change the scene and a restart brings a new
    // engine, so a kept pointer could dangle. Null means the present scene has no such controller,
    // and the rules about items are then skipped.
    GameMgr* game() {
        Scene* s = engine().scene();
        if (!s) return nullptr;
        for (auto& c : s->controllers())
            if (auto* g = dynamic_cast<GameMgr*>(c.get())) return g;
        return nullptr;
    }
    TimeMgr* clock() {
        Scene* s = engine().scene();
        if (!s) return nullptr;
        for (auto& c : s->controllers())
            if (auto* t = dynamic_cast<TimeMgr*>(c.get())) return t;
        return nullptr;
    }
    // A number from 0 to n - 1. n must be at least 1, as an empty range is undefined for the
    // distribution.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // Keeps the last 40 actions, which broken() prints.
    void note(std::string what) {
        trace_.push_back(std::move(what));
        if (trace_.size() > 40) trace_.pop_front();
        ++stepCount_;
    }
    // Stops early once the engine has failed; the caller has to ask failed() itself. While paused_
    // is set the loop gives the engine no frames at all.
    void frames(long n) {
        for (long i = 0; i < n && !engine().failed(); ++i) {
            if (!paused_) engine().frame(kFrame);
        }
    }

    bool step() {
        // Out of 100: 62 tap a button, 10 tap any point, 5 press a key, 11 wait, 2 restart, 3
        // pause, 3 change the ads, 3 switch the network and 1 switches the storage fault. The
        // limits below are running sums of these, so changing one share moves all the limits after
        // it.
        const int roll = pick(100);
        if (roll < 62) {
            std::vector<View*> buttons;
            if (Scene* s = engine().scene()) collectButtons(s->root(), buttons);
            std::vector<View*> live;
            for (View* b : buttons)
                if (b->activeInHierarchy() && b->button()->interactable) live.push_back(b);
            Vec2 at;
            // The empty test comes first because pick(0) is not allowed. If the chosen button has
            // no visible centre, nothing is pressed, noted or counted, and the step ends there.
            if (!live.empty() && visibleCentre(*live[std::size_t(pick(int(live.size())))], engine().canvasSize(), at)) {
                note("tap " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
                pressAt(engine(), at);
                ++taps_;
            }
        } else if (roll < 72) {
            Vec2 c = engine().canvasSize();
            Vec2 at{float(pick(int(c.x))), float(pick(int(c.y)))};
            note("tap-at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
            pressAt(engine(), at);
            ++taps_;
        } else if (roll < 77) {
            // Keys, mostly Tab and Enter, so the focus walks and presses as well as jumps.
            const Command keys[] = {{CommandKind::FocusNext},     {CommandKind::FocusNext}, {CommandKind::FocusNext},
                                    {CommandKind::Press},         {CommandKind::Press},     {CommandKind::Press},
                                    {CommandKind::FocusPrevious}, {CommandKind::Left},      {CommandKind::Right},
                                    {CommandKind::Back},          {CommandKind::Escape},    {CommandKind::Item, pick(7) - 1}};
            // Twelve entries: three FocusNext, three Press and one of each other key. The item
            // number runs from -1 to 5, so it also goes one below the six slots. It is drawn
            // whenever a key is rolled, even if another key is then chosen.
            const Command& k = keys[pick(int(std::size(keys)))];
            note("key " + std::to_string(int(k.kind)) + (k.kind == CommandKind::Item ? " " + std::to_string(k.item) : ""));
            engine().command(k);
            ++taps_;
        } else if (roll < 88) {
            long n = 1 + pick(180);
            note("frames " + std::to_string(n));
            frames(n);
        } else if (roll < 90) {
            note("restart");
            std::string err;
            paused_ = false;
            if (!app_->restart(err)) return broken("restart failed: " + err);
            // -1 lies below every valid stored time, so the first check after a restart accepts
            // whatever the store now holds.
            lastStoredTime_ = -1;
            clockScene_ = ~std::uint64_t(0);  // a new engine counts its scenes from the start
            frames(1);
        } else if (roll < 93) {
            note("pause, wait, resume");
            engine().pause(true);
            paused_ = true;
            frames(pick(120));
            paused_ = false;
            engine().pause(false);
        } else if (roll < 96) {
            const HeadlessAds::Fill fills[] = {HeadlessAds::Fill::Ok, HeadlessAds::Fill::Fail, HeadlessAds::Fill::Never};
            app_->ads().fill = fills[pick(3)];
            app_->ads().grantReward = pick(2) == 0;
            note("ads changed");
        } else if (roll < 99) {
            app_->network().online = !app_->network().online;
            note(std::string("network ") + (app_->network().online ? "on" : "off"));
        } else {
            // Saving fails for a while; the game must play on just the same.
            const bool failing = app_->prefs().problem() == SaveProblem::None;
            // The direction follows what the prefs report, not a flag kept here: no problem
            // reported means start failing, anything else means work again.
            app_->setStorageFault(failing ? SaveProblem::Full : SaveProblem::None);
            note(std::string("storage ") + (failing ? "full" : "ok"));
        }
        // frames() and the presses do not report a failed engine themselves, so every kind of step
        // ends with this test.
        if (engine().failed()) return broken("the engine failed");
        return true;
    }

    // The rules that hold after every step.
    bool check() {
        if (GameMgr* g = game()) {
            int held = 0;
            for (auto* key : Const::itemList) {
                // State 1 is held and 2 is used. The lookup goes to the game's own map, and
                // operator[] adds a missing key with 0, which breaks none of these rules.
                const int state = inside(*g).itemDic[key];
                const bool inBar = std::count(inside(*g).havingArray.begin(), inside(*g).havingArray.end(), key) > 0;
                if (state == 1) ++held;
                if (state == 1 && !inBar) return broken(std::string(key) + " is held but not in the bar");
                if (state == 2 && inBar) return broken(std::string(key) + " is used and still in the bar");
            }
            if (held > 6) return broken(std::to_string(held) + " items held");
            // The same rule from the other side: a name in the bar that is no known item reads as
            // 0 here and is reported too. An empty slot is a free one.
            for (auto& slot : inside(*g).havingArray)
                if (!slot.empty() && inside(*g).itemDic[slot] != 1) return broken("the bar holds " + slot + ", not held");
        }
        if (TimeMgr* t = clock()) {
            const double now = t->playTime();
            if (now < 0) return broken("the play time is negative");
            // Times are compared only within one loaded scene, told by its serial, since another
            // scene's clock need not carry on from this one. The first look at a new scene just
            // records its time.
            if (engine().sceneSerial() == clockScene_ && now < lastPlayTime_) return broken("the play time went back");
            clockScene_ = engine().sceneSerial();
            lastPlayTime_ = now;
        }
        const int stored = app_->prefs().getInt(Const::GAME_TIME, 0);
        // No item list and a time of 0 mark a store begun afresh, the one case where the time may
        // drop. After 300, a stored 0 without the item key passes, while a stored 120 is broken.
        const bool newGame = !app_->prefs().hasKey(Const::KEY_ITEM) && stored == 0;
        if (stored < 0) return broken("the stored play time is negative");
        if (stored < lastStoredTime_ && !newGame) return broken("the stored play time went back");
        lastStoredTime_ = stored;
        return true;
    }

    // Left alone long enough, no lock is still held and some button can be pressed.
    bool idleCheck() {
        note("idle");
        frames(long(kIdleSeconds * 60));
        if (engine().failed()) return broken("the engine failed");
        if (GameMgr* g = game()) {
            // A true flag means the player may act, so false after this long wait means some
            // sequence never gave the lock back.
            if (!g->getSousaFlg()) return broken("the operation lock is still held after " + std::to_string(int(kIdleSeconds)) + " s");
        }
        ButtonSearch any = findPressable(engine(), [](const View&) { return true; });
        if (!any.button) return broken("no button can be pressed: " + any.why);
        // The 2400 frames may have changed the game, so the ordinary rules are tested once more.
        return check();
    }

    // Always returns false, so that a caller can report and stop in one return. The start and seed
    // it prints are what --starts and --first-seed need to play the run again.
    bool broken(const std::string& why) {
        std::fprintf(stderr, "monkey: start %s, seed %u (%s), after %ld taps: %s\n  last steps:", start_.name.c_str(),
                     seed_, tall() ? "1170 x 2532" : "640 x 1136", taps_, why.c_str());
        for (auto& s : trace_) std::fprintf(stderr, " %s;", s.c_str());
        std::fprintf(stderr, "\n  scene %s\n", engine().scene() ? engine().scene()->name().c_str() : "(none)");
        return false;
    }

    Start start_;
    unsigned seed_;
    long wantTaps_;
    long taps_ = 0;
    long stepCount_ = 0;
    std::mt19937 rng_;
    const TempFolder& dir_;
    MemoryStore disk_;
    // Declared after disk_, and so destroyed before the store it was opened on.
    std::unique_ptr<HeadlessApp> app_;
    std::deque<std::string> trace_;
    bool paused_ = false;
    std::uint64_t clockScene_ = 0;
    double lastPlayTime_ = 0;
    int lastStoredTime_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    long taps = 1000;
    unsigned seeds = 1, firstSeed = 1;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as a number above zero. "0", "-3", "5x" and an empty argument
        // are refused and lead to the usage text.
        auto value = [&](long& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = std::strtol(argv[++i], &end, 10);
            return *end == 0 && out > 0;
        };
        long v = 0;
        if (a == "--taps" && value(v)) taps = v;
        else if (a == "--seeds" && value(v)) seeds = unsigned(v);
        else if (a == "--first-seed" && value(v)) firstSeed = unsigned(v);
        else if (a == "--starts" && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: mz_monkey [--taps N] [--seeds N] [--first-seed N] [--starts title,mid,...]\n");
            return 2;
        }
    }
    try {
        TempFolder dir("mz_monkey");
        long total = 0;
        int runs = 0;
        for (const Start& s : makeStarts(dir)) {
            // The commas on both sides make whole names match: "end" is not found in ",ending,".
            if (!only.empty() && ("," + only + ",").find("," + s.name + ",") == std::string::npos) continue;
            // With --first-seed 5 and --seeds 3 this plays seeds 5, 6 and 7 from each start, each
            // with its own store and app.
            for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
                Monkey m(s, seed, taps, dir);
                if (!m.run()) return 1;
                total += m.taps();
                ++runs;
            }
        }
        std::printf("monkey: %d runs, %ld taps, every rule kept\n", runs, total);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "monkey: %s\n", e.what());
        return 1;
    }
    return 0;
}
