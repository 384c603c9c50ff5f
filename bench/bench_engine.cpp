// Scene loading and headless frames of the real game scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backends/headless/HeadlessWorld.h"
#include "game/ControllerList.h"
#include "core/GameMgr.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace {

struct World {
    mz::HeadlessWorld services{MZ_TEST_ASSETS, "/tmp"};
    mz::ControllerRegistry registry;
    std::unique_ptr<mz::Engine> engine;
    World() {
        mz::registerControllers(registry);
        engine = std::make_unique<mz::Engine>(services.platform(), registry, services.assets);
    }
};

// A scene change: parse, build, bind and wake the whole game scene (budget: 50 ms).
void BM_LoadGameScene(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        if (!w.engine->loadScene("GameScene")) state.SkipWithError("GameScene did not load");
        benchmark::DoNotOptimize(w.engine->scene());
    }
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

// One simulated frame while the message line fades (no drawing).
void BM_GameFrame(benchmark::State& state) {
    World w;
    if (!w.engine->loadScene("GameScene")) {
        state.SkipWithError("GameScene did not load");
        return;
    }
    mz::GameMgr* mgr = nullptr;
    for (auto& c : w.engine->scene()->controllers())
        if ((mgr = dynamic_cast<mz::GameMgr*>(c.get()))) break;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 240 == 0) mgr->showMessage("ベンチマーク");
        w.engine->frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
