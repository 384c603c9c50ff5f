/*
 * Ties the scene files to the code: it registers the controller classes by name, picks the opening
 * scene and names the scenes to check.
 */
#include "game/ControllerList.h"

#include <filesystem>

#include "core/GameMgr.h"
#include "ending/EndingMgr.h"
#include "ending/ReviewManager.h"
#include "platform/Assets.h"
#include "platform/Scene.h"
#include "rooms/RoomList.h"
#include "services/SoundMgr.h"
#include "services/TimeMgr.h"
#include "title/TitleMgr.h"

namespace mz {

void registerControllers(ControllerRegistry& r) {
    r.add<GameMgr>("GameMgr");
    r.add<SoundMgr>("SoundMgr");
    r.add<TimeMgr>("TimeMgr");
    r.add<TitleMgr>("TitleMgr");
    r.add<EndingMgr>("EndingMgr");
    r.add<ReviewManager>("ReviewManager");
    registerRooms(r);
}

// With the error_code a failed lookup does not throw; it counts as missing, and GameScene opens.
std::string firstSceneName(const AssetCatalog& assets) {
    std::error_code ec;
    return std::filesystem::exists(assets.scenePath("TitleScene.json"), ec) ? "TitleScene" : "GameScene";
}

// Ends in nullptr, so a caller can walk it without a count.
const char* const* sceneNames() {
    static const char* const names[] = {"TitleScene", "GameScene", "EndingScene", nullptr};
    return names;
}

}  // namespace mz
