// The rows of a room's scene file carried out by the room base, on a small fake game: a view
// with doors, pictures by progress and item uses, without the game scene around it.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "platform/Engine.h"
#include "rooms/Room.h"
#include "services/SoundMgr.h"

using namespace mz;
using mz::test::TempAssets;

namespace {

// What a room asks of its game, written down; the progress is two plain tables.
class FakeHost : public Controller, public RoomHost {
public:
    // A key that is not in a table reads as 0, so a fresh host stands for a game with no progress.
    // Tests write here directly to set up a state without adding to the log.
    std::map<std::string, int> items, flags;
    std::string selected;
    // Calls that would change or show something are written down in the order they come, while
    // questions such as itemState are not. A test can therefore compare the whole log, and an
    // unexpected extra call fails it.
    std::vector<std::string> log;

    int itemState(const std::string& key) const override { return items.count(key) ? items.at(key) : 0; }
    int flagValue(const std::string& key) const override { return flags.count(key) ? flags.at(key) : 0; }
    bool updateValue(const std::string& key, int value) override {
        log.push_back("updateValue " + key + " " + std::to_string(value));
        // An item is 1 once picked up and 2 once used, and these are the numbers that conditions
        // such as ITEM_LUMP == 2 in the room's rows look at.
        items[key] = value == UPDATE_GET ? 1 : 2;
        // Using the selected item also ends its selection, so the same tap repeated no longer
        // finds it selected.
        if (value == UPDATE_USE && selected == key) selected.clear();
        return true;
    }
    void updateFlg(const std::string& key, int value) override {
        log.push_back("updateFlg " + key + " " + std::to_string(value));
        flags[key] = value;
    }
    // The comparison is exact, so an empty need is true as long as nothing is selected.
    bool isSelected(const std::string& need) const override { return selected == need; }
    bool isHaving() const override { return true; }
    void showMessage(const std::string& message) override { log.push_back("showMessage " + message); }
    bool hintsShown() const override { return true; }
    void showHint(const std::string& message) override { log.push_back("showHint " + message); }
    void showHintSp(const std::string& message, const std::string& index) override {
        log.push_back("showHintSp " + message + " " + index);
    }
    void PushRoomBtn(const std::string& str) override { log.push_back("PushRoomBtn " + str); }
    void setSousaFlg(bool flg) override { log.push_back(std::string("setSousaFlg ") + (flg ? "true" : "false")); }
    void futonFade() override { log.push_back("futonFade"); }
    void endAnimation() override { log.push_back("endAnimation"); }
    void playSE(int id) override { log.push_back("playSE " + std::to_string(id)); }
    void stopSE(int id) override { log.push_back("stopSE " + std::to_string(id)); }
};

// The registry is built once and shared by each RowKit. The names given here must match the class
// entries in the scene text, which is how the engine finds which controller to create.
const ControllerRegistry& rowRegistry() {
    static ControllerRegistry r = [] {
        ControllerRegistry reg;
        reg.add<FakeHost>("FakeHost");
        reg.add<Room>("Room");
        return reg;
    }();
    return r;
}

// A cupboard with a left and a right side, the right one locked until DATA_HOLE is 1, a cup
// behind the left side; a lamp that lights by progress and a socket that takes it.
const char* kRoom = R"({ "name": "V", "controller": { "class": "Room", "roomStr": "V", "room": {
    "pickups": [ {"picture": "cupImg", "item": "ITEM_YUNOMI", "event": "CUP"} ],
    "looks": [
      {"field": "lampImg", "shown": ["ITEM_LUMP == 2"]},
      {"field": "plateImg", "shown": false},
      {"field": "plateImg", "shown": true, "sprite": "p/plate_b", "when": ["ITEM_LUMP == 2", "DATA_PHONE != 2"]},
      {"field": "plateImg", "sprite": "p/plate_c", "when": ["DATA_PHONE == 2"]} ],
    "doors": [
      {"event": "LEFT", "closed": "leftBtn", "open": "leftImg", "way": "intoLeft", "reveals": "cupImg"},
      {"event": "RIGHT", "closed": "rightBtn", "open": "rightImg", "unlock": ["DATA_HOLE == 1"]} ],
    "uses": [
      {"event": "SOCKET", "item": "ITEM_LUMP", "sound": "GAME_LUMP", "flag": "DATA_TONARI", "flagValue": 2,
       "hide": ["socketBtn"], "show": ["lampImg"], "sprites": {"plateImg": "p/plate_b"}, "message": "lit"},
      {"event": "SOCKET", "when": ["ITEM_LUMP == 2"], "then": "futonFade"},
      {"event": "SOCKET", "message": "a socket"} ] } },
  "children": [
    { "name": "leftBtn", "image": { "sprite": "p/door" }, "button": { "call": "pushEvent", "arg": "LEFT" } },
    { "name": "rightBtn", "image": { "sprite": "p/door" }, "button": { "call": "pushEvent", "arg": "RIGHT" } },
    { "name": "leftImg", "shown": false, "image": { "sprite": "p/open" } },
    { "name": "rightImg", "shown": false, "image": { "sprite": "p/open" } },
    { "name": "intoLeft", "shown": false, "image": { "sprite": "p/open" } },
    { "name": "cupImg", "image": { "sprite": "p/cup" } },
    { "name": "lampImg", "shown": false, "image": { "sprite": "p/lamp" } },
    { "name": "plateImg", "image": { "sprite": "p/plate_a" } },
    { "name": "socketBtn", "image": { "sprite": "p/door" }, "button": { "call": "pushEvent", "arg": "SOCKET" } },
    { "name": "hintBtn1", "image": { "sprite": "p/door" }, "button": { "call": "pushHintBtn", "arg": 0 } } ] })";

class RowKit {
public:
    // The catalog is built on the temporary folder before anything is in it. The body then writes
    // the pictures and the scene, and only after that loads the scene.
    RowKit() : engine_(Platform{}, rowRegistry(), AssetCatalog(assets_.root())) {
        // The list also holds pictures that no element starts with, such as plate_b and plate_c,
        // because the room's rows switch to them later.
        for (const char* s : {"p/door", "p/open", "p/cup", "p/lamp", "p/plate_a", "p/plate_b", "p/plate_c"})
            assets_.sprite(s);
        // The room is wrapped as a child of an element that carries the FakeHost, so the room has
        // its host above it in the tree.
        assets_.write("scenes/S.json", std::string(R"({ "scene": "S", "elements": [ { "name": "main",
            "controller": { "class": "FakeHost" }, "children": [ )") + kRoom + " ] } ] }");
        // A constructor cannot use the ASSERT macros, so a failed load throws, with every issue in
        // the message.
        if (!engine_.loadScene("S")) {
            std::string why;
            for (auto& i : engine_.issues()) why += i.str() + "\n";
            throw std::runtime_error(why);
        }
    }
    // The host sits on the outer element and comes first in the controller list, with the room
    // after it. Changing the nesting of the scene text would change these two positions.
    FakeHost& host() { return *dynamic_cast<FakeHost*>(engine_.scene()->controllers().at(0).get()); }
    Room& room() { return *dynamic_cast<Room*>(engine_.scene()->controllers().at(1).get()); }
    bool shown(const std::string& name) { return engine_.scene()->root().find(name)->shown(); }
    std::string sprite(const std::string& name) { return engine_.scene()->root().find(name)->sprite(); }

private:
    // The folder is declared before the engine because the engine's catalog needs its root. It is
    // also destroyed after the engine, so the files outlast their user.
    TempAssets assets_;
    Engine engine_;
};

const std::string kDoor = "playSE " + std::to_string(SoundMgr::GAME_DOOR);

// ---------------------------------------------------------------- doors

struct DoorStep {
    const char* event;  // "" for a new visit
    // The names must be in the order that shownOf asks for them, since the two lists are compared
    // entry by entry.
    std::vector<std::string> shown;  // of leftBtn rightBtn leftImg rightImg intoLeft cupImg, what shows
    bool sound;
};

std::vector<std::string> shownOf(RowKit& k) {
    std::vector<std::string> out;
    for (const char* n : {"leftBtn", "rightBtn", "leftImg", "rightImg", "intoLeft", "cupImg"})
        if (k.shown(n)) out.push_back(n);
    return out;
}

// The steps run one after another on the same room, so each starts from what the last one left.
// The log is cleared before each step, so a sound is charged to the step that made it.
void playDoors(RowKit& k, const std::vector<DoorStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DoorStep& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " " + (*s.event ? s.event : "visit"));
        k.host().log.clear();
        // Events go straight to the room and not through a button, so a step can also send one
        // whose button is hidden or does not exist.
        if (*s.event) k.room().pushEvent(s.event);
        else k.room().changeAction();
        EXPECT_EQ(shownOf(k), s.shown);
        EXPECT_EQ(k.host().log, s.sound ? std::vector<std::string>{kDoor} : std::vector<std::string>{});
    }
}

TEST(RoomRows, DoorsOpenOneSideAtATimeAndShutOnEveryVisit) {
    RowKit k;
    // This meets the unlock condition of the right side before the first visit. The cup has no
    // hidden mark in the scene text, so the first step also shows that a visit hides what lies
    // behind a shut door.
    k.host().flags["DATA_HOLE"] = 1;
    playDoors(k, {
        {"", {"leftBtn", "rightBtn"}, false},
        {"LEFT", {"rightBtn", "leftImg", "intoLeft", "cupImg"}, true},
        {"RIGHT", {"leftBtn", "rightImg"}, true},   // the other side shuts, the cup goes with it
        {"LEFT", {"rightBtn", "leftImg", "intoLeft", "cupImg"}, true},
        {"", {"leftBtn", "rightBtn"}, false},       // shut again on the next visit
        {"DOOR", {"leftBtn", "rightBtn"}, false},   // no such side
    });
}

TEST(RoomRows, ALockedSideTakesNoTapAndATakenItemIsNotRevealed) {
    // DATA_HOLE is left at 0 here, so the right side's button does not show. The event is sent all
    // the same, and the door must refuse it by its own condition, without a sound.
    RowKit k;
    playDoors(k, {
        {"", {"leftBtn"}, false},
        {"RIGHT", {"leftBtn"}, false},
        {"LEFT", {"leftImg", "intoLeft", "cupImg"}, true},
    });
    // The door sound of the last step is cleared, so the log below holds only what the cup causes.
    k.host().log.clear();
    k.room().pushEvent("CUP");
    EXPECT_EQ(k.host().log, std::vector<std::string>{"updateValue ITEM_YUNOMI 1"});
    EXPECT_FALSE(k.shown("cupImg"));
    // The host now answers 1 for the cup, and that is what makes the room ignore this tap: the log
    // still has its single entry.
    k.room().pushEvent("CUP");  // taken: a second tap takes nothing
    EXPECT_EQ(k.host().log.size(), 1u);
    // The shut and reopened side must show its inside without the cup, so the reveal has to look
    // at the item's state and not only at the door.
    playDoors(k, {
        {"", {"leftBtn"}, false},
        {"LEFT", {"leftImg", "intoLeft"}, true},
    });
}

// ---------------------------------------------------------------- pictures by progress

struct LookCase {
    int lump;   // ITEM_LUMP
    int phone;  // DATA_PHONE
    bool lamp;
    bool plate;
    const char* plateSprite;
};
// GoogleTest finds this function by the type of its argument and uses it to name the case in
// failure messages. Without it the struct would be printed as raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << "lump " << c.lump << " phone " << c.phone; }

class RoomRowsLooks : public ::testing::TestWithParam<LookCase> {};

// The rows are applied from top to bottom and each changes only what it names. With lump 2 and
// phone 0, the third row shows the plate as plate_b. With lump 2 and phone 2 that row does not
// hold, so the plate stays hidden by the second row while the last one still sets plate_c. With
// both at 0 no row sets a sprite, and plate_a from the scene stays.
TEST_P(RoomRowsLooks, LaterRowsWinAndASpriteIsLeftWhereNoRowSetsIt) {
    const LookCase& c = GetParam();
    RowKit k;
    // The progress is set after loading, so changeAction has to be called for the rows to read it.
    k.host().items["ITEM_LUMP"] = c.lump;
    k.host().flags["DATA_PHONE"] = c.phone;
    k.room().changeAction();
    EXPECT_EQ(k.shown("lampImg"), c.lamp);
    EXPECT_EQ(k.shown("plateImg"), c.plate);
    EXPECT_EQ(k.sprite("plateImg"), c.plateSprite);
}

INSTANTIATE_TEST_SUITE_P(Progress, RoomRowsLooks,
                         ::testing::Values(LookCase{0, 0, false, false, "p/plate_a"},
                                           LookCase{2, 0, true, true, "p/plate_b"},
                                           LookCase{1, 2, false, false, "p/plate_c"},
                                           LookCase{2, 2, true, false, "p/plate_c"}));

// ---------------------------------------------------------------- item uses

struct UseCase {
    // The name also becomes part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int lump;              // ITEM_LUMP before the tap
    bool selected;         // ITEM_LUMP selected
    const char* event;
    // The complete log in order, so for the lamp it also fixes that the sound comes first, then
    // the item, the flag and the message.
    std::vector<std::string> log;
    bool socketShown;      // after the tap
};
void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

class RoomRowsUses : public ::testing::TestWithParam<UseCase> {};

// Three rows answer SOCKET, and only the first that fits may act. The first wants the lamp
// selected, the second wants it already used, and the last has no condition. A lamp that is held
// but not selected fails the first two and gets the plain message.
TEST_P(RoomRowsUses, TheFirstRowThatFitsActsInItsOrder) {
    const UseCase& c = GetParam();
    RowKit k;
    k.host().items["ITEM_LUMP"] = c.lump;
    if (c.selected) k.host().selected = "ITEM_LUMP";
    // No visit is made before the tap, so the room is still as the scene text describes it, with
    // the lamp hidden and the plate on plate_a.
    k.room().pushEvent(c.event);
    EXPECT_EQ(k.host().log, c.log);
    EXPECT_EQ(k.shown("socketBtn"), c.socketShown);
    // Only the case that plugs the lamp in logs more than one call, so this picks it out. A new
    // case with a longer log would be held to these two checks as well.
    if (c.log.size() > 1) {
        EXPECT_TRUE(k.shown("lampImg"));
        EXPECT_EQ(k.sprite("plateImg"), "p/plate_b");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Socket, RoomRowsUses,
    ::testing::Values(
        UseCase{"lamp_plugged_in", 1, true, "SOCKET",
                {"playSE " + std::to_string(SoundMgr::GAME_LUMP), "updateValue ITEM_LUMP 2", "updateFlg DATA_TONARI 2",
                 "showMessage lit"},
                false},
        UseCase{"lamp_held_not_selected", 1, false, "SOCKET", {"showMessage a socket"}, true},
        UseCase{"lamp_already_in", 2, false, "SOCKET", {"futonFade"}, true},
        UseCase{"another_tap", 1, true, "LEFT", {kDoor}, true}),
    [](const ::testing::TestParamInfo<UseCase>& p) { return std::string(p.param.name); });

}  // namespace
