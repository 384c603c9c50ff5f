#include "rooms/e/RoomMgr_E_1_1.h"

#include "data/Const.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "rooms/common/LockOpening.h"
#include "rooms/common/WheelLock.h"
#include "services/SoundMgr.h"

namespace mz {


namespace {
// か ま た ぎ ば は た こ こ ま with ま, た and ば crossed out leaves かぎはここ.
const std::vector<int> kAnswer{0, 1, 1, 0, 1, 0, 1, 0, 0, 1};
}  // namespace

void RoomMgr_E_1_1::bindRoom(Binder& b) {
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, SWITCH_COUNT);
}

// Every switch starts off, whatever the scene shows.
void RoomMgr_E_1_1::awake() {
    inputArray.assign(SWITCH_COUNT, 0);
    for (View* mark : inputImgs)
        if (mark) mark->setShown(false);
}

void RoomMgr_E_1_1::pushEvent(const std::string& str) {
    int k = wheelIndex(str, int(inputImgs.size()));
    if (k < 0) return;
    auto i = std::size_t(k);
    if (inputArray[i] != 0) {
        inputImgs[i]->setShown(false);
        inputArray[i] = 0;
    } else {
        inputImgs[i]->setShown(true);
        inputArray[i] = 1;
    }
    lockTurned(*this, *mgr, btns, inputArray == kAnswer,
               {Const::DATA_INPUT_KINKO, SoundMgr::GAME_KINKO_OPEN, "E_1"});
}

}  // namespace mz
