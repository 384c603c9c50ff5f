#pragma once
// Tweens: colour, position, scale, size and number animations, and sequences of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace mz {

class View;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };
float applyEase(Ease e, float t);

struct TweenState;
struct SequenceState;

// A handle to a running tween; all setters return the handle for chaining.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    TweenRef& delay(float seconds);
    TweenRef& ease(Ease e);
    TweenRef& onComplete(std::function<void()> fn);
    TweenRef& loops(int n);  // -1: for ever (restart)
    void kill(bool complete = false);
    bool active() const;
    const std::shared_ptr<TweenState>& state() const { return s_; }

private:
    std::shared_ptr<TweenState> s_;
};

class SequenceRef {
public:
    SequenceRef() = default;
    explicit SequenceRef(std::shared_ptr<SequenceState> s) : s_(std::move(s)) {}
    SequenceRef& append(TweenRef t);  // the tween leaves the free-running list
    SequenceRef& interval(float seconds);
    SequenceRef& callback(std::function<void()> fn);
    SequenceRef& loops(int n);  // -1: for ever
    SequenceRef& target(View* v);  // so killing the view's tweens kills the sequence
    SequenceRef& onComplete(std::function<void()> fn);
    void kill(bool complete = false);
    bool active() const;

private:
    std::shared_ptr<SequenceState> s_;
};

class Tweens {
public:
    TweenRef color(View* v, Color to, float duration);
    TweenRef move(View* v, Vec2 localTo, float duration);
    TweenRef scale(View* v, Vec2 to, float duration);
    TweenRef size(View* v, Vec2 to, float duration);
    TweenRef number(float from, float to, float duration, std::function<void(float)> step);
    SequenceRef sequence();

    // Kill every tween (and targeted sequence) on v; complete = jump to the end first.
    void kill(View* v, bool complete = false);
    void killAll();
    void update(float dt);
    std::size_t count() const;

private:
    TweenRef add(std::shared_ptr<TweenState> s);
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
};

// Internals, shared with the sequence runner.
struct TweenState {
    View* target = nullptr;
    float delay = 0, duration = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool started = false, done = false, inSequence = false;
    std::function<void()> begin;        // captures the start value
    std::function<void(float)> apply;   // eased progress 0..1
    std::function<void()> complete;
    // Advance by dt; returns time left over after finishing (or -1 while running).
    float advance(float dt);
    void finish(bool runComplete);
};

struct SequenceState {
    struct Step {
        std::shared_ptr<TweenState> tween;  // or
        float interval = 0;
        std::function<void()> callback;
    };
    std::vector<Step> steps;
    View* target = nullptr;
    int loops = 1, loopsDone = 0;
    std::size_t index = 0;
    float stepTime = 0;
    bool done = false;
    std::function<void()> complete;
    void advance(float dt);
    void finish(bool runComplete);
};

}  // namespace mz
