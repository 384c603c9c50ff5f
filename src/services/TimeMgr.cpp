#include "services/TimeMgr.h"

#include "core/Const.h"
#include "platform/Prefs.h"

namespace mz {

void TimeMgr::start() { gameTime = double(prefs().getInt(Const::GAME_TIME, 0)); }

void TimeMgr::tick(float dt) { gameTime += dt; }

void TimeMgr::onPause(bool paused) {
    (void)paused;
    saveTime();
}

void TimeMgr::saveTime() {
    if (gameTime - currentTime > 1.0) prefs().setInt(Const::GAME_TIME, int(gameTime));
}

}  // namespace mz
