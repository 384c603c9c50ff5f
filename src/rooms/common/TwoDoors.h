#pragma once
// A cabinet or closet with two doors of which only one stands open at a time: opening one
// side shuts the other.
namespace mz {

class View;

struct DoorSide {
    View* closedDoor = nullptr;   // the shut door, tapped to open it
    View* openPicture = nullptr;  // the side standing open
    View* way = nullptr;          // the button into the open side, if the view has one
};

// Opens `side` and shuts `other`. Missing parts are skipped.
void openOneSide(const DoorSide& side, const DoorSide& other);

}  // namespace mz
