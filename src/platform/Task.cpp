/*
 * Runs coroutine tasks step by step from the frame loop. An awaiter writes into the promise what
 * its task waits for; update compares that with the clock, resumes the tasks that are due and
 * sweeps out the ended and stopped ones. While a step runs, depth_ is above zero: new tasks then
 * go to pending_ and stops only mark entries, so the list keeps its size while update walks it. A
 * Task owns its coroutine and destroys it.
 */
#include "platform/Task.h"

#include <algorithm>

namespace mz {

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(Task::Handle h) {
    auto& p = h.promise();
    p.wait = Task::promise_type::Wait::Time;
    p.wakeTime = p.runner->now() + seconds;
}
void FrameAwaiter::await_suspend(Task::Handle h) {
    auto& p = h.promise();
    p.wait = Task::promise_type::Wait::Frame;
    // A task that waits during frame 7 resumes in frame 8 at the earliest.
    p.wakeFrame = p.runner->frame() + 1;
}
void UntilAwaiter::await_suspend(Task::Handle h) {
    auto& p = h.promise();
    p.wait = Task::promise_type::Wait::Until;
    p.until = std::move(cond);
}
}  // namespace detail

TaskId TaskRunner::start(Task task, Controller* owner) {
    if (task.done()) return 0;
    // Must be set before the first resume, since a wait in the first step reads the clock through
    // it.
    task.handle().promise().runner = this;
    TaskId id = nextId_++;
    Entry e{std::move(task), owner, id, true};
    ++depth_;
    e.task.handle().resume();
    --depth_;
    // After the decrement, a depth above zero means another task's step called start.
    if (!e.task.done()) (depth_ > 0 ? pending_ : entries_).push_back(std::move(e));
    if (depth_ == 0) sweep();
    return id;
}

// Only marks the entry. A task may stop itself, and a coroutine must not be destroyed while it
// runs.
void TaskRunner::stop(TaskId id) {
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list)
            if (e.id == id) e.alive = false;
    if (current_ && current_->id == id) current_->alive = false;
    if (depth_ == 0) sweep();
}

void TaskRunner::stopOwner(const Controller* owner) {
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list)
            if (e.owner == owner) e.alive = false;
    if (current_ && current_->owner == owner) current_->alive = false;
    if (depth_ == 0) sweep();
}

void TaskRunner::stopAll() {
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list) e.alive = false;
    if (current_) current_->alive = false;
    if (depth_ == 0) sweep();
}

bool TaskRunner::running(TaskId id) const {
    if (current_ && current_->id == id) return current_->alive;
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list)
            if (e.id == id && e.alive) return true;
    return false;
}

std::size_t TaskRunner::count() const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list) n += e.alive ? 1 : 0;
    return n;
}

bool TaskRunner::ready(const Task::promise_type& p) const {
    using W = Task::promise_type::Wait;
    switch (p.wait) {
        // The margin absorbs rounding: ten frames of 0.1 add up to slightly less than 1 and still
        // end a wait of 1 second.
        case W::Time: return now_ + 1e-9 >= p.wakeTime;
        case W::Frame: return frame_ >= p.wakeFrame;
        case W::Until: return p.until && p.until();
        default: return true;
    }
}

void TaskRunner::resume(Entry& e) {
    auto h = e.task.handle();
    // Cleared before resuming, because the step stores its next wait here.
    h.promise().wait = Task::promise_type::Wait::None;
    h.promise().until = nullptr;
    h.resume();
}

void TaskRunner::update(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
    ++depth_;
    // Index loop: a resumed task may start or stop others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].alive || entries_[i].task.done()) continue;
        if (!ready(entries_[i].task.handle().promise())) continue;
        // Move out while it runs so a start() that grows the list cannot move it.
        Entry running = std::move(entries_[i]);
        // The empty slot counts as dead unless the task is put back below.
        entries_[i].alive = false;
        Entry* outer = current_;
        current_ = &running;
        resume(running);
        current_ = outer;
        if (running.alive && !running.task.done()) {
            // stop() during its own step may have hit the moved-from slot; honour it.
            entries_[i] = std::move(running);
        }
    }
    --depth_;
    sweep();
}

// Erasing an entry destroys its coroutine. Pending tasks join afterwards and are first looked at
// in the next update.
void TaskRunner::sweep() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return !e.alive || e.task.done(); }),
                   entries_.end());
    for (auto& e : pending_)
        if (e.alive && !e.task.done()) entries_.push_back(std::move(e));
    pending_.clear();
}

}  // namespace mz
