#include "rooms/common/InputLock.h"

#include "core/GameMgr.h"

namespace mz {

InputLock::InputLock(GameMgr& mgr) : mgr_(&mgr) { mgr.setSousaFlg(false); }

InputLock& InputLock::operator=(InputLock&& o) noexcept {
    if (this != &o) {
        release();
        mgr_ = o.mgr_;
        o.mgr_ = nullptr;
    }
    return *this;
}

void InputLock::release() {
    if (!mgr_) return;
    GameMgr* mgr = mgr_;
    mgr_ = nullptr;
    mgr->setSousaFlg(true);
}

}  // namespace mz
