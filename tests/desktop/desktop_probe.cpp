// Helper of the window test: where the buttons are in window pixels, and what got stored.
//
//   desktop_probe buttons ASSETS SCENE W H TARGET:HANDLER:ARG ...
//       prints "x y" (window pixels of a W x H window) for each button in turn, pressing each
//       after it was found, so that a later one may sit inside a window the earlier one opened.
//   desktop_probe pref DATADIR KEY
//       prints the stored value of KEY, or "absent".
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "backends/headless/HeadlessAds.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/Renderer.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "game/ControllerList.h"
#include "platform/ButtonPress.h"
#include "platform/Controller.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

using namespace mz;

namespace {

int buttons(int argc, char** argv) {
    AssetCatalog assets(argv[2]);
    ControllerRegistry registry;
    registerControllers(registry);
    MemoryPrefs prefs;
    HeadlessAudio audio(assets);
    HeadlessAds ads;
    Share share;
    UrlOpener url;
    HeadlessNetwork network;
    DiskFiles files(assets.root(), "/nonexistent");
    Engine engine({&prefs, &audio, &ads, &share, &url, &network, &files}, registry, assets);
    int w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    engine.setScreen(w, h);
    if (!engine.loadScene(argv[3])) {
        std::fprintf(stderr, "%s\n", engine.issues().empty() ? "cannot load" : engine.issues()[0].str().c_str());
        return 3;
    }
    for (int i = 0; i < 5 * 60; ++i) engine.frame(1.0 / 60);  // past the opening fade
    for (int a = 6; a < argc; ++a) {
        std::string wanted = argv[a];
        auto c1 = wanted.find(':'), c2 = wanted.rfind(':');
        if (c1 == std::string::npos || c2 == c1) return 2;
        std::string target = wanted.substr(0, c1), handler = wanted.substr(c1 + 1, c2 - c1 - 1), arg = wanted.substr(c2 + 1);
        ButtonSearch s = findPressable(engine, [&](const View& v) {
            const auto& b = v.button();
            return b && b->target && b->target->ownerName() == target && b->handler == handler && b->arg.text() == arg;
        });
        if (!s.button) {
            std::fprintf(stderr, "no pressable %s (%s)\n", wanted.c_str(), s.why.c_str());
            return 1;
        }
        Vec2 px = fitViewport(engine, w, h).toPixels(s.at);
        std::printf("%d %d\n", int(px.x), int(px.y));
        pressAt(engine, s.at);
        for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
    }
    return 0;
}

int pref(char** argv) {
    std::string error;
    auto p = SqlitePrefs::open(argv[2], error);
    if (!p) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto v = p->get(argv[3]);
    if (!v) std::printf("absent\n");
    else if (auto* i = std::get_if<int>(&*v)) std::printf("%d\n", *i);
    else std::printf("%s\n", std::get<std::string>(*v).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "buttons" && argc >= 7) return buttons(argc, argv);
    if (mode == "pref" && argc == 4) return pref(argv);
    std::fprintf(stderr, "usage: desktop_probe buttons ASSETS SCENE W H TARGET:HANDLER:ARG ... | pref DATADIR KEY\n");
    return 2;
}
