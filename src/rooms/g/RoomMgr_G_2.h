#pragma once
// "G_2": the paper screen close up, twenty panes. A tap tears a pane for good (the record
// "DATA_SHOUJI" keeps it torn across restarts); the four tinted panes never tear.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_G_2 : public Room {
public:
    View* viewImg = nullptr;
    std::vector<View*> shoujiImgs;  // intact pane i; null for the panes that never tear
    std::vector<View*> shoujiBtns;  // pane i's button, passes "i"
    // Rebuilt from the stored record at every refresh: the record is the only truth.
    std::vector<int> shoujiArray = std::vector<int>(20, 0);
    int shoujiCount = 0;

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
