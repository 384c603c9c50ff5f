/*
 * Converts the pane record to and from a list, and derives the outside grey from story progress.
 */
#include "rooms/g/Shouji.h"

#include "data/Const.h"
#include "data/StoredLists.h"
#include "platform/Prefs.h"
#include "rooms/common/RoomProgress.h"

namespace mz {

bool isTearable(int pane) {
    return pane >= 0 && pane < kShoujiPanes && pane != 3 && pane != 5 && pane != 10 && pane != 16;
}

std::vector<int> readShouji(const Prefs& prefs) {
    const std::vector<int> intact(kShoujiPanes, 0);
    std::vector<int> panes;
    // The intact list is both the default for a missing record and the result when reading fails.
    if (!readNumberList(prefs.getString(Const::KEY_SHOUJI, joinList(intact)), kShoujiPanes, kShoujiPanes, panes))
        return intact;
    // A tinted pane cannot have been torn; a 1 there would only hide its button.
    for (int i = 0; i < kShoujiPanes; ++i)
        if (!isTearable(i)) panes[std::size_t(i)] = 0;
    return panes;
}

void writeShouji(Prefs& prefs, const std::vector<int>& panes) {
    prefs.setString(Const::KEY_SHOUJI, joinList(panes));
}

// Tested from the latest stage backwards: with the saw used and the phone flag still 2, the result
// is 1.0, not 0.65.
float outsideBrightness(const RoomHost* mgr) {
    if (itemState(mgr, Const::ITEM_SAW) == 2) return 1.0f;
    if (flagValue(mgr, Const::DATA_PHONE) == 2) return 0.65f;
    return 0.25f;
}

}  // namespace mz
