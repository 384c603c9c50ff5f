#pragma once
// Holds the operation lock for a timed sequence: taken when made, given back by release()
// or, at the latest, when the token goes (a sequence that ends early or is stopped with its
// scene cannot leave the game locked).
//
// A scene ends its tasks before its controllers, and destroys the controllers last first,
// so the game manager (early in the scene file) is still there when a room's token goes.
namespace mz {

class RoomHost;

class InputLock {
public:
    InputLock() = default;
    explicit InputLock(RoomHost& mgr);
    ~InputLock() { release(); }
    InputLock(InputLock&& o) noexcept : mgr_(o.mgr_) { o.mgr_ = nullptr; }
    InputLock& operator=(InputLock&& o) noexcept;
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    void release();
    bool held() const { return mgr_ != nullptr; }

private:
    RoomHost* mgr_ = nullptr;
};

}  // namespace mz
