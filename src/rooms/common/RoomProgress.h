#pragma once
// Reading the progress tables from a room without adding keys to them.
#include <string>

#include "core/GameMgr.h"

namespace mz {

inline int itemState(const GameMgr* mgr, const std::string& key) {
    if (!mgr) return 0;
    auto it = mgr->itemDic.find(key);
    return it == mgr->itemDic.end() ? 0 : it->second;
}

inline int flagValue(const GameMgr* mgr, const std::string& key) {
    if (!mgr) return 0;
    auto it = mgr->flgDic.find(key);
    return it == mgr->flgDic.end() ? 0 : it->second;
}

}  // namespace mz
