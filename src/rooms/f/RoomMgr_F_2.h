#pragma once
// "F_2": the cabinet. While locked its lock plate leads to "F_2_1"; once unlocked a tap on
// a door opens it (and shuts the other), and the open side leads inside. The saw lies
// behind the right door.
#include <string>

#include "rooms/Room.h"
#include "rooms/common/Doors.h"

namespace mz {

class RoomMgr_F_2 : public Room {
public:
    View* leftImg = nullptr;
    View* rightImg = nullptr;
    View* sawImg = nullptr;  // inside rightImg
    View* rLeftBtn = nullptr;
    View* rRightBtn = nullptr;
    View* rInputBtn = nullptr;
    View* eLeftBtn = nullptr;
    View* eRightBtn = nullptr;

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Doors doors() const;
};

}  // namespace mz
