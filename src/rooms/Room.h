#pragma once
// What every view shares, so that a room writes only what is its own: the hint buttons
// (bound, placed and shown by the hint mode) and the rows of its scene file's "room" block
// (hints, remarks, pickups, pictures by progress, doors, item uses). A view that has nothing
// else is the class "Room" itself and needs no code.
#include <map>
#include <string>
#include <vector>

#include "core/RoomRootMgr.h"
#include "rooms/RoomTable.h"

namespace mz {

class Room : public RoomRootMgr {
public:
    Room() = default;

    std::vector<View*> hintBtns;  // hintBtn1 .. hintBtnN

    void bind(Binder& b) override;
    void validate(SceneCheck& check) override;
    // Shows the pickups and the pictures as the progress has them and shuts the doors; a
    // room's own refresh ends with this.
    void changeAction() override;
    // Opens a door, takes a pickup, uses the selected item or shows the remark for the event.
    void pushEvent(const std::string& str) override;
    // Every hint button shown while the hint mode is on and the room offers it.
    void setHintMode() override;
    // Opens the hint of that index: free at once, locked through the video offer.
    void pushHintBtn(int index);

    const RoomTable& table() const { return table_; }
    const HintRow* hintAt(int index) const;

    void placeHintRow(float lift) override;

    // Where hint button i (from 0) sits in every view: a row along the top edge, 8 px in
    // from the corner, as the settings button sits in the opposite one; `lift` moves the row
    // up (into the band over a tall screen).
    static RectTransform hintButtonRect(int i, float lift = 0);

protected:
    // Whether hint button i is offered now (some hints come with progress).
    virtual bool offersHint(int i) const { (void)i; return true; }
    // The item has not been found yet.
    bool lying(const std::string& item) const;
    // Whether every condition holds as the progress stands.
    bool holds(const Conditions& conditions) const;
    // The element a row names ("name" or "name[i]"); nullptr when the scene has none.
    View* element(const std::string& field) const;

private:
    bool openDoor(const std::string& event);
    void shutDoors();
    bool use(const std::string& event);
    void showPickup(const std::string& picture, bool shown) const;

    RoomTable table_;
    std::map<std::string, View*> elements_;
};

}  // namespace mz
