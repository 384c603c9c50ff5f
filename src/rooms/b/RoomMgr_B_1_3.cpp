/*
 * Wires five colour panels to a WheelLock: a tap goes from pushEvent into the lock, which advances
 * and redraws one panel, and the onTurn callback then compares the whole reading with answer().
 * lockTurned takes either result further. The lock edits inputArray by reference, so values()
 * reflects each turn at once.
 */
#include "rooms/b/RoomMgr_B_1_3.h"

#include <algorithm>

#include "data/Const.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "platform/Scene.h"
#include "rooms/common/LockOpening.h"

namespace mz {

RoomMgr_B_1_3::RoomMgr_B_1_3() {
    lock.onTurn = [this](const std::vector<int>& values) {
        // -1 leaves the opening without a sound of its own.
        lockTurned(*this, *mgr, btns, values == answer(), {Const::DATA_INPUT_TANA, -1, "B_1"});
    };
}

namespace {
const std::vector<int> kStart{0, 0, 0, 0, 0};
}  // namespace

const std::vector<int>& RoomMgr_B_1_3::answer() {
    static const std::vector<int> kAnswer{4, 5, 0, 1, 3};
    return kAnswer;
}

void RoomMgr_B_1_3::bindRoom(Binder& b) {
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, PANEL_COUNT);
    b.field("inputCls", inputCls);
    b.sprites("inputSps", inputSps);
}

void RoomMgr_B_1_3::validate(SceneCheck& check) {
    Room::validate(check);
    // Indices count from 0, so the answer's highest colour, 5, needs six entries.
    int needed = *std::max_element(answer().begin(), answer().end()) + 1;
    if (int(inputCls.size()) < needed)
        check.error(view(), "inputCls", "needs at least " + std::to_string(needed) + " colours (the answer uses " +
                                            std::to_string(needed - 1) + ")");
    // With fewer faces, WheelLock would tint a panel but leave the previous colour's sign on it.
    if (inputSps.size() != inputCls.size())
        check.error(view(), "inputSps", "needs one face per colour of inputCls (" + std::to_string(inputCls.size()) + ")");
}

// Every panel starts at colour 0, whatever tint the scene gave it.
void RoomMgr_B_1_3::awake() { lock.reset(kStart, true); }

void RoomMgr_B_1_3::pushEvent(const std::string& str) { lock.turn(str); }


}  // namespace mz
