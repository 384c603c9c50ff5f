/*
 * Runs timed animations, alone or as steps of a sequence. Tweens holds the shared states and hands
 * out handles to them; update drives the free tweens first, then the sequences, which advance
 * their own tweens step by step. TweenState::advance returns the time it did not use, or -1 while
 * it still runs, and a sequence feeds that remainder to its next step so that no time is lost
 * between steps. States are marked done at once but leave the lists only in a later clean-up,
 * since callbacks may add or kill animations in mid-run.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/View.h"

namespace mz {

float applyEase(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The two halves meet at 0.5. For t = 0.75 the second gives -1 + 2.5 * 0.75 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1) / 2;
        case Ease::OutBack: {
            const float s = 1.70158f;
            float u = t - 1;
            // Goes past 1 before settling: t = 0.5 gives about 1.088. Whatever apply drives must
            // bear values beyond the target.
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

float TweenState::advance(float dt) {
    // A tween that is already done uses no time, so a sequence passes straight over one that was
    // killed.
    if (done) return dt;
    elapsed += dt;
    if (elapsed < delay) return -1;
    // begin waits until the delay is over, so the start value is the one the view has when motion
    // starts, not when the tween was made.
    if (!started) {
        started = true;
        if (begin) begin();
    }
    float t = duration <= 0 ? 1.0f : (elapsed - delay) / duration;
    if (t < 1.0f) {
        if (apply) apply(applyEase(ease, t));
        return -1;
    }
    if (apply) apply(applyEase(ease, 1.0f));
    float left = elapsed - delay - duration;
    // loops counts the rounds still to play, this one included: 3 drops to 2, then 1, and the
    // third end completes the tween. A negative count is never lowered.
    if (loops < 0 || loops > 1) {
        if (loops > 1) --loops;
        // Restart from the captured start value for the next round.
        elapsed = delay + left;
        if (apply) apply(applyEase(ease, duration <= 0 ? 1.0f : left / duration));
        return -1;
    }
    done = true;
    if (complete) {
        auto fn = complete;  // the callback may kill or start tweens
        fn();
    }
    return left;
}

// Completing a tween that has not begun still runs begin first, because apply reads the start
// value it captures. Remaining loops are skipped. done is set before the callback, so a kill from
// inside it does nothing.
void TweenState::finish(bool runComplete) {
    if (done) return;
    if (runComplete) {
        if (!started) { started = true; if (begin) begin(); }
        if (apply) apply(applyEase(ease, 1.0f));
    }
    done = true;
    if (runComplete && complete) {
        auto fn = complete;
        fn();
    }
}

void SequenceState::advance(float dt) {
    // A looping round that takes no time (callbacks only) runs once a frame, not for ever.
    float roundDt = index == 0 && stepTime == 0 ? dt : -1;
    while (!done && dt >= 0) {
        if (index >= steps.size()) {
            ++loopsDone;
            if (loops < 0 || loopsDone < loops) {
                index = 0;
                // started stays set, so each tween replays from the start value of its first
                // round, while its delay is waited out again.
                for (auto& s : steps)
                    if (s.tween) { s.tween->elapsed = 0; s.tween->done = false; }
                if (steps.empty()) return;
                // An unchanged dt means the whole round took no time, and going on would never
                // leave this loop.
                if (loops < 0 && dt == roundDt) return;
                roundDt = dt;
                continue;
            }
            done = true;
            if (complete) { auto fn = complete; fn(); }
            return;
        }
        Step& s = steps[index];
        if (s.tween) {
            float left = s.tween->advance(dt);
            // A tween that loops for ever never gives time back, so the sequence stays on this
            // step until that tween is killed.
            if (left < 0) return;
            dt = left;
            ++index;
        } else if (s.callback) {
            // The callback may append steps, which can move the vector that s refers to, or finish
            // this sequence. Copying it and moving index first keeps the call valid and stops a
            // finish from running it again.
            auto fn = s.callback;
            ++index;
            fn();
        } else {
            stepTime += dt;
            if (stepTime < s.interval) return;
            dt = stepTime - s.interval;
            stepTime = 0;
            ++index;
        }
    }
}

// Completing runs the rest of the current round at once: tweens jump to their ends, callbacks
// fire, intervals are skipped and further loops are dropped. Without completion the steps' tweens
// stay where they are.
void SequenceState::finish(bool runComplete) {
    if (done) return;
    if (runComplete) {
        for (; index < steps.size(); ++index) {
            auto& s = steps[index];
            if (s.tween) s.tween->finish(true);
            else if (s.callback) s.callback();
        }
    }
    done = true;
    if (runComplete && complete) { auto fn = complete; fn(); }
}

TweenRef& TweenRef::delay(float s) { if (s_) s_->delay = s; return *this; }
TweenRef& TweenRef::ease(Ease e) { if (s_) s_->ease = e; return *this; }
TweenRef& TweenRef::onComplete(std::function<void()> fn) { if (s_) s_->complete = std::move(fn); return *this; }
TweenRef& TweenRef::loops(int n) { if (s_) s_->loops = n; return *this; }
void TweenRef::kill(bool complete) { if (s_) s_->finish(complete); }
bool TweenRef::active() const { return s_ && !s_->done; }

SequenceRef& SequenceRef::append(TweenRef t) {
    if (s_ && t.state()) {
        // The flag makes update leave the tween alone and drop it from its list; otherwise it
        // would advance twice a frame. The step's shared pointer keeps it alive.
        t.state()->inSequence = true;
        s_->steps.push_back({t.state(), 0, nullptr});
    }
    return *this;
}
SequenceRef& SequenceRef::interval(float seconds) {
    // A step with neither tween nor callback is run as a wait.
    if (s_) s_->steps.push_back({nullptr, seconds, nullptr});
    return *this;
}
SequenceRef& SequenceRef::callback(std::function<void()> fn) {
    if (s_) s_->steps.push_back({nullptr, 0, std::move(fn)});
    return *this;
}
SequenceRef& SequenceRef::loops(int n) { if (s_) s_->loops = n; return *this; }
SequenceRef& SequenceRef::target(View* v) { if (s_) s_->target = v; return *this; }
SequenceRef& SequenceRef::onComplete(std::function<void()> fn) { if (s_) s_->complete = std::move(fn); return *this; }
void SequenceRef::kill(bool complete) { if (s_) s_->finish(complete); }
bool SequenceRef::active() const { return s_ && !s_->done; }

TweenRef Tweens::add(std::shared_ptr<TweenState> s) {
    tweens_.push_back(s);
    return TweenRef(std::move(s));
}

TweenRef Tweens::color(View* v, Color to, float duration) {
    auto s = std::make_shared<TweenState>();
    s->target = v;
    s->duration = duration;
    // begin writes the start colour and apply reads it, so both closures share one heap value.
    // They also hold v as a raw pointer: the view must outlive the tween, or have it killed first.
    auto from = std::make_shared<Color>();
    s->begin = [v, from] { *from = v->color(); };
    s->apply = [v, from, to](float t) { v->setColor(lerp(*from, to, t)); };
    return add(s);
}

TweenRef Tweens::move(View* v, Vec2 to, float duration) {
    auto s = std::make_shared<TweenState>();
    s->target = v;
    s->duration = duration;
    auto from = std::make_shared<Vec2>();
    s->begin = [v, from] { *from = v->localPosition(); };
    s->apply = [v, from, to](float t) { v->setLocalPosition(lerp(*from, to, t)); };
    return add(s);
}

TweenRef Tweens::scale(View* v, Vec2 to, float duration) {
    auto s = std::make_shared<TweenState>();
    s->target = v;
    s->duration = duration;
    auto from = std::make_shared<Vec2>();
    s->begin = [v, from] { *from = v->scale(); };
    s->apply = [v, from, to](float t) { v->setScale(lerp(*from, to, t)); };
    return add(s);
}

TweenRef Tweens::size(View* v, Vec2 to, float duration) {
    auto s = std::make_shared<TweenState>();
    s->target = v;
    s->duration = duration;
    auto from = std::make_shared<Vec2>();
    s->begin = [v, from] { *from = v->size(); };
    s->apply = [v, from, to](float t) { v->setSize(lerp(*from, to, t)); };
    return add(s);
}

// There is no view to read from, so the start value is fixed here. With no target either, killing
// a view's tweens does not stop it; use the handle.
TweenRef Tweens::number(float from, float to, float duration, std::function<void(float)> step) {
    auto s = std::make_shared<TweenState>();
    s->duration = duration;
    s->apply = [from, to, step = std::move(step)](float t) { if (step) step(lerp(from, to, t)); };
    return add(s);
}

SequenceRef Tweens::sequence() {
    auto s = std::make_shared<SequenceState>();
    sequences_.push_back(s);
    return SequenceRef(s);
}

// Works on copies, since completion callbacks may add to the lists. A tween inside a sequence is
// not stopped here unless the sequence itself targets v.
void Tweens::kill(View* v, bool complete) {
    auto ts = tweens_;
    for (auto& t : ts)
        if (t->target == v && !t->inSequence) t->finish(complete);
    auto ss = sequences_;
    for (auto& s : ss)
        if (s->target == v) s->finish(complete);
}

// Marks states done before dropping them, so handles report inactive and an update in progress
// skips them in its copy. No completion callback runs.
void Tweens::killAll() {
    for (auto& t : tweens_) t->done = true;
    for (auto& s : sequences_) s->done = true;
    tweens_.clear();
    sequences_.clear();
}

void Tweens::update(float dt) {
    // Snapshot: callbacks may add or kill tweens while we run.
    auto ts = tweens_;
    for (auto& t : ts)
        if (!t->inSequence && !t->done) t->advance(dt);
    // Copied after the tweens have run, so a sequence started by a tween's callback already
    // advances this frame, while a new tween waits for the next.
    auto ss = sequences_;
    for (auto& s : ss)
        if (!s->done) s->advance(dt);
    std::erase_if(tweens_, [](const auto& t) { return t->done || t->inSequence; });
    std::erase_if(sequences_, [](const auto& s) { return s->done; });
}

std::size_t Tweens::count() const {
    std::size_t n = 0;
    // Finished or sequenced tweens may still be in the list until the next update, so they are
    // filtered out here.
    for (auto& t : tweens_) n += (!t->done && !t->inSequence) ? 1 : 0;
    for (auto& s : sequences_) n += s->done ? 0 : 1;
    return n;
}

}  // namespace mz
