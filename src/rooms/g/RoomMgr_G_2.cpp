/*
 * Keeps the pane pictures, their buttons and a count of tears in step with the stored record.
 * changeAction rebuilds all of them from that record; pushEvent then changes one pane at a time
 * and stores the whole list again. The count serves only to choose the ripping sound.
 */
#include "rooms/g/RoomMgr_G_2.h"

#include "data/Const.h"
#include "core/RoomHost.h"
#include "data/StoredLists.h"
#include "platform/Binder.h"
#include "rooms/g/Shouji.h"
#include "services/SoundMgr.h"

namespace mz {


void RoomMgr_G_2::bindRoom(Binder& b) {
    b.field("viewImg", viewImg, Binder::Need::Image);
    b.fieldWithGaps("shoujiImgs", shoujiImgs, Binder::Need::Image, kShoujiPanes);
    b.field("shoujiBtns", shoujiBtns, Binder::Need::Button, kShoujiPanes);
}

void RoomMgr_G_2::validate(SceneCheck& check) {
    Room::validate(check);
    for (int i = 0; i < kShoujiPanes && i < int(shoujiImgs.size()) && i < int(shoujiBtns.size()); ++i) {
        View* btn = shoujiBtns[std::size_t(i)];
        if (isTearable(i) && !shoujiImgs[std::size_t(i)])
            check.error(view(), "shoujiImgs", "pane " + std::to_string(i) + " can be torn and needs its picture");
        // The refresh never touches these; they must stay tappable for their message.
        if (!isTearable(i) && btn && !btn->shown())
            check.error(btn, "shown", "the button of a pane that never tears must be shown");
    }
}

void RoomMgr_G_2::changeAction() {
    auto panes = readShouji(prefs());
    shoujiArray.assign(kShoujiPanes, 0);
    // Counted again from zero, or each refresh would add the same tears once more. A record with
    // three 1s gives 3, so the sounds carry on from there after a restart.
    shoujiCount = 0;
    for (std::size_t i = 0; i < std::size_t(kShoujiPanes) && i < shoujiImgs.size() && i < shoujiBtns.size(); ++i) {
        int v = panes[i];
        shoujiArray[i] = v;
        if (v == 1) {
            ++shoujiCount;
            if (shoujiImgs[i]) shoujiImgs[i]->setShown(false);
            shoujiBtns[i]->setShown(false);
        } else if (shoujiImgs[i]) {
            shoujiImgs[i]->setShown(true);
            shoujiBtns[i]->setShown(true);
        }
    }

    float g = outsideBrightness(mgr);
    viewImg->setColor({g, g, g, 1});
    Room::changeAction();
}

void RoomMgr_G_2::pushEvent(const std::string& str) {
    int k = -1;
    // Text that is no number is dropped, as is an index outside the screen, such as 20, or one
    // without a bound button.
    if (!parseDecimal(str, k) || k < 0 || k >= kShoujiPanes || k >= int(shoujiBtns.size())) return;
    if (!isTearable(k)) {
        mgr->showMessage("ここは破れなそうだ");
        return;
    }
    // A torn pane has no button left; a second tear must not count twice.
    if (shoujiArray[std::size_t(k)] == 1) return;

    shoujiArray[std::size_t(k)] = 1;
    if (View* img = shoujiImgs[std::size_t(k)]) img->setShown(false);
    shoujiBtns[std::size_t(k)]->setShown(false);

    // Ten light rips, then stronger ones, and the last pane gives way with the loudest.
    if (shoujiCount <= 9) mgr->playSE(SoundMgr::GAME_SYOUJI1);
    else if (shoujiCount == 15) mgr->playSE(SoundMgr::GAME_SYOUJI3);
    else mgr->playSE(SoundMgr::GAME_SYOUJI2);
    // Raised only after the sound is chosen, so the tests above see the tears before this one: 0
    // to 9 are the first ten, and 15 is the last of the sixteen tearable panes (twenty less four).
    ++shoujiCount;

    // Stored on every tear: the next refresh reads the record back and would otherwise show the
    // pane whole again.
    writeShouji(prefs(), shoujiArray);
}

}  // namespace mz
