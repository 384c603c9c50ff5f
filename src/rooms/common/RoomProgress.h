#pragma once
// Reading the progress from a room that may not be bound to its game (a scene being checked).
#include <string>

#include "core/RoomHost.h"

namespace mz {

inline int itemState(const RoomHost* mgr, const std::string& key) { return mgr ? mgr->itemState(key) : 0; }

inline int flagValue(const RoomHost* mgr, const std::string& key) { return mgr ? mgr->flagValue(key) : 0; }

}  // namespace mz
