// The game in the browser: the engine, the controllers and the scene files are the desktop's,
// on the web backend (src/backends/web; the page meets the game only through its Page.h).
#include <string>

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

}  // namespace mz

int main() { return 0; }
