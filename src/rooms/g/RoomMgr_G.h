#pragma once
// "G": the bedroom wall with the paper screen and the closet. Shows the panes torn so far,
// the outside at the brightness of the story, and the futon once it is laid out.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_G : public Room {
public:
    View* viewImg = nullptr;
    View* futonImg = nullptr;
    std::vector<View*> shoujiImgs;  // pane i seen from afar; null for the panes that never tear

    void changeAction() override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
