#include "rooms/common/CodeLockRoom.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "rooms/common/InputLock.h"
#include "services/SoundMgr.h"

namespace mz {

CodeLockRoom::CodeLockRoom(Opening opening, std::vector<HintRow> hints)
    : Room({int(hints.size()), std::move(hints)}), opening_(std::move(opening)), inputArray(opening_.start) {
    lock.onTurn = [this](const std::vector<int>& values) {
        if (values == opening_.answer) {
            btns->setShown(false);  // no second turn while it opens
            mgr->playSE(SoundMgr::GAME_CORRECT);
            startTask(opened());
        } else {
            mgr->playSE(SoundMgr::GAME_CHANGE);
        }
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
    for (int s : opening_.start) top = std::max(top, s);
    if (int(inputSps.size()) <= top)
        check.error(view(), "inputSps", "needs more than " + std::to_string(top) + " values (the lock uses " +
                                            std::to_string(top) + ")");
    for (std::size_t k = 0; k < inputImgs.size() && k < opening_.start.size(); ++k) {
        std::size_t v = std::size_t(opening_.start[k]);
        if (inputImgs[k] && v < inputSps.size() && inputImgs[k]->sprite() != inputSps[v])
            check.error(inputImgs[k], "image.sprite", "a wheel must start showing '" + inputSps[v] + "'");
    }
}

void CodeLockRoom::pushEvent(const std::string& str) { lock.turn(str); }

Task CodeLockRoom::opened() {
    InputLock input(*mgr);
    mgr->updateFlg(opening_.flag, 1);  // stored before the wait: quitting now keeps it
    co_await wait(1.0);
    if (opening_.sound >= 0) mgr->playSE(opening_.sound);
    input.release();  // before the move: PushRoomBtn ignores calls while locked
    mgr->PushRoomBtn(opening_.room);
}

}  // namespace mz
