#pragma once
// A headless game on the test assets whose settings live in a store the test holds, so that
// what it wrote outlives the app (a kill, a restart).
#include <memory>
#include <stdexcept>
#include <string>

#include "app/HeadlessApp.h"

namespace mz::test {

inline std::unique_ptr<HeadlessApp> openStoreBackedApp(PrefsStore& disk, const std::string& dataDir, int screenW = 640,
                                                       int screenH = 1136) {
    Options opt;
    opt.headless = true;
    opt.dataDir = dataDir;
    opt.screenW = screenW;
    opt.screenH = screenH;
    auto app = std::make_unique<HeadlessApp>(opt, MZ_TEST_ASSETS);
    app->setStoreOpener([&disk](std::string&) { return std::make_unique<SharedStore>(disk); });
    std::string err;
    if (!app->start(err)) throw std::runtime_error(err);
    return app;
}

}  // namespace mz::test
