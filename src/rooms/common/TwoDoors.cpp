/*
 * Sets both sides' views in one call, so the result is the same whichever side stood open before.
 */
#include "rooms/common/TwoDoors.h"

#include "platform/View.h"

namespace mz {

namespace {
void show(View* v, bool on) {
    if (v) v->setShown(on);
}
}  // namespace

void openOneSide(const DoorSide& side, const DoorSide& other) {
    show(side.closedDoor, false);
    show(side.way, true);
    show(other.closedDoor, true);
    show(other.way, false);
    show(other.openPicture, false);
    show(side.openPicture, true);
}

}  // namespace mz
