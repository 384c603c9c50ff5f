#pragma once
// The rows of a view, read from the "room" block of its scene file: hints, remarks, pickups,
// pictures by progress, doors and item uses. A view that has nothing else needs no class.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace mz {

// "ITEM_WATER == 2", "DATA_INPUT_TANA != 1": an item state or a flag compared with a number.
struct Condition {
    std::string key;
    bool flag = false;  // a flag of the flag table, else an item of the item table
    bool equal = true;
    int value = 0;
};
using Conditions = std::vector<Condition>;

struct HintRow {
    static constexpr int EVERY_INDEX = INT_MIN;  // the one hint of a view answers every index
    int index = EVERY_INDEX;                     // what the hint button passes
    std::string text;
    std::string key;  // "": free; otherwise offered until a video unlocks it
    bool free() const { return key.empty(); }
};

// A tap on the view that only earns a comment. An empty event answers every event.
struct Remark {
    std::string event;
    std::string message;
};

// An item lying in the view until it is taken: its picture is shown while the item is not
// found yet. With `takenHere` a tap takes it: the `event` tap, or any tap when there is none
// (the picture's own button is the only one that can be reached while it lies there).
struct Pickup {
    std::string picture;  // element field
    std::string item;
    std::string event;
    bool takenHere = true;
    std::string inside;  // the picture it must sit in, so that hiding that one hides it
};

// A picture set on every visit: shown as `shownWhen` holds, or shown / given a sprite when
// `when` holds (left as it is otherwise). Later rows win.
struct Look {
    std::string field;
    bool setsShown = false;
    bool shown = true;
    bool shownByCondition = false;
    Conditions shownWhen;
    std::string sprite;
    Conditions when;
};

// One side of a door. All doors are shut again on every visit, and opening a side shuts the
// other sides of its group. While `unlock` does not hold the shut sides take no taps.
struct DoorRow {
    std::string event;       // the tap that opens it
    std::string closed;      // the shut door, tapped to open it: hidden while this side is open
    std::string open;        // the side standing open
    std::string picture;     // or: the door's one picture, given `sprite` open and `shutSprite` shut
    std::string sprite;
    std::string shutSprite;
    std::string way;         // the button into the open side
    std::string reveals;     // a pickup's picture, seen while this side is open
    std::string group;       // sides that shut each other; "" for the whole view
    Conditions unlock;
};

// A tap, with an item selected or with the progress standing so: the first row that fits acts.
struct UseRow {
    std::string event;  // "": any tap
    std::string item;   // the selected item, used up
    Conditions when;
    std::string flag;  // stored with `flagValue`
    int flagValue = 1;
    std::vector<std::string> show, hide;
    std::vector<std::pair<std::string, std::string>> sprites;  // field, sprite
    std::string sound;
    std::string message;
    std::string then;  // "futonFade" or "endAnimation"
};

// Something drawn into the view's own pictures that looks as if it could be tapped (a lock
// plate, a drawer): the game's buttons over the room must keep off it. Upper-left origin, y down.
struct DrawnThing {
    std::string thing;
    float x = 0, y = 0, w = 0, h = 0;
};

struct RoomTable {
    std::vector<HintRow> hints;
    std::vector<Remark> remarks;
    std::vector<Pickup> pickups;
    std::vector<Look> looks;
    std::vector<DoorRow> doors;
    std::vector<UseRow> uses;
    std::vector<DrawnThing> drawn;

    // hintBtn1 .. hintBtnN: one for each index the rows answer, and one at least.
    int hintButtons() const;
    // Every element field the rows name ("name" or "name[i]") with the row field naming it.
    std::vector<std::pair<std::string, std::string>> fields() const;
    // Every sprite the rows name, with the row field naming it.
    std::vector<std::pair<std::string, std::string>> sprites() const;
};

using RowError = std::function<void(const std::string& field, const std::string& message)>;

// Reads the block; every bad row is told through `error` with its field ("room.doors.1.open").
RoomTable readRoomTable(const nlohmann::json& block, const RowError& error);
// Reads "KEY == N" / "KEY != N" naming an item or a flag; false with `why` otherwise.
bool readCondition(const std::string& text, Condition& out, std::string& why);
// The sound id of a game sound's name ("GAME_DOOR"), -1 for none.
int gameSoundId(const std::string& name);

}  // namespace mz
