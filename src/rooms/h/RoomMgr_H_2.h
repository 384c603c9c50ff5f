#pragma once
// "H_2": the shoe cabinet. While locked its lock plate leads to "H_2_1"; once unlocked a tap
// opens the door and the geta inside can be taken. The door is shut on every visit.
#include <string>

#include "rooms/Room.h"
#include "rooms/common/Doors.h"

namespace mz {

class RoomMgr_H_2 : public Room {
public:
    View* doorImg = nullptr;
    View* getaImg = nullptr;
    View* rBtn = nullptr;
    View* doorBtn = nullptr;

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Doors doors() const;
};

}  // namespace mz
