/*
 * Keeps a set of doors consistent by rewriting the views of all sides at once, so the result does
 * not depend on which side was open before. Views a side lacks are skipped.
 */
#include "rooms/common/Doors.h"

#include "core/GameMgr.h"
#include "platform/View.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
void show(View* v, bool on) {
    if (v) v->setShown(on);
}
}  // namespace

void Doors::shutAll(bool openable) const {
    for (const DoorSide& s : sides_) {
        // When not openable, even the shut door's view is hidden, which leaves nothing to tap.
        show(s.closedDoor, openable);
        show(s.openPicture, false);
        show(s.way, false);
    }
}

int Doors::open(GameMgr& mgr, const std::string& event) const {
    int opened = -1;
    for (int i = 0; i < int(sides_.size()); ++i)
        if (event == sides_[std::size_t(i)].event) opened = i;
    // An unknown event returns before any view or sound is touched.
    if (opened < 0) return -1;
    for (int i = 0; i < int(sides_.size()); ++i) {
        const DoorSide& s = sides_[std::size_t(i)];
        show(s.closedDoor, i != opened);
        show(s.openPicture, i == opened);
        show(s.way, i == opened);
    }
    mgr.playSE(SoundMgr::GAME_DOOR);
    return opened;
}

}  // namespace mz
