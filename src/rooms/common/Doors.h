#pragma once
// The doors of a cabinet, a closet or a small cupboard. They are all shut again on every
// visit, and opening one shuts the others: only one side stands open at a time.
#include <initializer_list>
#include <string>
#include <vector>

namespace mz {

class GameMgr;
class View;

struct DoorSide {
    const char* event;              // the tap that opens it
    View* closedDoor = nullptr;     // the shut door, tapped to open it
    View* openPicture = nullptr;    // the side standing open
    View* way = nullptr;            // the button into the open side, if the view has one
};

class Doors {
public:
    Doors(std::initializer_list<DoorSide> sides) : sides_(sides) {}

    // Every side shut; the doors take taps only while `openable` (a cabinet still locked).
    void shutAll(bool openable) const;
    // Opens the side whose event this is, with the door's sound, and shuts the others.
    // Returns that side's index, or -1 when the event opens no door.
    int open(GameMgr& mgr, const std::string& event) const;

private:
    std::vector<DoorSide> sides_;
};

}  // namespace mz
