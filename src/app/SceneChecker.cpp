#include "app/SceneChecker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/SampleMgr.h"
#include "backends/headless/HeadlessWorld.h"
#include "game/ControllerList.h"
#include "platform/ButtonPress.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace mz {

namespace {

// Every button must lie on the canvas, at least in part, where the scene starts (rooms are
// laid on top of each other by then): one off it can never be pressed.
std::vector<std::string> buttonsOffCanvas(Engine& engine) {
    std::vector<std::string> out;
    Scene* scene = engine.scene();
    const Vec2 canvas = engine.canvasSize();
    std::vector<View*> buttons;
    collectButtons(scene->root(), buttons);
    for (View* b : buttons) {
        const Box box = b->localBox();
        const Affine m = b->localToWorld();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.x + box.w, box.y}, Vec2{box.x, box.y + box.h},
                            Vec2{box.x + box.w, box.y + box.h}}) {
            Vec2 p = m.apply(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const bool on = x1 > 0 && y1 > 0 && x0 < canvas.x && y0 < canvas.y && std::isfinite(x0 + y0 + x1 + y1);
        if (!on) out.push_back(scene->name() + ".json: " + b->path() + ": rect: the button lies off the canvas");
    }
    return out;
}

}  // namespace

int checkScenes(const std::string& assets, std::ostream& out, std::ostream& err) {
    AssetCatalog catalog(assets);
    ControllerRegistry registry;
    registerControllers(registry);
    registry.add<SampleMgr>("SampleMgr");
    int problems = 0, checked = 0, found = 0;
    for (const char* const* n = sceneNames(); *n; ++n) {
        std::error_code ec;
        if (std::filesystem::exists(catalog.scenePath(std::string(*n) + ".json"), ec)) ++found;
    }
    if (found == 0) {
        err << assets << ": no scene files found\n";
        return 3;
    }
    for (const char* const* n = sceneNames(); *n; ++n) {
        // Every scene the game loads must be there: a missing one would only fail at its door.
        // Loading runs awake too, so the controllers' start-up sees the data as the game does.
        HeadlessWorld world(assets, "");
        Engine engine(world.platform(), registry, catalog);
        ++checked;
        if (!engine.loadScene(*n)) {
            for (auto& i : engine.issues()) err << i.str() << "\n";
            problems += int(engine.issues().size());
            continue;
        }
        for (auto& line : buttonsOffCanvas(engine)) {
            err << line << "\n";
            ++problems;
        }
    }
    if (problems) {
        err << problems << " problem(s) in the scene data\n";
        return 3;
    }
    out << "scene data ok (" << checked << " scenes)\n";
    return 0;
}

}  // namespace mz
