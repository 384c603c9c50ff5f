// Tweens and sequences on the tween clock: values, kills, loops, chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Tween.h"
#include "platform/View.h"

using namespace mz;

namespace {

// The tests rely on a fresh image starting with its red at 1.
std::unique_ptr<View> picture() {
    auto v = std::make_unique<View>("pic");
    v->image() = ImageComp{};
    return v;
}

// Quarter-second steps are exact in float, so boundaries fall where they should.
constexpr float kStep = 0.25f;

TEST(Tweens, DelayThenOutQuadraticByDefault) {
    auto v = picture();
    Tweens tw;
    tw.color(v.get(), {0, 0, 0, 1}, 1.0f).delay(0.5f);
    // Red after each quarter second: the delay, then 1 - (t (2 - t)).
    const float want[] = {1, 1, 0.5625f, 0.25f, 0.0625f, 0, 0};
    for (float w : want) {
        tw.update(kStep);
        EXPECT_NEAR(v->color().r, w, 1e-5);
    }
    EXPECT_EQ(tw.count(), 0u);
}

TEST(Tweens, StartValueIsTakenWhenTheDelayIsOver) {
    auto v = picture();
    Tweens tw;
    tw.color(v.get(), {0, 0, 0, 1}, 1.0f).delay(0.5f).ease(Ease::Linear);
    tw.update(kStep);
    v->setColor({0.5f, 0.5f, 0.5f, 1});  // changed during the delay
    // The delay ends exactly here, and this is when the start value is read.
    tw.update(kStep);
    tw.update(0.5f);
    EXPECT_NEAR(v->color().r, 0.25f, 1e-5);  // halfway from 0.5, not from 1
}

TEST(Tweens, OutBackOvershootsByAboutATenthAndSettles) {
    const float at[] = {0.25f, 0.5f, 0.75f, 1.0f};
    // These follow from 1 + 2.70158 u^3 + 1.70158 u^2 with u = t - 1; at t = 0.5 that is 1 -
    // 0.3377 + 0.4254 = 1.0877. The peak, near t = 0.58, is found by sampling below.
    const float want[] = {0.8174097f, 1.0876975f, 1.0641366f, 1.0f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(applyEase(Ease::OutBack, at[i]), want[i], 1e-5) << at[i];
    float peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, applyEase(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 5e-4);

    Tweens tw;
    float value = 0;
    tw.number(0, 10, 1.0f, [&](float x) { value = x; }).ease(Ease::OutBack);
    tw.update(0.5f);
    EXPECT_NEAR(value, 10.876975f, 1e-4);
    tw.update(0.75f);  // past the end: exactly the end value
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST(Tweens, KillLeavesTheValueOrJumpsToTheEnd) {
    struct Case { bool complete; float wantX; int wantCallbacks; };
    for (Case tc : {Case{false, 50, 0}, Case{true, 100, 1}}) {
        auto v = picture();
        Tweens tw;
        int done = 0;
        TweenRef t = tw.move(v.get(), {100, 0}, 1.0f).ease(Ease::Linear).onComplete([&] { ++done; });
        tw.update(0.5f);
        ASSERT_NEAR(v->localPosition().x, 50, 1e-4);
        t.kill(tc.complete);
        EXPECT_FALSE(t.active());
        EXPECT_NEAR(v->localPosition().x, tc.wantX, 1e-4);
        // Two more seconds, well past the tween's natural end, so a killed tween that still ran
        // would move the view or call back.
        for (int i = 0; i < 8; ++i) tw.update(kStep);
        EXPECT_NEAR(v->localPosition().x, tc.wantX, 1e-4) << "moved after the kill";
        EXPECT_EQ(done, tc.wantCallbacks);
        t.kill(true);  // a second kill changes nothing
        EXPECT_EQ(done, tc.wantCallbacks);
    }
}

TEST(Tweens, KillingAViewsTweensLeavesOthersRunning) {
    auto a = picture(), b = picture();
    Tweens tw;
    tw.color(a.get(), {0, 0, 0, 1}, 1.0f);
    // Its delay has 0.25 s left when the kill comes, so completing it must apply the end value
    // without a start value ever having been read.
    tw.scale(a.get(), {2, 2}, 1.0f).delay(0.5f);  // still waiting
    tw.color(b.get(), {0, 0, 0, 1}, 1.0f).ease(Ease::Linear);
    tw.update(kStep);
    tw.kill(a.get(), true);
    EXPECT_EQ(a->color(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(a->scale(), (Vec2{2, 2}));  // completed though it had not begun
    tw.update(kStep);
    EXPECT_NEAR(b->color().r, 0.5f, 1e-5);
    EXPECT_EQ(tw.count(), 1u);
}

TEST(Tweens, TweensRunWhetherTheirElementIsShownOrNot) {
    auto parent = std::make_unique<View>("panel");
    View* v = parent->addChild(picture());
    parent->setShown(false);
    Tweens tw;
    tw.color(v, {1, 1, 1, 0}, 0.5f);
    tw.update(0.5f);
    EXPECT_EQ(v->color().a, 0.0f);
}

TEST(Tweens, ATweenStartedFromACompletionCallbackRuns) {
    Tweens tw;
    std::vector<int> finishedAt;
    float second = -1;
    int step = 0;
    // With no setter the tween is just a timer. Its callback adds a tween while update is still
    // going through them, so update has to cope with the list growing under it.
    tw.number(0, 1, 0.5f, nullptr).onComplete([&] {
        finishedAt.push_back(step);
        tw.number(0, 4, 0.5f, [&](float x) { second = x; }).ease(Ease::Linear).onComplete([&] {
            finishedAt.push_back(step);
        });
    });
    for (step = 1; step <= 10; ++step) {
        tw.update(kStep);
        if (step == 3) {
            // The first tween ends on step 2; one quarter second into the second, step 3, gives 4
            // * 0.5 = 2, and it ends on step 4.
            EXPECT_NEAR(second, 2.0f, 1e-5);  // begins on the step after
        }
    }
    EXPECT_EQ(finishedAt, (std::vector<int>{2, 4}));
    EXPECT_EQ(second, 4.0f);
    EXPECT_EQ(tw.count(), 0u);
}

TEST(Sequences, ALoopingSequenceRunsItsCallbacksEveryRound) {
    Tweens tw;
    std::vector<std::string> log;
    int step = 0;
    // A round lasts 0.75 s, or three steps. A is due at its start and B 0.5 s in, so A comes at 0,
    // 0.75 and 1.5 s and B at 0.5 and 1.25 s. The A due at time 0 runs on the first update, and
    // the one at 3 s opens a fifth round.
    tw.sequence()
        .callback([&] { log.push_back("A" + std::to_string(step)); })
        .interval(0.5f)
        .callback([&] { log.push_back("B" + std::to_string(step)); })
        .interval(0.25f)
        .loops(-1);
    for (step = 1; step <= 12; ++step) tw.update(kStep);  // three seconds, four rounds
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "B2", "A3", "B5", "A6", "B8", "A9", "B11", "A12"}));
    EXPECT_EQ(tw.count(), 1u);
}

TEST(Sequences, IntervalsCarryLeftOverTimeIntoTheNextStep) {
    Tweens tw;
    float x = 0;
    bool done = false;
    tw.sequence()
        .interval(0.3f)
        .append(tw.number(0, 1, 1.0f, [&](float v) { x = v; }).ease(Ease::Linear))
        .onComplete([&] { done = true; });
    // 0.3 s goes to the interval and the remaining 0.2 s to the tween within the same update.
    tw.update(0.5f);
    EXPECT_NEAR(x, 0.2f, 1e-5);
    // 1.2 s in all, and the sequence lasts 1.3 s, so it must not be done yet.
    tw.update(0.7f);
    EXPECT_FALSE(done);
    tw.update(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(x, 1.0f);
}

TEST(Sequences, EachRoundOfALoopStartsFromTheSameValues) {
    auto v = picture();
    v->setLocalPosition({10, 0});
    Tweens tw;
    int rounds = 0, finished = 0;
    SequenceRef s = tw.sequence()
        .append(tw.move(v.get(), {30, 0}, 1.0f).ease(Ease::Linear))
        .callback([&] { ++rounds; })
        .loops(2)
        .onComplete([&] { ++finished; });
    tw.update(0.5f);
    EXPECT_NEAR(v->localPosition().x, 20, 1e-4);
    // At 1.5 s the first round has ended at 30 and the second is halfway from 10 again. Had it
    // started from where the first one stopped, the view would stand still at 30.
    tw.update(1.0f);  // the end of round one and the middle of round two
    EXPECT_NEAR(v->localPosition().x, 20, 1e-4);
    EXPECT_EQ(rounds, 1);
    tw.update(1.0f);
    EXPECT_NEAR(v->localPosition().x, 30, 1e-4);
    EXPECT_EQ(rounds, 2);
    // The completion callback belongs to the whole sequence, so it runs once, while the appended
    // callback runs once a round.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(s.active());
    EXPECT_EQ(tw.count(), 0u);
}

TEST(Sequences, KillingTheTargetStopsALoopAndAZeroTimeLoopDoesNotHang) {
    auto v = picture();
    Tweens tw;
    int ticks = 0;
    // A round takes no time, so running rounds until the time is used up would never end; each
    // update does one. The sequence moves no view, so target is what lets a kill by view find it.
    SequenceRef s = tw.sequence().callback([&] { ++ticks; }).loops(-1).target(v.get());
    tw.update(kStep);
    tw.update(kStep);
    EXPECT_EQ(ticks, 2);  // one round a frame
    tw.kill(v.get());
    tw.update(kStep);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(s.active());
}

}  // namespace
