// Screen fit, the operation lock, the settings window and the ways out of the scene.
#include "data/Const.h"
#include "core/GameMgr.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "core/RoomRootMgr.h"
#include "services/SoundMgr.h"

#include <utility>

namespace mz {

namespace {
// The game area's height; on a tall screen the rest of the screen is a band above it.
constexpr float kAreaHeight = 1136;
// The settings button and the bulbs are 80 units, 8 under the room view's top edge. They move
// up into the band once it holds them with 16 units (9 CSS px on a 360-px phone, the bulbs'
// own spacing) above and below.
constexpr float kRowButton = 80, kRowInset = 8, kBandForRow = kRowButton + 2 * 16;
constexpr float kRowCentre = kRowInset + kRowButton / 2;

// Moves the top edge of an element up by `by`, its other edges staying where they are.
void raiseTop(View& v, const RectTransform& home, float by) {
    RectTransform& r = v.rect();
    r = home;
    r.sizeDelta.y += by;
    r.anchoredPosition.y += by * (1 - r.pivot.y);
}
}  // namespace

void GameMgr::setDisplay() {
    Vec2 px = engine().screen();
    int w = int(px.x), h = int(px.y);
    screenWidth = 640;
    if (w > 0 && h / w > 1) {
        screenHeight = float(double(h) / (double(w) / 640.0));
        mainObj->setLocalPosition({0, -0.5f * screenHeight});
    } else {
        scene().canvas().mode = CanvasScaler::Mode::Expand;
        screenHeight = kAreaHeight;
    }
    fadeImg->setSize({screenWidth, screenHeight});
    fitBand(screenHeight - kAreaHeight);
}

std::vector<View*> GameMgr::bandCovers() const {
    std::vector<View*> out{futonFadeImg};
    for (View* w : {itemDetailWindow, hintWindow, movieWindow, settingWindow, logWindow})
        if (w)
            for (auto& c : w->children())
                if (c->name() == "dim") out.push_back(c.get());
    return out;
}

void GameMgr::fitBand(float band) {
    bandHeight = band;
    if (bandHomes_.empty())
        for (View* v : bandCovers()) bandHomes_.emplace_back(v, std::as_const(*v).rect());
    if (!settingHome_) settingHome_ = std::as_const(*settingBtn).rect();
    // The backdrops and the futon's blackout reach the screen's top, so that nothing in the
    // band reacts while they are up and the band darkens with the rest.
    for (auto& [v, home] : bandHomes_) raiseTop(*v, home, band);
    rowLift = band >= kBandForRow ? kRowCentre + band / 2 : 0;
    settingBtn->rect() = *settingHome_;
    settingBtn->rect().anchoredPosition.y += rowLift;
    for (auto& [key, r] : roomDictionary) r->placeHintRow(rowLift);
    // The save notice hangs under the row, as it does under the row's own place.
    if (rowLift > 0) scene().setNoticeTop(band / 2 + kRowButton / 2 + kRowInset);
}

void GameMgr::setSousaFlg(bool flg) {
    sousaFlg = flg;
    arrowObj->setShown(flg);
}

void GameMgr::PushSettingBtn(int index) {
    auto refreshRoom = [this] {
        if (activeRoomMgr && activeRoomMgr->isHint) activeRoomMgr->setHintMode();
    };
    switch (index) {
        case 0:
            soundMgr->soundKbn = 0;
            playSE(SoundMgr::GAME_CLICK);
            prefs().setInt(Const::SOUND, 0);
            sSoundOnBtn->setShown(true);
            sSoundOffBtn->setShown(false);
            break;
        case 1:
            soundMgr->soundKbn = 1;
            prefs().setInt(Const::SOUND, 1);
            sSoundOnBtn->setShown(false);
            sSoundOffBtn->setShown(true);
            break;
        case 2: {
            playSE(SoundMgr::GAME_CLICK);
            Prefs::Batch batch(prefs());
            saveTime();
            prefs().setInt(Const::GETAD, 1);
            loadScene("TitleScene");
            break;
        }
        case 3:
            playSE(SoundMgr::GAME_CLICK);
            hintMode = 1;
            prefs().setInt(Const::HINT_MODE, 1);
            sModeHBtn->setShown(true);
            sModeNBtn->setShown(false);
            refreshRoom();
            break;
        case 4:
            playSE(SoundMgr::GAME_CLICK);
            hintMode = 0;
            prefs().setInt(Const::HINT_MODE, 0);
            sModeHBtn->setShown(false);
            sModeNBtn->setShown(true);
            refreshRoom();
            break;
        case 5:
        case 6:
            playSE(SoundMgr::GAME_CLICK);
            setTextSize(index == 6 ? TEXT_LARGE : TEXT_STANDARD);
            prefs().setInt(Const::TEXT_SIZE, textSize);
            break;
        case 7:
        case 8:
            playSE(SoundMgr::GAME_CLICK);
            setKeepMessage(index == 7);
            prefs().setInt(Const::KEEP_MESSAGE, keepMessage ? 1 : 0);
            break;
        case 9:
        case 10:
            playSE(SoundMgr::GAME_CLICK);
            setSoundCaption(index == 9);
            prefs().setInt(Const::SOUND_CAPTION, soundCaption ? 1 : 0);
            break;
        default:
            break;
    }
}

// The time is saved before the two-second fade, and the scene loads only from the fade's
// completion.
void GameMgr::endAnimation() {
    saveTime();
    fadeImg->setColor({0, 0, 0, 0});
    fadeImg->setShown(true);
    tweens().color(fadeImg, {0, 0, 0, 1}, 2.0f).onComplete([this] { loadScene("EndingScene"); });
}

// The room changes when the picture has turned fully black, after half a second, so the switch
// itself is not seen.
void GameMgr::futonFade() {
    futonFadeImg->setShown(true);
    tweens()
        .sequence()
        .append(tweens().color(futonFadeImg, {0, 0, 0, 1}, 0.5f))
        .callback([this] { PushRoomBtn("E_2_1"); })
        .append(tweens().color(futonFadeImg, {0, 0, 0, 0}, 0.5f))
        .callback([this] { futonFadeImg->setShown(false); });
}

Task GameMgr::changeScene(std::string name, std::string itemName) {
    setSousaFlg(false);
    fadeImg->setShown(true);
    co_await wait(1.5);
    tweens().color(fadeImg, {0, 0, 0, 1}, 1.5f);
    // Half a second longer than the fade, so the screen is already black when the item is recorded
    // and the scene changes, 3.5 seconds after the start.
    co_await wait(2.0);
    if (!itemName.empty()) updateValue(itemName, UPDATE_GET_SILENT);
    loadScene(name);
}

}  // namespace mz
