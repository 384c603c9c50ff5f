#pragma once
// Counts the time played in the game scene, across runs of the game, in "GAME_TIME".
#include "platform/Controller.h"

namespace mz {

class TimeMgr : public Controller {
public:
    void start() override;
    void tick(float dt) override;
    void onPause(bool paused) override;
    // Stores the whole seconds played, once more than a second has been counted.
    void saveTime();
    double playTime() const { return gameTime; }

private:
    double gameTime = 0;
    double currentTime = 0;
};

}  // namespace mz
