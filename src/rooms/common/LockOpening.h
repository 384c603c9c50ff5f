#pragma once
// What every lock does after a turn or a switch: a click, or, on the turn that makes it read
// its answer, no more taps, the ring of success, its flag stored at once and, a second later,
// the sound of what it opens and the way back to where it belongs.
#include <string>

namespace mz {

class Controller;
class RoomHost;
class View;

struct LockOpening {
    std::string flag;  // stored when it opens
    int sound = -1;    // played after the second's wait; -1 for none
    std::string room;  // where the player is taken then
};

// `btns` holds the lock's buttons; `lock` runs the second's wait as its task.
void lockTurned(Controller& lock, RoomHost& mgr, View* btns, bool solved, const LockOpening& opening);

}  // namespace mz
