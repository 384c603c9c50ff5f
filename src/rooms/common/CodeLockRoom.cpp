/*
 * Drives a picture-wheel lock from the Opening given by the derived room. Each tap turns one wheel
 * through WheelLock, whose onTurn check compares the reading with the answer and passes the result
 * to lockTurned.
 */
#include "rooms/common/CodeLockRoom.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "rooms/common/LockOpening.h"

namespace mz {

// The wheel values are copied from opening_, not from the moved-from parameter; this relies on
// opening_ being declared before inputArray.
CodeLockRoom::CodeLockRoom(Opening opening, std::vector<HintRow> hints)
    : Room({.hints = std::move(hints)}), opening_(std::move(opening)), inputArray(opening_.start) {
    lock.onTurn = [this](const std::vector<int>& values) {
        lockTurned(*this, *mgr, btns, values == opening_.answer, opening_.opens);
    };
}

void CodeLockRoom::bindRoom(Binder& b) {
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, int(opening_.answer.size()));
    b.sprites("inputSps", inputSps);
}

void CodeLockRoom::validate(SceneCheck& check) {
    Room::validate(check);
    // Every value the answer needs must have a picture, and the scene's wheels must show
    // the values the lock starts from.
    int top = *std::max_element(opening_.answer.begin(), opening_.answer.end());
    // Start values count too: answer 3, 7, 4 with start 0, 0, 0 gives 7, so at least eight
    // pictures are required.
    for (int s : opening_.start) top = std::max(top, s);
    if (int(inputSps.size()) <= top)
        check.error(view(), "inputSps", "needs more than " + std::to_string(top) + " values (the lock uses " +
                                            std::to_string(top) + ")");
    for (std::size_t k = 0; k < inputImgs.size() && k < opening_.start.size(); ++k) {
        std::size_t v = std::size_t(opening_.start[k]);
        // The constructor sets the values without drawing, so a different scene picture would
        // misstate the wheel until its first turn.
        if (inputImgs[k] && v < inputSps.size() && inputImgs[k]->sprite() != inputSps[v])
            check.error(inputImgs[k], "image.sprite", "a wheel must start showing '" + inputSps[v] + "'");
    }
}

void CodeLockRoom::pushEvent(const std::string& str) { lock.turn(str); }

}  // namespace mz
