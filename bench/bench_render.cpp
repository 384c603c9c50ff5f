// Frames drawn by the software renderer at 640 x 1136, the way screenshots are made
// (budget while animating: 4 ms of CPU per frame, engine included).
#include <benchmark/benchmark.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "backends/headless/HeadlessWorld.h"
#include "backends/sdl/Fonts.h"
#include "backends/sdl/Screenshot.h"
#include "game/ControllerList.h"
#include "platform/ButtonPress.h"
#include "platform/Controller.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace {

struct Stage {
    mz::HeadlessWorld services{MZ_TEST_ASSETS, "/tmp"};
    mz::ControllerRegistry registry;
    std::unique_ptr<mz::Engine> engine;
    mz::FontFile font;

    bool open(const std::string& scene, std::string& error, int settleFrames = 180) {
        if (!TTF_WasInit() && TTF_Init() != 0) return false;
        IMG_Init(IMG_INIT_PNG);
        if (!mz::findJapaneseFont("", font, error)) return false;
        mz::registerControllers(registry);
        engine = std::make_unique<mz::Engine>(services.platform(), registry, services.assets);
        engine->setScreen(640, 1136);
        if (!engine->loadScene(scene)) {
            error = engine->issues().empty() ? "cannot load " + scene : engine->issues().front().str();
            return false;
        }
        for (int i = 0; i < settleFrames; ++i) engine->frame(1.0 / 60);  // 180: past the opening fade
        return true;
    }
    bool press(const char* handler, int arg) {
        auto s = mz::findPressable(*engine, [&](const mz::View& v) {
            return v.button()->target && v.button()->target->ownerName() == "GameMgr" && v.button()->handler == handler &&
                   v.button()->arg.i == arg;
        });
        if (!s.button) return false;
        mz::pressAt(*engine, s.at);
        for (int i = 0; i < 60; ++i) engine->frame(1.0 / 60);
        return true;
    }
};

void drawLoop(benchmark::State& state, Stage& st, bool tick) {
    mz::OffscreenRenderer shot(st.font);
    std::string error;
    if (!shot.render(*st.engine, 640, 1136, error)) state.SkipWithError(error.c_str());  // warm caches
    for (auto _ : state) {
        if (tick) st.engine->frame(1.0 / 60);
        if (!shot.render(*st.engine, 640, 1136, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(shot.surface());
    }
}

// The first room, as a player sees it between taps.
void BM_DrawGameRoom(benchmark::State& state) {
    Stage st;
    std::string error;
    if (!st.open("GameScene", error)) return state.SkipWithError(error.c_str());
    drawLoop(state, st, true);
}
BENCHMARK(BM_DrawGameRoom)->Unit(benchmark::kMillisecond);

// Halfway through the opening fade: a translucent cover over the whole screen, held still.
void BM_DrawGameFade(benchmark::State& state) {
    Stage st;
    std::string error;
    if (!st.open("GameScene", error, 40)) return state.SkipWithError(error.c_str());
    drawLoop(state, st, false);
}
BENCHMARK(BM_DrawGameFade)->Unit(benchmark::kMillisecond);

// The settings window over the dimmed room: more layers and text.
void BM_DrawGameSettings(benchmark::State& state) {
    Stage st;
    std::string error;
    if (!st.open("GameScene", error)) return state.SkipWithError(error.c_str());
    if (!st.press("PushRootBtn", 4)) return state.SkipWithError("no settings button");
    drawLoop(state, st, true);
}
BENCHMARK(BM_DrawGameSettings)->Unit(benchmark::kMillisecond);

// From nothing to the first title frame: fonts opened, pictures decoded, drawn.
void BM_FirstTitleFrame(benchmark::State& state) {
    Stage st;
    std::string error;
    if (!st.open(mz::firstSceneName(st.services.assets), error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        mz::OffscreenRenderer shot(st.font);
        if (!shot.render(*st.engine, 640, 1136, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(shot.surface());
    }
}
BENCHMARK(BM_FirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
