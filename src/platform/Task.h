#pragma once
// Timed tasks: coroutines that wait for seconds, frames or a condition between steps.
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Coroutine.h"

namespace mz {

class TaskRunner;
class Controller;

class Task {
public:
    struct promise_type {
        enum class Wait { None, Time, Frame, Until };
        TaskRunner* runner = nullptr;
        Wait wait = Wait::None;
        double wakeTime = 0;
        std::uint64_t wakeFrame = 0;
        std::function<bool()> until;

        Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // tasks do not throw
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

private:
    Handle h_{};
};

namespace detail {
struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> cond;
    bool await_ready() const { return cond(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await wait(1.5): resumes on the first frame at which 1.5 s have passed.
inline detail::WaitAwaiter wait(double seconds) { return {seconds}; }
inline detail::FrameAwaiter nextFrame() { return {}; }
// The condition must be a named variable: g++ 12 destroys a lambda temporary inside a
// co_await expression twice, so a temporary is refused at compile time.
template <class F>
detail::UntilAwaiter until(F& cond) {
    return {std::function<bool()>(cond)};
}
template <class F>
    requires(!std::is_lvalue_reference_v<F>)
void until(F&& cond) = delete;

using TaskId = std::uint64_t;

class TaskRunner {
public:
    // Runs the task at once up to its first wait, as a handler expects.
    TaskId start(Task task, Controller* owner = nullptr);
    void stop(TaskId id);
    void stopOwner(const Controller* owner);
    void stopAll();
    bool running(TaskId id) const;
    std::size_t count() const;

    // One frame: resume every task whose wait is over.
    void update(double now, std::uint64_t frame);
    // The engine's clock, so a task started between frames measures its wait from now.
    void setClock(double now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

private:
    struct Entry {
        Task task;
        Controller* owner;
        TaskId id;
        bool alive;
    };
    bool ready(const Task::promise_type& p) const;
    void resume(Entry& e);
    void sweep();

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    TaskId nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    int depth_ = 0;
    Entry* current_ = nullptr;  // the task whose step is running
};

}  // namespace mz
