#include "core/RoomRootMgr.h"

#include "core/GameMgr.h"
#include "platform/Binder.h"

namespace mz {

void RoomRootMgr::bind(Binder& b) {
    b.ref("mgr", mgr);
    b.field("roomStr", roomStr);
    b.field("leftRoomStr", leftRoomStr, Binder::Opt::Optional);
    b.field("rightRoomStr", rightRoomStr, Binder::Opt::Optional);
    b.field("backRoomStr", backRoomStr, Binder::Opt::Optional);
    b.field("isHint", isHint, Binder::Opt::Optional);
    b.handler("pushEvent", &RoomRootMgr::pushEvent);
    bindRoom(b);
}

void RoomRootMgr::validate(SceneCheck& check) {
    if (roomStr.empty()) check.error(view(), "roomStr", "a room needs its key");
    // A room with its own controller carries the key its class is named after.
    if (className() != "RoomMgr_" && className() != "RoomMgr_" + roomStr)
        check.error(view(), "roomStr", "'" + roomStr + "' does not match the class " + className());
}

}  // namespace mz
