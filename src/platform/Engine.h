#pragma once
// The engine: one scene at a time, the frame loop, input and the platform services.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Command.h"
#include "platform/Geometry.h"
#include "platform/KeyFocus.h"
#include "platform/SaveNotice.h"
#include "platform/Scene.h"

namespace mz {

class Prefs;
class Audio;
class Ads;
class Share;
class UrlOpener;
class Network;
class Files;

struct Platform {
    Prefs* prefs = nullptr;
    Audio* audio = nullptr;
    Ads* ads = nullptr;
    Share* share = nullptr;
    UrlOpener* url = nullptr;
    Network* network = nullptr;
    Files* files = nullptr;
};

class Engine {
public:
    Engine(Platform platform, const ControllerRegistry& registry, AssetCatalog assets);
    ~Engine();

    Platform& platform() { return platform_; }
    const AssetCatalog& assets() const { return assets_; }

    // Screen size in pixels; the canvas is fitted to it at every frame.
    void setScreen(int w, int h);
    // Applied when the next scene loads (a scene reads the screen when it starts).
    void setScreenForNextScene(int w, int h) { nextScreen_ = {float(w), float(h)}; }
    Vec2 screen() const { return screen_; }
    Vec2 canvasSize() const;
    float unitScale() const;  // pixels per canvas unit

    // Loads at once (start-up, restart). False, with the problems in `issues`, on bad data.
    bool loadScene(const std::string& name);
    // Loads at the end of the current frame.
    void requestScene(const std::string& name);
    void unloadScene();
    Scene* scene() { return scene_.get(); }
    const Scene* scene() const { return scene_.get(); }
    const std::vector<SceneIssue>& issues() const { return issues_; }
    bool failed() const { return failed_; }
    // Grows by one whenever a scene is loaded, so caches and overlays can tell scenes apart.
    std::uint64_t sceneSerial() const { return sceneSerial_; }

    // One frame of dt seconds.
    void frame(double dt);
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frame_; }

    // Pointer in canvas units (origin lower left, y up). A tap is down and up on one button.
    void pointerDown(Vec2 p);
    void pointerUp(Vec2 p);
    // A key's command: the focus moves and the press here, the others to the scene's
    // controllers in scene-file order until one takes it. False when nothing took it.
    bool command(const Command& c);
    // "TARGET HANDLER ARG" of the button with the keyboard focus, or "".
    std::string focusText();
    // Grows by one with every press the game takes, wherever it lands, and every key command
    // other than a focus move.
    std::uint64_t taps() const { return taps_; }
    // Screen pixels (origin upper left, y down) to canvas units.
    Vec2 screenToCanvas(Vec2 px) const;
    void pause(bool paused);

    // The player's larger text, for what the engine draws itself (the save notice).
    void setLargeText(bool on) { largeText_ = on; }
    bool largeText() const { return largeText_; }

    // The line telling the player that saving failed or works again ("" when none shows).
    std::string saveNoticeText() const { return saveNotice_.text(); }

    // Asked before a requested scene loads; false keeps the current one running and asks again
    // at the end of the next frame (the browser fetches the new scene's pictures first).
    std::function<bool(const std::string& scene)> sceneReady;

    // Called after each handler a tap ran (the driver uses it to trace).
    std::function<void(View*)> onButton;

private:
    void fitCanvas();
    void switchScene();

    Platform platform_;
    const ControllerRegistry& registry_;
    AssetCatalog assets_;
    std::unique_ptr<Scene> scene_;
    std::vector<SceneIssue> issues_;
    bool failed_ = false;
    std::uint64_t sceneSerial_ = 0;
    std::string pending_;
    Vec2 screen_{640, 1136};
    Vec2 nextScreen_{0, 0};
    double time_ = 0;
    std::uint64_t frame_ = 0;
    View* pressed_ = nullptr;
    bool inCommand_ = false;  // a key's own taps keep the keyboard focus
    KeyFocus focus_;
    std::uint64_t taps_ = 0;
    bool largeText_ = false;
    SaveNotice saveNotice_;
};

}  // namespace mz
