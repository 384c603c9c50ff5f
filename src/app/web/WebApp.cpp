// The game in the browser: the page (web/mizunagi.js) calls these functions; the engine, the
// controllers and the scene files are the desktop's, on the web backend.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "backends/sdl/DesktopAds.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebPrefs.h"
#include "backends/web/WebServices.h"
#include "game/ControllerList.h"
#include "platform/ButtonPress.h"
#include "platform/Controller.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"

#ifndef MZ_STORE_WEB_URL
#define MZ_STORE_WEB_URL "https://play.google.com/store/apps/details?id="
#endif

namespace mz {
namespace {

// The page's file system: the scene files, stand-ins for the pictures and sounds (their
// names and the sounds' lengths), the icon; the data folder lives only for the visit.
constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

EM_JS(int, mzScenePrepare, (const char* name), { return globalThis.MZ.prepareScene(UTF8ToString(name)) ? 1 : 0; });
EM_JS(void, mzFail, (const char* message), { globalThis.MZ.fail(UTF8ToString(message)); });

// JSON for the page; a stray byte that is not UTF-8 becomes U+FFFD instead of an exception.
std::string toJson(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The page's key codes (the table `keys` in web/mizunagi.js) and the commands they give.
struct PageKey {
    int code;
    Command command;
};
constexpr PageKey kPageKeys[] = {
    {1, {CommandKind::Left}},       {2, {CommandKind::Right}},         {3, {CommandKind::Back}},
    {4, {CommandKind::Escape}},     {5, {CommandKind::FocusNext}},     {6, {CommandKind::FocusPrevious}},
    {7, {CommandKind::Press}},      {10, {CommandKind::Item, 0}},      {11, {CommandKind::Item, 1}},
    {12, {CommandKind::Item, 2}},   {13, {CommandKind::Item, 3}},      {14, {CommandKind::Item, 4}},
    {15, {CommandKind::Item, 5}},
};

class WebGame {
public:
    WebGame(WebFontMetrics metrics)
        : assets_(kAssets), audio_(assets_), url_(MZ_STORE_WEB_URL), files_(kAssets, kData), canvas_(metrics) {
        registerControllers(registry_);
    }

    int start(int w, int h) {
        Platform pf{&prefs_, &audio_, &ads_, &share_, &url_, &network_, &files_};
        engine_ = std::make_unique<Engine>(pf, registry_, assets_);
        ads_.attach(engine_.get());
        engine_->sceneReady = [](const std::string& name) { return mzScenePrepare(name.c_str()) != 0; };
        outW_ = w;
        outH_ = h;
        engine_->setScreen(w, h);
        std::string first = firstSceneName(assets_);
        if (!engine_->loadScene(first)) {
            fail(first);
            return 3;
        }
        return 0;
    }

    // Bit 1: drew; bit 2: something moves, so the next frame should come soon.
    int frame(double dt) {
        if (!engine_ || failed_) return 0;
        engine_->frame(dt);
        if (engine_->failed()) {
            fail("");
            return 0;
        }
        return draw();
    }

    int draw() {
        Scene* sc = engine_->scene();
        std::uint64_t serial = engine_->sceneSerial(), rev = sc ? sc->revision() : 0, look = ads_.lookRevision();
        bool animating = (sc && sc->tweens().count() > 0) || ads_.covering();
        if (!dirty_ && !animating && serial == drawn_.serial && rev == drawn_.revision && look == drawn_.look &&
            outW_ == drawn_.w && outH_ == drawn_.h)
            return 0;
        HouseAdLook ads = ads_.look();
        canvas_.draw(*engine_, fitViewport(*engine_, outW_, outH_), &ads);
        drawn_ = {serial, rev, look, outW_, outH_};
        // A picture still on its way: draw again when it may be there.
        dirty_ = !canvas_.complete();
        return 1 | (animating || dirty_ ? 2 : 0);
    }

    void pointer(bool down, float x, float y) {
        if (!engine_ || paused_) return;
        Viewport vp = fitViewport(*engine_, outW_, outH_);
        if (down && !vp.insideCanvas({x, y})) return;  // a tap on the bars is no tap
        Vec2 c = vp.toCanvas({x, y});
        if (down) engine_->pointerDown(c);
        else engine_->pointerUp(c);
    }

    void key(int code) {
        if (!engine_ || paused_) return;
        for (const PageKey& k : kPageKeys)
            if (k.code == code) engine_->command(k.command);
    }

    void pause(bool p) {
        if (!engine_ || p == paused_) return;
        paused_ = p;
        engine_->pause(p);
        audio_.pauseAll(p);
        dirty_ = true;
    }

    // The running scene keeps its canvas (fitted with bars); the next one is laid out anew.
    void resize(int w, int h) {
        if (w <= 0 || h <= 0) return;
        outW_ = w;
        outH_ = h;
        if (engine_) engine_->setScreenForNextScene(w, h);
        dirty_ = true;
    }

    void redraw() { dirty_ = true; }

    // A little of the running game for the browser tests: the scene and the save notice.
    std::string state() const {
        if (!engine_ || !engine_->scene()) return "{}";
        return toJson({{"scene", engine_->scene()->name()}, {"notice", engine_->saveNoticeText()}});
    }

    // Where a player would tap the shown button wired to handler of target with arg ("*":
    // any), in canvas pixels; false when no tap can reach one.
    bool findButton(const std::string& target, const std::string& handler, const std::string& arg, Vec2& px) {
        if (!engine_) return false;
        ButtonSearch s = findPressable(*engine_, [&](const View& v) {
            const auto& b = v.button();
            return b && b->target && b->target->ownerName() == target && b->handler == handler &&
                   (arg == "*" || b->arg.text() == arg);
        });
        if (!s.button) return false;
        px = fitViewport(*engine_, outW_, outH_).toPixels(s.at);
        return true;
    }

private:
    void fail(const std::string& scene) {
        failed_ = true;
        const auto& issues = engine_->issues();
        std::string msg = issues.empty() ? "cannot load the scene " + scene : issues.front().str();
        mzFail(msg.c_str());
    }

    AssetCatalog assets_;
    ControllerRegistry registry_;
    WebPrefs prefs_;
    WebAudio audio_;
    DesktopAds ads_;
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

std::unique_ptr<WebGame> game;  // the page's one game
std::string scriptResult;

}  // namespace
}  // namespace mz

extern "C" {

EMSCRIPTEN_KEEPALIVE int mz_start(int w, int h, float ascent, float descent, float lineGap) {
    mz::game = std::make_unique<mz::WebGame>(mz::WebFontMetrics{ascent, descent, lineGap});
    return mz::game->start(w, h);
}

EMSCRIPTEN_KEEPALIVE int mz_frame(double dt) { return mz::game ? mz::game->frame(dt) : 0; }
EMSCRIPTEN_KEEPALIVE void mz_pointer(int down, float x, float y) {
    if (mz::game) mz::game->pointer(down != 0, x, y);
}
EMSCRIPTEN_KEEPALIVE void mz_key(int code) {
    if (mz::game) mz::game->key(code);
}
EMSCRIPTEN_KEEPALIVE void mz_pause(int paused) {
    if (mz::game) mz::game->pause(paused != 0);
}
EMSCRIPTEN_KEEPALIVE void mz_resize(int w, int h) {
    if (mz::game) mz::game->resize(w, h);
}
EMSCRIPTEN_KEEPALIVE void mz_redraw() {
    if (mz::game) mz::game->redraw();
}

// For the browser tests: "x,y" in canvas pixels of the button a player would tap, or "".
EMSCRIPTEN_KEEPALIVE const char* mz_find_button(const char* target, const char* handler, const char* arg) {
    static std::string out;
    out.clear();
    mz::Vec2 px;
    if (mz::game && mz::game->findButton(target, handler, arg, px))
        out = std::to_string(px.x) + "," + std::to_string(px.y);
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mz_state() {
    static std::string out;
    out = mz::game ? mz::game->state() : "{}";
    return out.c_str();
}

// A driver script on simulated time and settings of its own, as `mizunagi --headless --fresh
// --script`: {"exitCode": N, "output": "..."} (what the driver prints, in order).
EMSCRIPTEN_KEEPALIVE const char* mz_run_script(const char* text) {
    mz::Options opt;
    opt.headless = true;
    opt.fresh = true;
    opt.dataDir = "/script-data";
    std::ostringstream out;
    int code;
    {
        mz::HeadlessApp app(opt, mz::kAssets);
        std::string error;
        if (!app.start(error)) {
            out << "mizunagi: " << error << "\n";
            code = 3;
        } else {
            mz::ScriptDriver driver(app, out, out);
            std::istringstream script(text ? text : "");
            code = driver.run(script);
        }
    }
    mz::scriptResult = mz::toJson({{"exitCode", code}, {"output", out.str()}});
    return mz::scriptResult.c_str();
}

}  // extern "C"

int main() { return 0; }
