// Room navigation, the fixed buttons of the game screen and the message line.
#include "data/Const.h"
#include "core/GameMgr.h"
#include "core/RoomRootMgr.h"
#include "platform/Engine.h"
#include "services/SoundMgr.h"

namespace mz {

// Moves to the room named by roomIndex, which callers set first. The old message is cleared before
// anything else, so that one shown for the new room survives.
void GameMgr::showNextRoom() {
    stopMessage();
    RoomRootMgr* next = room(roomIndex);
    if (!next) return;  // unknown keys are caught when the scene is checked
    if (activeRoomMgr) activeRoomMgr->view()->setShown(false);
    buttonL->setShown(false);
    buttonR->setShown(false);
    buttonB->setShown(false);
    // All three arrows were hidden above, so each one comes back only if the new room has a link
    // that way.
    if (!next->leftRoomStr.empty()) buttonL->setShown(true);
    if (!next->rightRoomStr.empty()) buttonR->setShown(true);
    if (!next->backRoomStr.empty()) buttonB->setShown(true);
    // Runs while activeRoomMgr still points to the room being left; currentRoomKey() changes only
    // after the assignment below.
    next->changeAction();
    next->view()->setShown(true);
    activeRoomMgr = next;

    const std::string& key = next->roomStr;
    // The ringing phone takes precedence: while its flag is 1, the noise next door is neither
    // mentioned nor started. Indexing flgDic also adds a missing flag as 0.
    if (flgDic[Const::DATA_PHONE] == 1) {
        if (key == "A" || key == "A_1" || key == "A_1_2") showMessage("ずーっと、電話が鳴っている");
    } else if (flgDic[Const::DATA_TONARI] == 1 && (key == "B" || key == "B_1" || key == "B_1_2")) {
        showMessage("なんか、隣の部屋が騒がしいな");
        if (key == "B_1_2") playSE(SoundMgr::GAME_TONARI);
    }
}

// Handles the fixed buttons by number, and ignores them all while sousaFlg is off.
void GameMgr::PushRootBtn(int index) {
    if (!sousaFlg || index < 1 || index > 13) return;
    // Moving (1 to 3), opening the settings (4) and 7 need rootFlg. The close buttons 5, 6, 11 and
    // 13 must work without it, because an open window has turned it off.
    bool needsRoute = index <= 4 || index == 7;
    if (needsRoute && !rootFlg) return;
    switch (index) {
        case 1:
            roomIndex = activeRoomMgr->leftRoomStr;
            showNextRoom();
            break;
        case 2: {
            activeRoomMgr->onHide();
            roomIndex = activeRoomMgr->backRoomStr;
            // Read before showNextRoom, which replaces activeRoomMgr. The sound tied to the room
            // being left is stopped before the next room is shown.
            const std::string& left = activeRoomMgr->roomStr;
            if ((left == "A_1_2" || left == "B_1_2") && flgDic[Const::DATA_PHONE] == 1)
                stopSE(SoundMgr::GAME_PHONE_BELL);
            else if (left == "B_1_2" && flgDic[Const::DATA_TONARI] == 1)
                stopSE(SoundMgr::GAME_TONARI);
            showNextRoom();
            break;
        }
        case 3:
            roomIndex = activeRoomMgr->rightRoomStr;
            showNextRoom();
            break;
        case 4:
            rootFlg = false;
            playSE(SoundMgr::GAME_CLICK);
            settingWindow->setShown(true);
            break;
        case 5:
            rootFlg = true;
            itemDetailWindow->setShown(false);
            // Closing the detail window also drops the selection, so isSelected() is false until a
            // slot is tapped again.
            selItemIndex = -1;
            selectedImg->setShown(false);
            detailItem = "";
            stopMessage();
            break;
        case 6:
            rootFlg = true;
            playSE(SoundMgr::GAME_CLICK);
            settingWindow->setShown(false);
            break;
        case 7:
        case 9:
            rootFlg = false;
            playSE(SoundMgr::GAME_CLICK);
            break;
        case 8:
        case 10:
            rootFlg = true;
            playSE(SoundMgr::GAME_CLICK);
            break;
        case 11:
            hintWindow->setShown(false);
            rootFlg = true;
            playSE(SoundMgr::GAME_CLICK);
            break;
        // Unlike 13, this leaves rootFlg off while the video plays; tick() turns it on when a
        // reward arrives.
        case 12:
            playSE(SoundMgr::GAME_CLICK);
            movieWindow->setShown(false);
            if (rewardedAd && rewardedAd->isLoaded()) showAd();
            break;
        case 13:
            movieWindow->setShown(false);
            rootFlg = true;
            playSE(SoundMgr::GAME_CLICK);
            break;
    }
}

void GameMgr::PushRoomBtn(const std::string& str) {
    if (!sousaFlg) return;
    // Has to run before the move, while currentRoomKey() still names the room being left.
    if (currentRoomKey() == "B_1_2" && flgDic[Const::DATA_PHONE] == 1) stopSE(SoundMgr::GAME_PHONE_BELL);
    roomIndex = str;
    showNextRoom();
}

// Takes the same link as button 2, but without testing rootFlg, calling onHide() or stopping
// sounds.
void GameMgr::showBackRoom() {
    if (!sousaFlg) return;
    roomIndex = activeRoomMgr->backRoomStr;
    showNextRoom();
}

void GameMgr::showMessage(const std::string& message) {
    // A fade left over from the previous message would otherwise go on and dim the new one.
    tweens().kill(messageText, false);
    messageFlg = true;
    messageText->setText(message);
    messageText->setColor({1, 1, 1, 1});
    messageText->setShown(true);
    logMessage(message);
    // Left for the player's next tap when messages wait; otherwise 3 s and a 1 s fade.
    if (keepMessage) messageTap_ = engine().taps();
    else tweens().color(messageText, {1, 1, 1, 0}, 1.0f).delay(3.0f);
}

void GameMgr::stopMessage() {
    tweens().kill(messageText, false);  // a fade still running would bring the text back
    messageFlg = false;
    // Only the alpha changes; the text and the view's shown state stay, and showMessage restores
    // full white.
    messageText->setColor({1, 1, 1, 0});
}

}  // namespace mz
