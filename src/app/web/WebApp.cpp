// The game in the browser: the engine, the controllers and the scene files are the desktop's,
// on the web backend (src/backends/web; the page meets the game only through its Page.h).
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "app/StateDoc.h"
#include "backends/web/Page.h"
#include "backends/web/WebGame.h"
#include "game/ControllerList.h"

#ifndef MZ_STORE_WEB_URL
#define MZ_STORE_WEB_URL "https://play.google.com/store/apps/details?id="
#endif

namespace mz {

namespace {

// The page's file system: the scene files, the list of pictures and sounds (their names and
// the sounds' lengths); the data folder lives only for the visit.
constexpr const char* kAssets = "/assets";

}  // namespace

std::unique_ptr<PageGame> makePageGame(Page& page, WebFontMetrics metrics) {
    WebGameSetup setup;
    setup.assets = kAssets;
    setup.data = "/data";
    setup.storeWebPrefix = MZ_STORE_WEB_URL;
    setup.addControllers = registerControllers;
    setup.firstScene = firstSceneName;
    setup.stateDoc = [](Engine& engine, const Prefs& prefs) { return jsonLine(buildStateDoc(engine, prefs)); };
    return std::make_unique<WebGame>(page, metrics, std::move(setup));
}

std::string runPageScript(const std::string& text) {
    Options opt;
    opt.headless = true;
    opt.fresh = true;
    opt.dataDir = "/script-data";
    std::ostringstream out;
    int code;
    {
        HeadlessApp app(opt, kAssets);
        std::string error;
        if (!app.start(error)) {
            out << "mizunagi: " << error << "\n";
            code = 3;
        } else {
            ScriptDriver driver(app, out, out);
            std::istringstream script(text);
            code = driver.run(script);
        }
    }
    nlohmann::json j = {{"exitCode", code}, {"output", out.str()}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace mz

int main() { return 0; }
