#include "core/RoomRootMgr.h"

#include "core/RoomHost.h"
#include "platform/Binder.h"

namespace mz {

void RoomRootMgr::bind(Binder& b) {
    b.ref("mgr", mgr);
    b.field("roomStr", roomStr);
    b.field("leftRoomStr", leftRoomStr, Binder::Opt::Optional);
    b.field("rightRoomStr", rightRoomStr, Binder::Opt::Optional);
    b.field("backRoomStr", backRoomStr, Binder::Opt::Optional);
    b.field("isHint", isHint, Binder::Opt::Optional);
    // A room with its own controller carries the key its class is named after; the shared
    // classes (Room, CodeLockRoom) serve any view. Told here, beside the class's own fields.
    if (className().rfind("RoomMgr_", 0) == 0 && className() != "RoomMgr_" + roomStr)
        b.error("roomStr", "'" + roomStr + "' does not match the class " + className());
    b.handler("pushEvent", &RoomRootMgr::pushEvent);
    bindRoom(b);
}

void RoomRootMgr::validate(SceneCheck& check) {
    if (roomStr.empty()) check.error(view(), "roomStr", "a room needs its key");
}

}  // namespace mz
