#pragma once
// What every view shares, so that a room writes only what is its own: the hint buttons
// (bound, placed and shown by the hint mode), the hint table, the remarks and the pickups.
// A view that has nothing else is a row of the room list (RoomList.cpp) and needs no class.
#include <climits>
#include <string>
#include <vector>

#include "core/RoomRootMgr.h"

namespace mz {

struct HintRow {
    static constexpr int EVERY_INDEX = INT_MIN;  // the one hint of a view answers every index
    int index;                                   // what the hint button passes
    const char* text;
    const char* key = nullptr;  // nullptr: free; otherwise offered until a video unlocks it
    bool free() const { return key == nullptr; }
};

// A tap on the view that only earns a comment. A null event answers every event.
struct Remark {
    const char* event;
    const char* message;
};

// An item lying in the view until it is taken: its picture is shown while the item is not
// found yet. With `takenHere` a tap on the view takes it (the picture's own button is the only
// one that can be reached while it lies there); otherwise it is only seen from afar.
struct Pickup {
    const char* picture;  // element field
    const char* item;
    bool takenHere = true;
};

struct RoomTable {
    std::vector<HintRow> hints;
    std::vector<Remark> remarks;
    std::vector<Pickup> pickups;

    // hintBtn1 .. hintBtnN: one for each index the rows answer, and one at least.
    int hintButtons() const;
};

class Room : public RoomRootMgr {
public:
    std::vector<View*> hintBtns;  // hintBtn1 .. hintBtnN

    void bind(Binder& b) override;
    void validate(SceneCheck& check) override;
    // Shows the pickups as the item table has them; a room's own refresh ends with this.
    void changeAction() override;
    // Takes a pickup lying here, or shows the remark for the event.
    void pushEvent(const std::string& str) override;
    // Every hint button shown while the hint mode is on and the room offers it.
    void setHintMode() override;
    // Opens the hint of that index: free at once, locked through the video offer.
    void pushHintBtn(int index);

    const RoomTable& table() const { return table_; }
    const HintRow* hintAt(int index) const;

    // Where hint button i (from 0) sits in every view: a row along the top edge, 8 px in
    // from the corner, as the settings button sits in the opposite one.
    static RectTransform hintButtonRect(int i);

protected:
    explicit Room(RoomTable table = {});
    // Whether hint button i is offered now (some hints come with progress).
    virtual bool offersHint(int i) const { (void)i; return true; }
    // The item has not been found yet.
    bool lying(const char* item) const;

private:
    RoomTable table_;
    std::vector<View*> pickupImgs_;
};

}  // namespace mz
