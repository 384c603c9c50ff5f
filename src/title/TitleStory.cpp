// The story introduction: the inn, the guest room, the narration, the landlady's call and
// the rules card. Each stretch between two taps is one timed task.
#include "data/Const.h"
#include "platform/Tween.h"
#include "services/SoundMgr.h"
#include "title/TitleMgr.h"

namespace mz {

namespace {
// White at zero alpha, so a fade between this and kWhite changes the opacity alone.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
}  // namespace

const std::array<const char*, 4> TitleMgr::sPhoneNameArray = {
    "（ 女将さん ）",
    "（ 男 ）",
    "（ 女将さん ）",
    "（ 男 ）",
};

// Paired by index with sPhoneNameArray, so a line added to one needs its speaker in the other.
const std::array<const char*, 4> TitleMgr::sPhoneMessArray = {
    "おはようございます、女将でございます。\n"
    "「香月」へようこそおいでくださいました。\n"
    "お部屋の居心地はいかがですか？",
    "いやあ、さすが老舗の旅館って感じで\n"
    "すごく落ち着きます。\n"
    "すっかり気に入っちゃいました！",
    "まあ、うれしい。ありがとうございます。\n"
    "朝ごはんのご用意ができましたので、\n"
    "「桔梗の間」までお越しくださいませ。",
    "はい、わかりました！",
};

// Puts every story view into its starting state. The fades animate from the current colour, so a
// view left opaque here would show no fade-in.
void TitleMgr::initStory() {
    sGaikanImg->setShown(false);
    sGaikanImg->setColor(kClear);
    sGaikanImg1->setColor(kClear);
    sGaikanImg2->setColor(kClear);
    sRoomImg->setShown(false);
    sRoomImg->setColor(kClear);
    sPhoneImg->setShown(false);
    sPhoneImg->setColor(kClear);
    sPhoneWindowImg->setColor(kClear);
    sPhoneNameText->setColor(kClear);
    sPhoneMessText->setColor(kClear);
    sTapBtn->setShown(false);
    sTextsObj->setShown(false);
    for (View* t : sTexts) t->setColor(kClear);
    sNextBtn->setShown(false);
    sRuleImg->setShown(false);
}

// Moves the story on by one tap. The status names the stretch whose tap is awaited, and the tasks
// set it when they are ready for that tap. Each branch that starts a task first hides its button,
// because the status may stay unchanged while the task runs and a second tap would start it twice.
void TitleMgr::pushStoryNext() {
    switch (status) {
        case 1:
            sTapBtn->setShown(false);
            startTask(initStoryAnime2());
            break;
        case 2:
            // The bell may still be ringing when the call is answered.
            soundMgr->stopSE(SoundMgr::TITLE_PHONE_BELL);
            sTapBtn->setShown(false);
            startTask(initStoryAnime3());
            break;
        case 3:
            sNextBtn->setShown(false);
            // pIndex runs from 0 to 3: three taps raise it to 3 and show the remaining lines, and
            // the fourth ends the call.
            if (pIndex > 2) {
                startTask(initStoryAnime4());
            } else {
                ++pIndex;
                startTask(showPhone());
            }
            break;
        case 4:
            sTextsObj->setShown(false);
            sRuleImg->setShown(true);
            // sTapBtn stays shown from the previous stretch, so the next tap closes the rules card
            // and starts the game.
            status = 5;
            break;
        case 5:
            GoNext();
            break;
        default:
            break;
    }
}

Task TitleMgr::initStoryAnime() {
    layerStory->setShown(true);
    tweens().color(sBackImg, kBlack, 2.0f);
    sGaikanImg->setShown(true);
    // Tweens run alongside the task, so each wait covers the fade before it and adds a pause: here
    // 2 seconds of fade and 1 of rest. The whole stretch takes 3 + 3 + 2 + 2 = 10 seconds.
    co_await wait(3.0);

    tweens().color(sGaikanImg, Const::ColorConverter("#CCCCCC", 1.0f), 2.0f);
    co_await wait(3.0);

    tweens().color(sGaikanImg1, kWhite, 1.0f);
    co_await wait(2.0);

    tweens().color(sGaikanImg2, kWhite, 1.0f);
    co_await wait(2.0);

    sTapBtn->setShown(true);
    status = 1;
}

Task TitleMgr::initStoryAnime2() {
    tweens().color(sGaikanImg, kClear, 1.0f);
    tweens().color(sGaikanImg1, kClear, 1.0f);
    tweens().color(sGaikanImg2, kClear, 1.0f);
    // Longer than the one-second fade, so hiding the image below does not cut it short.
    co_await wait(1.5);

    sGaikanImg->setShown(false);
    sRoomImg->setShown(true);
    tweens().color(sRoomImg, kWhite, 1.0f);
    co_await wait(3.0);

    // Two more views of the room, each faded out and in on the same image.
    for (const std::string& sprite : sRoomSps) {
        tweens().color(sRoomImg, kClear, 0.5f);
        // Matches the fade-out exactly, so the sprite is swapped while the image is invisible.
        co_await wait(0.5);
        sRoomImg->setSprite(sprite);
        tweens().color(sRoomImg, kWhite, 1.0f);
        co_await wait(3.0);
    }

    tweens().color(sRoomImg, kClear, 1.0f);
    co_await wait(2.0);

    sRoomImg->setShown(false);
    sTextsObj->setShown(true);
    tweens().color(sTexts[0], kWhite, 1.0f);
    co_await wait(2.0);

    tweens().color(sTexts[1], kWhite, 1.0f);
    co_await wait(2.0);

    tweens().color(sTexts[2], kWhite, 1.0f);
    co_await wait(2.0);

    tweens().color(sTexts[3], kWhite, 1.0f);
    // Rings with the fourth narration line, a second before the tap that answers it is accepted.
    soundMgr->playSE(SoundMgr::TITLE_PHONE_BELL);
    co_await wait(1.0);

    sTapBtn->setShown(true);
    status = 2;
}

Task TitleMgr::initStoryAnime3() {
    // Set at the start, unlike in the other stretches: showPhone reveals the next button for every
    // line and leaves the status alone.
    status = 3;
    sTextsObj->setShown(false);
    co_await wait(1.0);

    sPhoneImg->setShown(true);
    tweens().color(sPhoneImg, kWhite, 1.0f);
    co_await wait(1.5);

    tweens().color(sPhoneWindowImg, kWhite, 1.0f);
    co_await wait(1.5);

    startTask(showPhone());
}

Task TitleMgr::showPhone() {
    // The first line has nothing to fade out, since initStory left both texts clear.
    if (pIndex != 0) {
        tweens().color(sPhoneNameText, kClear, 0.5f);
        tweens().color(sPhoneMessText, kClear, 0.5f);
        co_await wait(1.0);
    }

    // An index outside the array falls back to the last line.
    std::size_t line = std::size_t(pIndex) < sPhoneMessArray.size() ? std::size_t(pIndex) : sPhoneMessArray.size() - 1;
    sPhoneNameText->setText(sPhoneNameArray[line]);
    sPhoneMessText->setText(sPhoneMessArray[line]);
    // The short last reply sits in the middle of the window.
    TextComp& mess = *sPhoneMessText->text();
    if (pIndex == 3) {
        mess.halign = HAlign::Center;
        mess.valign = VAlign::Middle;
    } else {
        mess.halign = HAlign::Left;
        mess.valign = VAlign::Top;
    }
    // The speaker appears at once and the message fades in a second later. Text and alignment were
    // changed while both were clear, so the switch is not seen.
    sPhoneNameText->setColor(kWhite);
    co_await wait(1.0);

    tweens().color(sPhoneMessText, kWhite, 1.0f);
    co_await wait(1.0);

    sNextBtn->setShown(true);
}

Task TitleMgr::initStoryAnime4() {
    tweens().color(sPhoneImg, kClear, 1.0f);
    tweens().color(sPhoneWindowImg, kClear, 1.0f);
    tweens().color(sPhoneNameText, kClear, 1.0f);
    tweens().color(sPhoneMessText, kClear, 1.0f);
    co_await wait(2.5);

    // The first four texts are still white from before the call; without this they would reappear
    // with their parent.
    for (View* t : sTexts) t->setColor(kClear);
    sTextsObj->setShown(true);
    tweens().color(sTexts[4], kWhite, 1.0f);
    co_await wait(3.0);

    sTexts[5]->setColor(kWhite);
    sTapBtn->setShown(true);
    status = 4;
}

}  // namespace mz
