// Timed tasks: when a wait is over, at 60 frames a second, wherever the task was started.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "SceneTestKit.h"

using namespace mz;
using mz::test::EngineKit;
using mz::test::Probe;

namespace {

using Frames = std::vector<std::uint64_t>;

// Held as a local inside a coroutine, so the destructor runs when the coroutine frame is
// destroyed, whether the body ran to its end or was stopped while suspended. The flag must outlive
// the task.
struct Guard {
    bool* gone;
    ~Guard() { *gone = true; }
};

// The pointers are copied into the coroutine frame, but what they point at is not, so the log and
// the engine must still exist when the wait ends.
Task waitThenLog(double s, Engine* e, Frames* log) {
    co_await mz::wait(s);
    log->push_back(e->frameCount());
}

Task everyFrame(Engine* e, Frames* log) {
    for (;;) {
        log->push_back(e->frameCount());
        co_await nextFrame();
    }
}

// The frame at which a wait of s seconds is over, counted from the frame it began in.
std::uint64_t framesFor(double s) { return std::uint64_t(std::ceil(s * 60 - 1e-6)); }

// Some lengths end on a frame boundary and some between two: 0.06 s is 3.6 frames, so that wait is
// over on the 4th, and 1 + 1/120 s is 60.5 frames, over on the 61st. The 1e-6 in framesFor keeps
// rounding noise in s * 60 from adding a frame to whole counts.
const double kWaits[] = {1.0 / 60, 0.05, 0.06, 0.1, 1.0 / 3, 0.5, 0.99, 1.0, 1.0 + 1.0 / 120, 2.5, 7.25};

TEST(Tasks, AWaitStartedByAHandlerEndsOnTheFirstFrameItsTimeHasPassed) {
    for (double s : kWaits) {
        EngineKit k;
        k.frames(7);  // not at time zero
        Frames log;
        std::uint64_t begun = k.engine().frameCount();
        k.probe().startTask(waitThenLog(s, &k.engine(), &log));  // between frames, as a tap does
        // Five spare frames, so that a late end shows up as a wrong frame number and a second
        // resume as a second entry.
        k.frames(int(framesFor(s)) + 5);
        ASSERT_EQ(log.size(), 1u) << s;
        EXPECT_EQ(log[0], begun + framesFor(s)) << "wait(" << s << ")";
    }
}

TEST(Tasks, AWaitStartedInATickEndsOnTheFirstFrameItsTimeHasPassed) {
    for (double s : kWaits) {
        EngineKit k;
        Frames log;
        std::uint64_t begun = 0;
        k.probe().onTick = [&](Probe& p, float) {
            // The hook runs on each tick, so this lets just frame 12 start a task.
            if (p.engine().frameCount() != 12) return;
            begun = p.engine().frameCount();
            p.startTask(waitThenLog(s, &p.engine(), &log));
        };
        k.frames(12 + int(framesFor(s)) + 5);
        ASSERT_EQ(log.size(), 1u) << s;
        EXPECT_EQ(log[0], begun + framesFor(s)) << "wait(" << s << ")";
    }
}

TEST(Tasks, AWaitStartedWhenALaterSceneStartsKeepsItsLength) {
    for (double s : {0.5, 1.0, 1.5}) {
        EngineKit k;
        k.frames(600);  // ten seconds in the first scene
        k.engine().requestScene("S");
        // The scene change needs a frame to take effect. The hook below has to be set after that
        // frame and before the next, in which the new scene's probe starts.
        k.frames(1);
        Frames log;
        std::uint64_t begun = 0;
        k.probe().onStart = [&](Probe& p) {
            begun = p.engine().frameCount();
            p.startTask(waitThenLog(s, &p.engine(), &log));
        };
        k.frames(1);
        ASSERT_NE(begun, 0u);
        // Ten seconds have gone by, longer than each wait here, so a wait measured from the wrong
        // starting time would already be over.
        EXPECT_TRUE(log.empty()) << "wait(" << s << ") ended at once";
        k.frames(int(framesFor(s)) + 5);
        ASSERT_EQ(log.size(), 1u) << s;
        EXPECT_EQ(log[0], begun + framesFor(s)) << "wait(" << s << ")";
    }
}

TEST(Tasks, NextFrameResumesOnceOnTheFollowingFrame) {
    // From a handler between frames.
    {
        EngineKit k;
        k.frames(3);
        Frames log;
        // startTask runs the body up to its first suspension before it returns, so frame 3 is
        // logged with no further frame run; the three frames after it add 4, 5 and 6.
        k.probe().startTask(everyFrame(&k.engine(), &log));
        k.frames(3);
        EXPECT_EQ(log, (Frames{3, 4, 5, 6}));
    }
    // From a tick and from a start: the step that follows is a frame later, not the same frame.
    {
        EngineKit k;
        Frames fromStart, fromTick;
        k.probe().onStart = [&](Probe& p) { p.startTask(everyFrame(&p.engine(), &fromStart)); };
        k.probe().onTick = [&](Probe& p, float) {
            if (p.engine().frameCount() == 2) p.startTask(everyFrame(&p.engine(), &fromTick));
        };
        k.frames(4);
        EXPECT_EQ(fromStart, (Frames{1, 2, 3, 4}));
        EXPECT_EQ(fromTick, (Frames{2, 3, 4}));
    }
}

Task untilThenLog(const bool* flag, Engine* e, Frames* log) {
    // A named local lives in the coroutine frame for as long as the task is suspended, so the
    // condition stays valid however until refers to it.
    auto raised = [flag] { return *flag; };
    co_await until(raised);
    log->push_back(e->frameCount());
}

TEST(Tasks, UntilResumesOnTheFrameTheConditionHolds) {
    EngineKit k;
    bool open = false;
    Frames log;
    k.probe().startTask(untilThenLog(&open, &k.engine(), &log));
    k.probe().onTick = [&](Probe& p, float) { if (p.engine().frameCount() == 10) open = true; };
    k.frames(9);
    EXPECT_TRUE(log.empty());
    k.frames(3);
    EXPECT_EQ(log, Frames{10});  // ticks come before tasks within a frame

    // Already true: no wait at all.
    Frames now;
    // The condition holds at the first check, so the body runs to its end inside startTask, and
    // the id it returns belongs to a task that is already finished.
    TaskId id = k.probe().startTask(untilThenLog(&open, &k.engine(), &now));
    EXPECT_EQ(now, Frames{12});
    EXPECT_FALSE(k.scene().tasks().running(id));
}

// The id comes by pointer because the first step runs inside startTask, before the caller has an
// id to store. It is read on step 3, two frames later, when it has been filled in.
Task stopsItself(Controller* owner, const TaskId* self, int* steps, bool* gone) {
    Guard g{gone};
    for (;;) {
        // The body is still running when it stops itself, so it goes on to the co_await; the loop
        // must not come round to a fourth step.
        if (++*steps == 3) owner->stopTask(*self);
        co_await nextFrame();
    }
}

TEST(Tasks, ATaskStoppedFromItsOwnStepEndsThereAndIsFreed) {
    EngineKit k;
    TaskId id = 0;
    int steps = 0;
    bool gone = false;
    id = k.probe().startTask(stopsItself(&k.probe(), &id, &steps, &gone));
    EXPECT_TRUE(k.scene().tasks().running(id));
    k.frames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(k.scene().tasks().running(id));
    EXPECT_EQ(k.scene().tasks().count(), 0u);
}

Task guarded(double s, bool* gone, bool* resumed) {
    Guard g{gone};
    co_await mz::wait(s);
    *resumed = true;
}

TEST(Tasks, StoppedTasksNeverResumeAndSceneEndsStopTheirTasks) {
    EngineKit k;
    bool gone1 = false, resumed1 = false, gone2 = false, resumed2 = false;
    TaskId a = k.probe().startTask(guarded(0.5, &gone1, &resumed1));
    k.probe().startTask(guarded(0.5, &gone2, &resumed2));
    k.frames(10);
    // The wait needs 30 frames and has had 10. Stopping destroys the suspended body at once, so
    // its guard has fired before another frame runs.
    k.probe().stopTask(a);
    EXPECT_TRUE(gone1);
    k.frames(10);
    EXPECT_FALSE(resumed1);
    EXPECT_FALSE(gone2);
    k.engine().requestScene("S");
    k.frames(1);
    EXPECT_TRUE(gone2);
    // Runs well past frame 30, when the second wait would have ended had its task outlived the
    // scene.
    k.frames(60);
    EXPECT_FALSE(resumed2);
}

Task child(Engine* e, std::vector<std::string>* log) {
    log->push_back("child begins @" + std::to_string(e->frameCount()));
    co_await nextFrame();
    log->push_back("child steps @" + std::to_string(e->frameCount()));
    co_await mz::wait(0.5);
    log->push_back("child waited @" + std::to_string(e->frameCount()));
}

Task parent(Controller* owner, std::vector<std::string>* log) {
    co_await mz::wait(0.25);
    log->push_back("parent @" + std::to_string(owner->engine().frameCount()));
    // The child runs to its first co_await inside this call, so its opening line comes before
    // "parent goes on".
    owner->startTask(child(&owner->engine(), log));
    log->push_back("parent goes on");
}

TEST(Tasks, ATaskStartedFromAnotherTasksStepRunsAtOnceThenKeepsItsOwnTime) {
    EngineKit k;
    std::vector<std::string> log;
    k.probe().startTask(parent(&k.probe(), &log));
    k.frames(60);
    // 0.25 s is 15 frames, the next frame is 16, and 0.5 s counted from there is 30 more, giving
    // 46.
    EXPECT_EQ(log, (std::vector<std::string>{"parent @15", "child begins @15", "parent goes on",
                                              "child steps @16", "child waited @46"}));
    EXPECT_EQ(k.scene().tasks().count(), 0u);
}

Task stopsOther(Controller* owner, const TaskId* other) {
    co_await mz::wait(0.5);
    owner->stopTask(*other);
}

TEST(Tasks, ATaskStoppedByAnEarlierOneInTheSameFrameDoesNotRun) {
    EngineKit k;
    TaskId victim = 0;
    bool gone = false, resumed = false;
    // Both waits end on frame 30, and the task started first is resumed first, so this order
    // decides the test. The victim's id may be filled in afterwards because it is not read until
    // then.
    k.probe().startTask(stopsOther(&k.probe(), &victim));
    victim = k.probe().startTask(guarded(0.5, &gone, &resumed));
    k.frames(40);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(gone);
}

}  // namespace
