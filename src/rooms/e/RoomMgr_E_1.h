#pragma once
// "E_1": the safe. Once open, the key lies inside on a cloth and can be taken.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_E_1 : public Room {
public:
    View* kinkoImg = nullptr;
    View* keyImg = nullptr;  // inside kinkoImg: neither seen nor tapped while the safe is shut

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
