#include "rooms/a/RoomMgr_A_1_2.h"

#include "data/Const.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "services/SoundMgr.h"

namespace mz {

RoomMgr_A_1_2::RoomMgr_A_1_2() {
    const std::string landlady = "（ 女将さん ）", guest = "（ 男 ）";
    nameArray = {landlady, guest, landlady, guest, landlady, guest};
    messageArray = {
        "お客様、朝食のご用意ができております。",
        "あ、はい。それが、部屋の扉が……",
        "申し忘れました、貴重品は金庫に入れてから\nお越しくださいね。マヌケなタヌキとバトル！",
        "行きたいのは山々なんですが、扉が……",
        "（ プツッ……ツー、ツー、ツー ）",
        "朝ごはんの話、また言ってたな。\n最後のは、まるで意味がわからないし……\n変わった女将さんだなあ。",
    };
}

namespace {
const Color kClear{1, 1, 1, 0};
const Color kWhite{1, 1, 1, 1};
}  // namespace

void RoomMgr_A_1_2::bindRoom(Binder& b) {
    b.field("phoneImg", phoneImg, Binder::Need::Image);
    b.field("phoneBtn", phoneBtn, Binder::Need::Button);
    b.field("phoneWindowObj", phoneWindowObj);
    b.field("pWindowImg", pWindowImg, Binder::Need::Image);
    b.field("pNameText", pNameText, Binder::Need::Text);
    b.field("pMessageText", pMessageText, Binder::Need::Text);
    b.field("pNextBtn", pNextBtn, Binder::Need::Button);
}

// The call window starts closed and see-through. Done at load rather than on the first
// frame the view shows, so a tap in that very frame cannot have the window hidden again.
void RoomMgr_A_1_2::awake() {
    phoneWindowObj->setShown(false);
    pWindowImg->setColor(kClear);
    pNameText->setColor(kClear);
    pMessageText->setColor(kClear);
    pNextBtn->setShown(false);
}

void RoomMgr_A_1_2::changeAction() {
    phoneImg->setShown(false);
    if (itemState(mgr, Const::ITEM_HANDLE) == 2) {
        phoneBtn->setShown(true);
        int phone = flagValue(mgr, Const::DATA_PHONE);
        if (phone == 2) {
            status = 2;
        } else if (phone == 1) {
            status = 1;
            phoneSeq.kill(false);
            phoneSeq = tweens().sequence();
            phoneSeq.callback([this] { phoneImg->setShown(true); })
                .interval(0.1f)
                .callback([this] { phoneImg->setShown(false); })
                .interval(0.1f)
                .loops(-1);
            mgr->playSE(SoundMgr::GAME_PHONE_BELL);
        }
    } else {
        phoneBtn->setShown(false);
    }
    Room::changeAction();
}

void RoomMgr_A_1_2::pushEvent(const std::string& str) {
    (void)str;  // the telephone and the next button both act by the state of the call
    switch (status) {
        case 1:
            phoneSeq.kill(false);
            phoneImg->setShown(false);  // the blink may have stopped on the lit picture
            mgr->stopSE(SoundMgr::GAME_PHONE_BELL);
            pNameText->setText(nameArray[lineIndex()]);
            pMessageText->setText(messageArray[lineIndex()]);
            startTask(phoneAnime());
            break;
        case 99:
            pIndex += 1;
            if (pIndex < LINE_COUNT) startTask(messageAnime());
            else startTask(endAnime());
            break;
        case 2:
            mgr->showMessage("「マヌケなタヌキとバトル」って\n何だったんだろう？");
            break;
        default:
            break;
    }
}

// pIndex never passes the last line while a line is shown; kept in range all the same.
std::size_t RoomMgr_A_1_2::lineIndex() const {
    return std::size_t(pIndex < 0 ? 0 : pIndex < LINE_COUNT ? pIndex : LINE_COUNT - 1);
}

Task RoomMgr_A_1_2::phoneAnime() {
    status = 99;
    callLock = InputLock(*mgr);
    phoneWindowObj->setShown(true);
    tweens().color(pWindowImg, kWhite, 1.0f);
    co_await wait(1.0);
    startTask(messageAnime());
}

Task RoomMgr_A_1_2::messageAnime() {
    pNextBtn->setShown(false);
    tweens().color(pNameText, kClear, 0.5f);
    tweens().color(pMessageText, kClear, 0.5f);
    if (pIndex == 5) mgr->stopSE(SoundMgr::GAME_PHONE_CUT);
    co_await wait(1.0);

    pNameText->setText(nameArray[lineIndex()]);
    pMessageText->setText(messageArray[lineIndex()]);
    auto& text = pMessageText->text();
    if (pIndex == 2 || pIndex == 5) {
        text->halign = HAlign::Left;
        text->valign = VAlign::Middle;
    } else {
        text->halign = HAlign::Center;
        text->valign = VAlign::Middle;
        if (pIndex == 4) mgr->playSE(SoundMgr::GAME_PHONE_CUT);
    }
    pNameText->setColor(kWhite);
    co_await wait(0.5);

    tweens().color(pMessageText, kWhite, 1.0f);
    co_await wait(1.0);

    pNextBtn->setShown(true);
}

Task RoomMgr_A_1_2::endAnime() {
    pNextBtn->setShown(false);
    tweens().color(pWindowImg, kClear, 1.0f);
    tweens().color(pNameText, kClear, 1.0f);
    tweens().color(pMessageText, kClear, 1.0f);
    co_await wait(1.0);

    phoneWindowObj->setShown(false);
    mgr->updateFlg(Const::DATA_PHONE, 2);
    status = 2;
    callLock.release();
    if (isHint) setHintMode();  // the hints about the call
}

// The hints after the first are about the call: offered once it is over.
bool RoomMgr_A_1_2::offersHint(int i) const { return i == 0 || flagValue(mgr, Const::DATA_PHONE) == 2; }

}  // namespace mz
