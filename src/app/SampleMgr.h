#pragma once
// A tiny demo controller for the engine's own tests: a counter bound by name, a timed task,
// a colour tween that can be stopped, and a looping sequence of lamps.
#include <string>
#include <vector>

#include "platform/Controller.h"
#include "platform/Tween.h"

namespace mz {

class SampleMgr : public Controller {
public:
    // Elements, bound by name inside this controller's part of the tree.
    View* countText = nullptr;
    View* doneImg = nullptr;
    View* glowImg = nullptr;
    std::vector<View*> lamps;  // lamps[0] ... lamps[2]
    // Values from the controller entry.
    std::string label;
    int step = 1;
    float glowSeconds = 1;
    Color glowColor;
    std::vector<std::string> lampSps;  // off, on

    int count = 0;
    int rounds = 0;  // rounds of the lamp sequence so far
    bool timerDone = false;

    void bind(Binder& b) override;
    void start() override;
    void describe(nlohmann::json& state) const override;

    void PushCount(int n);
    void PushTimer();
    void PushGlow(const std::string& what);  // "start" or "stop"

private:
    Task timer();
    void light(int index);
    void showCount();
    TaskId timerTask_ = 0;
    TweenRef glow_;
};

}  // namespace mz
