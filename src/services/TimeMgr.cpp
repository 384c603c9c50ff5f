#include "services/TimeMgr.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/Const.h"
#include "platform/Prefs.h"

namespace mz {

// The stored whole seconds are an int: the clock stops at the largest, and a damaged
// negative time starts again from nothing.
constexpr double kLongest = double(INT_MAX);

void TimeMgr::start() { gameTime = std::clamp(double(prefs().getInt(Const::GAME_TIME, 0)), 0.0, kLongest); }

void TimeMgr::tick(float dt) {
    if (std::isfinite(dt) && dt > 0) gameTime = std::min(gameTime + dt, kLongest);
}

void TimeMgr::onPause(bool paused) {
    (void)paused;
    saveTime();
}

void TimeMgr::saveTime() {
    if (gameTime - currentTime > 1.0) prefs().setInt(Const::GAME_TIME, int(std::min(gameTime, kLongest)));
}

}  // namespace mz
