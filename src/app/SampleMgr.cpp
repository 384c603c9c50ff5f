/*
 * Shows a press counter, a restartable one-second timer, a glow that can be stopped and a row of
 * lamps lit in turn. bind ties the members and handlers to names in the scene data, and start then
 * uses them unchecked, so bind has to come first. Timer and glow each keep a handle, which lets a
 * new press end the earlier run.
 */
#include "app/SampleMgr.h"

#include <nlohmann/json.hpp>

#include "platform/Binder.h"
#include "platform/Scene.h"

namespace mz {

using Need = Binder::Need;

void SampleMgr::bind(Binder& b) {
    b.field("countText", countText, Need::Text);
    b.field("doneImg", doneImg, Need::Image);
    b.field("glowImg", glowImg, Need::Image);
    b.field("lamps", lamps, Need::Image, 3);
    b.field("label", label);
    b.field("step", step);
    b.field("glowSeconds", glowSeconds);
    b.field("glowColor", glowColor);
    b.sprites("lampSps", lampSps, 2);

    b.handler("PushCount", &SampleMgr::PushCount);
    b.handler("PushTimer", &SampleMgr::PushTimer);
    b.handler("PushGlow", &SampleMgr::PushGlow);
}

void SampleMgr::start() {
    showCount();
    doneImg->setShown(false);
    // No lamp has index -1, so all of them get the off sprite.
    light(-1);
    // The lamps light one after another, for ever; each round counts.
    auto seq = tweens().sequence();
    // With three lamps a round lasts 3 x 0.5 = 1.5 seconds. The index is captured by value because
    // the callback runs after this loop has ended.
    for (int i = 0; i < int(lamps.size()); ++i) seq.callback([this, i] { light(i); }).interval(0.5f);
    seq.callback([this] { ++rounds; }).loops(-1).target(view());
}

void SampleMgr::showCount() { countText->setText(label + " " + std::to_string(count)); }

void SampleMgr::light(int index) {
    for (int i = 0; i < int(lamps.size()); ++i) lamps[i]->setSprite(lampSps[i == index ? 1 : 0]);
}

void SampleMgr::PushCount(int n) {
    count += n * step;
    showCount();
}

Task SampleMgr::timer() {
    co_await wait(1.0);
    timerDone = true;
    doneImg->setShown(true);
}

// The old task is stopped first; otherwise it could still set timerDone during the new wait.
void SampleMgr::PushTimer() {
    // A second press starts the wait again.
    stopTask(timerTask_);
    timerDone = false;
    doneImg->setShown(false);
    timerTask_ = startTask(timer());
}

void SampleMgr::PushGlow(const std::string& what) {
    if (what == "start") {
        glow_.kill();
        glowImg->setColor({1, 1, 1, 1});
        glow_ = tweens().color(glowImg, glowColor, glowSeconds);
    } else {
        glow_.kill();  // stays where it was
    }
}

void SampleMgr::describe(nlohmann::json& state) const {
    state["sample"] = {{"count", count},
                       {"rounds", rounds},
                       {"timerDone", timerDone},
                       {"timerRunning", scene().tasks().running(timerTask_)},
                       {"glowing", glow_.active()}};
}

}  // namespace mz
