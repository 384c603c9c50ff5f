// The ending's two parts: out through the door into the morning, then the guests of the next
// room. Each stretch between two NEXT presses is one timed task.
#include "ending/EndingMgr.h"
#include "platform/Tween.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
}  // namespace

// Shown at dialogue step k as entry k - 2; entries 3 and 8 give way to the guests' own lines.
const std::array<const char*, 12> EndingMgr::endingMess = {
    "外は、すっかり朝だった。\n"
    "どうりで女将さん、晩ごはんじゃなくて\n"
    "朝ごはんの話ばかりしてたわけだ。",
    "とりあえず、朝ごはんを食べに行こう。\n"
    "……あっ、隣の部屋のお客さんだ。\n"
    "勝手に水をもらっちゃったし、\n"
    "ちょっと気まずいな……。",
    "「お、おはようございます！\n"
    "ずいぶん早いお出かけですね？」",
    "",
    "……行っちゃった。\n"
    "それにしても、山に行くのに\n"
    "なんであんな大きなスーツケースを？",
    "……変わった人だなあ。",
    "そういえば、隣の部屋の水をあげたら\n"
    "バラが枯れちゃったっけ。\n"
    "まさか、あの水は毒……？\n"
    "隣の男の人、眠ってたんじゃなくて……。",
    "まさか、あのスーツケースの中に\n"
    "男の人が入っていて……\n"
    "このまま山へ運ばれていく……！？",
    "",
    "……生きてた。\n"
    "そりゃそうだよね。\n"
    "温泉宿の事件もののドラマ、見すぎだな。",
    "さてと、まずは朝ごはん！\n"
    "そのあとは、温泉でひとっ風呂だ。",
    "ああ、早く温泉につかりたいなあ……。",
};

Task EndingMgr::initAnime() {
    co_await wait(1.0);
    for (View* t : fTexts) {
        tweens().color(t, kWhite, 1.0f);
        co_await wait(2.0);
    }
    status = 1;
    animeBtn->setShown(true);
}

Task EndingMgr::initAnime2() {
    for (View* t : fTexts) tweens().color(t, clWa, 1.0f);
    co_await wait(2.0);

    // The door slides away: the panel narrows to nothing and keeps its height.
    tweens().number(500, 0, 1.5f, [this](float w) { rtFBlackImg->setSize({w, 700}); });
    co_await wait(3.0);

    tweens().scale(fWhiteImg, {3, 3}, 2.0f);
    co_await wait(2.0);

    tweens().color(fWhiteImg, clWa, 2.0f);
    tweens().color(fPhotoImg, kWhite, 2.5f);
    soundMgr->playSE(SoundMgr::END1_TORI);
    co_await wait(2.5);

    status = 2;
    animeBtn->setShown(true);
}

Task EndingMgr::initAnime3() {
    const int k = status;

    // Clear what the previous step showed.
    if (k == 2) {
        fBgImg->setColor(kWhite);
        tweens().color(fPhotoImg, clWa, 1.0f);
        co_await wait(1.5);
    } else if (k == 5) {
        tweens().color(sMyText, clBa, 1.0f);
        co_await wait(1.5);
    } else if (k == 6) {
        tweens().color(sFemaleImg, clWa, 1.5f);
        tweens().color(sFemaleText, clFa, 1.5f);
        co_await wait(0.5);
        co_await wait(1.5);
    } else if (k == 11) {
        tweens().color(sMaleImg, clWa, 1.5f);
        tweens().color(sMaleText, clMa, 1.5f);
        co_await wait(0.5);
        co_await wait(1.5);
    } else {
        tweens().color(sCenterText, clBa, 1.0f);
        co_await wait(1.5);
    }

    // Show the next one.
    if (k == 2 || k == 3) {
        sCenterText->setText(endingMess[std::size_t(k - 2)]);
        tweens().color(sCenterText, kBlack, 1.0f);
    } else if (k == 4) {
        tweens().color(sFemaleImg, kWhite, 1.5f);
        co_await wait(2.0);
        sMyText->setText(endingMess[2]);
        tweens().color(sMyText, kBlack, 1.0f);
    } else if (k == 5) {
        tweens().color(sFemaleText, clF, 1.0f);
    } else if ((k >= 6 && k <= 9) || (k >= 11 && k <= 13)) {
        co_await wait(1.0);
        sCenterText->setText(endingMess[std::size_t(k - 2)]);
        tweens().color(sCenterText, kBlack, 1.0f);
    } else if (k == 10) {
        tweens().color(sMaleImg, kWhite, 1.5f);
        co_await wait(2.0);
        tweens().color(sMaleText, clM, 1.0f);
    }

    status = k + 1;
    co_await wait(1.0);
    animeBtn->setShown(true);
}

}  // namespace mz
