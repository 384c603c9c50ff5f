/*
 * Passes the operation lock between tokens by moving the manager pointer; a null pointer means
 * nothing is held.
 */
#include "rooms/common/InputLock.h"

#include "core/GameMgr.h"

namespace mz {

InputLock::InputLock(GameMgr& mgr) : mgr_(&mgr) { mgr.setSousaFlg(false); }

InputLock& InputLock::operator=(InputLock&& o) noexcept {
    GameMgr* old = mgr_;
    mgr_ = o.mgr_;
    o.mgr_ = nullptr;
    if (old && old != mgr_) old->setSousaFlg(true);  // the same game's lock stays closed
    return *this;
}

void InputLock::release() {
    if (!mgr_) return;
    GameMgr* mgr = mgr_;
    // Cleared first, so the destructor after an explicit release does nothing.
    mgr_ = nullptr;
    mgr->setSousaFlg(true);
}

}  // namespace mz
