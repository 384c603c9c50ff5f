#include "app/SceneChecker.h"

#include <filesystem>
#include <ostream>

#include "app/SampleMgr.h"
#include "backends/headless/HeadlessWorld.h"
#include "core/ControllerList.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace mz {

int checkScenes(const std::string& assets, std::ostream& out, std::ostream& err) {
    AssetCatalog catalog(assets);
    ControllerRegistry registry;
    registerControllers(registry);
    registry.add<SampleMgr>("SampleMgr");
    int problems = 0, checked = 0;
    for (const char* const* n = sceneNames(); *n; ++n) {
        std::error_code ec;
        if (!std::filesystem::exists(catalog.scenePath(std::string(*n) + ".json"), ec)) continue;
        // Loading runs awake too, so the controllers' start-up sees the data as the game does.
        HeadlessWorld world(assets, "");
        Engine engine(world.platform(), registry, catalog);
        ++checked;
        if (!engine.loadScene(*n)) {
            for (auto& i : engine.issues()) err << i.str() << "\n";
            problems += int(engine.issues().size());
        }
    }
    if (checked == 0) {
        err << assets << ": no scene files found\n";
        return 3;
    }
    if (problems) {
        err << problems << " problem(s) in the scene data\n";
        return 3;
    }
    out << "scene data ok (" << checked << " scenes)\n";
    return 0;
}

}  // namespace mz
