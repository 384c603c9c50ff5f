/*
 * Turns the host's operation flag off when a token is made and on again when it is given up; a
 * null mgr_ marks a token that holds nothing.
 */
#include "rooms/common/InputLock.h"

#include "core/RoomHost.h"

namespace mz {

InputLock::InputLock(RoomHost& mgr) : mgr_(&mgr) { mgr.setSousaFlg(false); }

InputLock& InputLock::operator=(InputLock&& o) noexcept {
    RoomHost* old = mgr_;
    mgr_ = o.mgr_;
    o.mgr_ = nullptr;
    if (old && old != mgr_) old->setSousaFlg(true);  // the same game's lock stays closed
    return *this;
}

void InputLock::release() {
    if (!mgr_) return;
    RoomHost* mgr = mgr_;
    // Cleared first, so a later release, the destructor's included, does nothing.
    mgr_ = nullptr;
    mgr->setSousaFlg(true);
}

}  // namespace mz
