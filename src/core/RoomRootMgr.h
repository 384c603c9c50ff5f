#pragma once
// Base of every room controller: the view's key, its neighbours and the hint flag.
#include <string>

#include "platform/Controller.h"

namespace mz {

class RoomHost;
class Binder;

class RoomRootMgr : public Controller {
public:
    RoomHost* mgr = nullptr;  // the game scene's controller, as far as a room may use it
    std::string roomStr;
    std::string leftRoomStr;
    std::string rightRoomStr;
    std::string backRoomStr;
    bool isHint = false;

    // Rebuilds the view from the progress tables; ends with setHintMode when isHint.
    virtual void changeAction() = 0;
    virtual void pushEvent(const std::string& str) = 0;
    virtual void setHintMode() = 0;
    virtual void onHide() {}
    // The screen's fit moves the row of hint buttons up by `lift` (0: their own place).
    virtual void placeHintRow(float lift) { (void)lift; }
    // True while the ringing telephone has been answered in this view: the bell is silent.
    virtual bool answeringPhone() const { return false; }
    // The room that pushEvent(str) leads to as things stand, "" when it leads nowhere: the
    // ways a room opens in its own code rather than through a room button.
    virtual std::string eventWay(const std::string& str) const {
        (void)str;
        return "";
    }

    std::string ownerName() const override { return roomStr; }
    void bind(Binder& b) override;
    void validate(SceneCheck& check) override;

protected:
    RoomRootMgr() = default;
    // The room's own fields and handlers, after the common ones.
    virtual void bindRoom(Binder& b) { (void)b; }
};

}  // namespace mz
