#pragma once
// Runs the real game scene headless, on a stored-settings folder of its own.
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameProbe.h"
#include "TempFolder.h"
#include "app/HeadlessApp.h"
#include "data/Const.h"
#include "core/GameMgr.h"
#include "core/RoomRootMgr.h"
#include "rooms/common/CodeLockRoom.h"
#include "platform/ButtonPress.h"

namespace mz::test {

// A test name from a text: letters and digits kept, every run of anything else one '_'.
inline std::string testName(const std::string& text) {
    std::string n;
    for (char c : text) {
        bool keep = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (keep) n += c;
        else if (!n.empty() && n.back() != '_') n += '_';
    }
    while (!n.empty() && n.back() == '_') n.pop_back();
    return n.empty() ? "_" : n;
}

class GameKit {
public:
    explicit GameKit(std::string scene = "GameScene") {
        opt_.headless = true;
        opt_.dataDir = dir_.path();
        opt_.scene = std::move(scene);
        opt_.screenW = 640;
        opt_.screenH = 1136;
    }
    ~GameKit() { app_.reset(); }
    // Stored settings written before the app starts, as an earlier run would have left them.
    void start() {
        app_ = std::make_unique<HeadlessApp>(opt_, MZ_TEST_ASSETS);
        std::string err;
        if (!app_->start(err)) throw std::runtime_error(err);
    }
    void restart() {
        std::string err;
        if (!app_->restart(err)) throw std::runtime_error(err);
    }
    void setScreen(int w, int h) { opt_.screenW = w; opt_.screenH = h; }
    Prefs& prefs() { return app_->prefs(); }
    Engine& engine() { return app_->engine(); }
    HeadlessApp& app() { return *app_; }
    GameMgr& mgr() {
        for (auto& c : engine().scene()->controllers())
            if (auto* g = dynamic_cast<GameMgr*>(c.get())) return *g;
        throw std::runtime_error("no GameMgr in " + engine().scene()->name());
    }
    // The controllers of the room views, in the order of the scene file.
    std::vector<RoomRootMgr*> rooms() {
        std::vector<RoomRootMgr*> out;
        for (auto& c : inside(mgr()).roomRootObj->children())
            if (auto* r = dynamic_cast<RoomRootMgr*>(c->controller)) out.push_back(r);
        return out;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(1.0 / 60.0);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // Past the scene's fade-in, whose cover takes every tap.
    void settle() { seconds(1.6); }
    // Presses the shown button wired to GameMgr's handler with that argument; false when
    // none can be pressed.
    bool tap(const std::string& handler, const std::string& arg) { return tapOn(&mgr(), handler, arg); }
    bool tapOn(const Controller* target, const std::string& handler, const std::string& arg) {
        auto found = findPressable(engine(), [&](const View& b) {
            auto& bc = *b.button();
            return bc.target == target && bc.handler == handler && bc.arg.text() == arg;
        });
        if (!found.button) return false;
        pressAt(engine(), found.at);
        return true;
    }
    std::string pref(const std::string& key) {
        auto v = prefs().get(key);
        if (!v) return "<absent>";
        return std::holds_alternative<int>(*v) ? std::to_string(std::get<int>(*v)) : std::get<std::string>(*v);
    }
    const std::vector<std::string>& soundLog() { return app_->audio().log(); }
    bool logged(const std::string& entry) {
        for (auto& e : soundLog())
            if (e == entry) return true;
        return false;
    }

private:
    TempFolder dir_{"mz_game"};
    Options opt_;
    std::unique_ptr<HeadlessApp> app_;
};

// Presses the shown button of a room wired to `handler` with `arg`, as a player would.
inline bool tapRoom(GameKit& k, const std::string& room, const std::string& handler, const std::string& arg) {
    return k.tapOn(k.mgr().room(room), handler, arg);
}

// The telephone ringing (the handle found) and its receiver picked up; false when it cannot be.
inline bool pickUpThePhone(GameKit& k) {
    GameMgr& m = k.mgr();
    inside(m).itemDic[Const::ITEM_HANDLE] = 2;
    inside(m).flgDic[Const::DATA_PHONE] = 1;
    m.PushRoomBtn("A_1_2");
    return tapRoom(k, "A_1_2", "pushEvent", "PHONE");
}

// Taps the wheels of a code lock, one key per character of `taps`. Returns the index of the
// tap that opened it (-1 for none), checking on the way that each turn clicks, that the
// opening one rings true with the answer showing and locks input, and that no wheel turns
// after it.
inline int tapLockWheels(GameKit& k, const std::string& room, const std::string& taps,
                         const std::vector<int>& answer) {
    auto* lock = dynamic_cast<CodeLockRoom*>(k.mgr().room(room));
    EXPECT_NE(lock, nullptr) << room;
    if (!lock) return -1;
    int opened = -1;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        k.app().audio().clearLog();
        bool pressed = tapRoom(k, room, "pushEvent", std::string(1, taps[i]));
        if (opened >= 0) {
            EXPECT_FALSE(pressed) << "the wheels still took a tap after opening";
            continue;
        }
        EXPECT_TRUE(pressed) << "tap " << i;
        if (!pressed) return -1;
        if (k.logged("play GAME_CORRECT")) {
            opened = int(i);
            EXPECT_FALSE(k.logged("play GAME_CHANGE"));
            EXPECT_EQ(lock->values(), answer);
            EXPECT_FALSE(k.mgr().getSousaFlg());
        } else {
            EXPECT_TRUE(k.logged("play GAME_CHANGE"));
        }
    }
    return opened;
}

}  // namespace mz::test
