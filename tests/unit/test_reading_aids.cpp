// The reading aids of the game screen: the larger look of an element and how it is given
// back, stored choices that read as their defaults when damaged, and the message log.
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "data/Const.h"
#include "platform/View.h"

using namespace mz;
using mz::test::GameKit;

namespace {

TEST(LargeLook, TakesTheLargerBoxSizeAndPictureAndGivesBackWhatItHad) {
    View root("root");
    View* t = root.addChild(std::make_unique<View>("t"));
    t->setSize({100, 40});
    t->text() = TextComp{};
    t->text()->size = 20;
    t->image() = ImageComp{};
    t->image()->sprite = "small";
    LargeLook look;
    RectTransform big = t->rect();
    big.sizeDelta = {200, 80};
    look.rect = big;
    look.textSize = 26;
    look.sprite = "big";
    t->setLargeLook(look);
    View* plain = root.addChild(std::make_unique<View>("plain"));
    plain->text() = TextComp{};
    plain->text()->size = 20;

    for (int round = 0; round < 2; ++round) {
        useLargeText(root, true);
        useLargeText(root, true);  // twice is once: the first look is what comes back
        EXPECT_EQ(t->size().x, 200);
        EXPECT_EQ(t->text()->size, 26);
        EXPECT_EQ(t->sprite(), "big");
        EXPECT_EQ(plain->text()->size, 20);
        useLargeText(root, false);
        EXPECT_EQ(t->size().x, 100);
        EXPECT_EQ(t->size().y, 40);
        EXPECT_EQ(t->text()->size, 20);
        EXPECT_EQ(t->sprite(), "small");
    }
}

// What the game makes of each stored value of the three choices.
TEST(ReadingAids, DamagedStoredChoicesReadAsTheirDefaults) {
    struct Case {
        const char* what;
        std::optional<int> number;
        const char* text;
        bool on;
    };
    const Case cases[] = {
        {"absent", std::nullopt, nullptr, false},
        {"0", 0, nullptr, false},
        {"1", 1, nullptr, true},
        {"2", 2, nullptr, false},
        {"-1", -1, nullptr, false},
        {"a big number", 1 << 30, nullptr, false},
        {"a text", std::nullopt, "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameKit k;
        k.start();
        for (const char* key : {Const::TEXT_SIZE, Const::KEEP_MESSAGE, Const::SOUND_CAPTION}) {
            if (c.number) k.prefs().setInt(key, *c.number);
            if (c.text) k.prefs().setString(key, c.text);
        }
        k.prefs().setInt(Const::INIT, 1);
        k.restart();
        k.frames(1);
        auto& m = k.mgr();
        EXPECT_EQ(inside(m).textSize == GameMgr::TEXT_LARGE, c.on);
        EXPECT_EQ(inside(m).keepMessage, c.on);
        EXPECT_EQ(inside(m).soundCaption, c.on);
        EXPECT_EQ(inside(m).messageText->text()->size, c.on ? 33 : 26);
        // The window shows the choice in force, one state of each pair.
        EXPECT_NE(inside(m).sTextStdOnBtn->shown(), inside(m).sTextStdBtn->shown());
        EXPECT_EQ(inside(m).sTextLargeOnBtn->shown(), c.on);
        EXPECT_EQ(inside(m).sKeepOnBtn->shown(), c.on);
        EXPECT_EQ(inside(m).sCaptionOnBtn->shown(), c.on);
    }
}

TEST(ReadingAids, TheLogKeepsTheLastFiveNewestFirstAndARepeatOnce) {
    GameKit k;
    k.start();
    k.settle();
    auto& m = k.mgr();
    for (const char* s : {"一", "二", "二", "三", "四", "一", "五", "六"}) m.showMessage(s);
    m.showMessage("");
    EXPECT_EQ(std::vector<std::string>(inside(m).messageLog.begin(), inside(m).messageLog.end()),
              (std::vector<std::string>{"六", "五", "一", "四", "三"}));
    m.PushRootBtn(4);
    m.PushLogBtn(1);
    ASSERT_EQ(inside(m).logTexts.size(), GameMgr::LOG_SIZE);
    for (std::size_t i = 0; i < inside(m).logTexts.size(); ++i) {
        EXPECT_TRUE(inside(m).logTexts[i]->activeInHierarchy());
        EXPECT_EQ(inside(m).logTexts[i]->textString(), inside(m).messageLog[i]);
    }
    EXPECT_FALSE(inside(m).logEmptyText->shown());
    // A message shown while the log is open waits for the next opening.
    m.showMessage("七");
    EXPECT_EQ(inside(m).logTexts[0]->textString(), "六");
    m.PushLogBtn(0);
    EXPECT_FALSE(inside(m).logWindow->shown());
    EXPECT_TRUE(inside(m).settingWindow->shown());
}

}  // namespace
