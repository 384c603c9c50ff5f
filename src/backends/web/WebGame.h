#pragma once
// The game as the page sees it: the engine on the web backend, driven by the page's calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backends/ads/HouseAds.h"
#include "backends/web/Page.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebPrefs.h"
#include "backends/web/WebServices.h"
#include "platform/Controller.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"

namespace mz {

struct WebGameSetup {
    std::string assets = "/assets";  // the scene files and the pictures' and sounds' stand-ins
    std::string data = "/data";      // lives only for the visit
    std::string storeWebPrefix;      // a store address's web page: prefix + app id
    std::function<void(ControllerRegistry&)> addControllers;
    std::function<std::string(const AssetCatalog&)> firstScene;
    // The state document of the running game, as the driver's `dump` prints it.
    std::function<std::string(Engine&, const Prefs&)> stateDoc;
};

class WebGame : public PageGame {
public:
    WebGame(Page& page, WebFontMetrics metrics, WebGameSetup setup);

    int start(int w, int h) override;
    // Bit 1: drew; bit 2: something moves, so the next frame should come soon.
    int frame(double dt) override;
    void pointer(bool down, float x, float y) override;
    void key(int code) override;
    void pause(bool paused) override;
    // The running scene keeps its canvas (fitted with bars); the next one is laid out anew.
    void resize(int w, int h) override;
    void redraw() override { dirty_ = true; }
    std::string findButton(const std::string& target, const std::string& handler, const std::string& arg) override;
    std::string state() override;
    void storageDone(int id, PageStorage result) override { prefs_.browserStore().finished(id, result); }
    std::string setPrefs(const std::string& json) override;

    Engine* engine() { return engine_.get(); }

private:
    int draw();
    void fail(const std::string& scene);

    Page& page_;
    WebGameSetup setup_;
    AssetCatalog assets_;
    ControllerRegistry registry_;
    WebPrefs prefs_;
    WebAudio audio_;
    HouseAds ads_;
    WebShare share_;
    WebUrlOpener url_;
    WebNetwork network_;
    DiskFiles files_;
    WebCanvas canvas_;
    std::unique_ptr<Engine> engine_;
    int outW_ = 640, outH_ = 1136;
    bool dirty_ = true, paused_ = false, failed_ = false;
    struct Drawn {
        std::uint64_t serial = ~std::uint64_t(0), revision = 0, look = 0;
        int w = -1, h = -1;
    } drawn_;
};

}  // namespace mz
