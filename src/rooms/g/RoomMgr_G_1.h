#pragma once
// "G_1": the closet with two sliding doors. Opening one side shuts the other; the futon
// lies behind the left door until it is taken.
#include <string>

#include "rooms/Room.h"
#include "rooms/common/Doors.h"

namespace mz {

class RoomMgr_G_1 : public Room {
public:
    View* leftBtn = nullptr;
    View* rightBtn = nullptr;
    View* leftImg = nullptr;
    View* rightImg = nullptr;
    View* futonImg = nullptr;

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Doors doors() const;
};

}  // namespace mz
