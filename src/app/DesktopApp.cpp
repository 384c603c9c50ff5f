/*
 * Runs the game in an SDL window, from starting the libraries to the exit code. runDesktop checks
 * that there is a real display and a font, then builds the app object, whose start step opens
 * lock, store, window, renderer and engine in that order. The loop then waits for events, turns
 * them into taps and commands for the engine, ticks it and draws when something changed. Event
 * handlers mostly set flags (paused, dirty, input seen) that the loop reads on the same pass.
 * Teardown runs in reverse: engine, renderers, window, then the libraries.
 */
#include "app/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "app/SettingsStore.h"
#include "backends/ads/HouseAds.h"
#include "backends/sdl/DesktopServices.h"
#include "backends/sdl/Fonts.h"
#include "backends/sdl/NoticeWindow.h"
#include "backends/sdl/Renderer.h"
#include "backends/sdl/Screenshot.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/WindowSize.h"
#include "game/ControllerList.h"
#include "platform/DataFolder.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace mz {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// With nothing to draw for a while the game ticks slower; any input brings the full rate back.
constexpr double kIdleFrame = 1.0 / 10.0;
// Counted in passes that drew nothing: at 60 a second, about half a second of stillness.
constexpr int kIdleAfter = 30;
constexpr double kMaxStep = 0.1;  // a stall must not jump timers ahead
constexpr double kGrantWait = 0.3;  // how long a window manager may take to grant full screen

// The desktop's keys and the commands they give; Tab alone and with Shift differ.
enum class Shift { Any, Up, Down };
struct KeyCommand {
    SDL_Keycode sym;
    Shift shift;
    Command command;
};
// commandFor takes the first row that fits. The number in an Item row counts from 0, so key 1
// gives 0 and key 6 gives 5.
constexpr KeyCommand kKeys[] = {
    {SDLK_LEFT, Shift::Any, {CommandKind::Left}},
    {SDLK_RIGHT, Shift::Any, {CommandKind::Right}},
    {SDLK_DOWN, Shift::Any, {CommandKind::Back}},
    {SDLK_ESCAPE, Shift::Any, {CommandKind::Escape}},
    {SDLK_TAB, Shift::Up, {CommandKind::FocusNext}},
    {SDLK_TAB, Shift::Down, {CommandKind::FocusPrevious}},
    {SDLK_RETURN, Shift::Any, {CommandKind::Press}},
    {SDLK_KP_ENTER, Shift::Any, {CommandKind::Press}},
    {SDLK_SPACE, Shift::Any, {CommandKind::Press}},
    {SDLK_1, Shift::Any, {CommandKind::Item, 0}}, {SDLK_2, Shift::Any, {CommandKind::Item, 1}},
    {SDLK_3, Shift::Any, {CommandKind::Item, 2}}, {SDLK_4, Shift::Any, {CommandKind::Item, 3}},
    {SDLK_5, Shift::Any, {CommandKind::Item, 4}}, {SDLK_6, Shift::Any, {CommandKind::Item, 5}},
    {SDLK_KP_1, Shift::Any, {CommandKind::Item, 0}}, {SDLK_KP_2, Shift::Any, {CommandKind::Item, 1}},
    {SDLK_KP_3, Shift::Any, {CommandKind::Item, 2}}, {SDLK_KP_4, Shift::Any, {CommandKind::Item, 3}},
    {SDLK_KP_5, Shift::Any, {CommandKind::Item, 4}}, {SDLK_KP_6, Shift::Any, {CommandKind::Item, 5}},
};

// Null means the key has no command. Shift+Tab: the Up row compares false with true and is passed
// over, the Down row compares true with true and gives FocusPrevious. The pointer leads into the
// constant table, so it stays valid.
const Command* commandFor(SDL_Keycode sym, Uint16 mod) {
    const bool shift = (mod & KMOD_SHIFT) != 0;
    for (const KeyCommand& k : kKeys)
        if (k.sym == sym && (k.shift == Shift::Any || (k.shift == Shift::Down) == shift)) return &k.command;
    return nullptr;
}

// Counts from an arbitrary start, so just the differences between two calls mean anything.
double seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

class DesktopApp {
public:
    // dataDir_ may still be empty after this; start() refuses to go on in that case.
    DesktopApp(const Options& options, const std::string& assets, FontFile font)
        : options_(options), assets_(assets), font_(std::move(font)) {
        registerControllers(registry_);
        dataDir_ = options.dataDir.empty() ? userDataDir() : options.dataDir;
    }

    // The engine holds plain pointers to the services below, and the renderers work on SDL
    // objects, so users are dropped before what they use. The remaining members, such as the store
    // and the folder lock, go after this body in reverse order of declaration.
    ~DesktopApp() {
        engine_.reset();  // controllers and their sound sources go first
        shots_.reset();
        renderer_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    int run() {
        if (int code = start(); code != 0) return code;
        return loop();
    }

private:
    // Returns 0 when the game is ready to loop, otherwise the exit code 3 after a message on
    // standard error. A failure halfway needs no cleanup here, since the destructor copes with
    // null members.
    int start() {
        std::string error;
        if (dataDir_.empty()) {
            std::fprintf(stderr, "mizunagi: no folder to keep the settings in; name one with --data-dir DIR\n");
            return 3;
        }
        // The lock comes before the store is opened, so a second game stops before it has read or
        // written any settings.
        if (settingsOnDisk()) {
            DataFolderLock::Outcome outcome;
            folderLock_ = DataFolderLock::acquire(dataDir_, outcome, error);
            if (outcome == DataFolderLock::Outcome::InUse) {
                std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
                // Started from a menu, nobody reads standard error: say it in a window.
                showNoticeWindow(kFolderInUseTitle, kFolderInUseText, font_);
                return 3;
            }
            // Unlike InUse, this does not stop the start: the reason is printed and the game runs
            // with folderLock_ null.
            if (outcome == DataFolderLock::Outcome::Failed) std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
        }
        auto store = openSettingsStore(dataDir_, error);
        if (!store) {
            std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
            return 3;
        }
        prefs_ = std::make_unique<Prefs>(std::move(store));
        // Done before the engine exists, so the first scene already finds the settings deleted.
        if (options_.fresh) prefs_->deleteAll();
        if (!openWindow(error)) {
            std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
            return 3;
        }
        renderer_ = std::make_unique<Renderer>(sdlRenderer_, font_);
        if (!renderer_->ready(error)) {
            std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
            return 3;
        }
        audio_ = std::make_unique<SdlAudio>(assets_);
        files_ = std::make_unique<DiskFiles>(assets_.root(), dataDir_);
        // Plain pointers: the members they point to must outlive engine_.
        Platform pf{prefs_.get(), audio_.get(), &ads_, &share_, &url_, &network_, files_.get()};
        engine_ = std::make_unique<Engine>(pf, registry_, assets_);
        ads_.attach(engine_.get());
        // The output size is in pixels, which on a high-density display is more than the window
        // size. The engine gets it before the first scene loads, because a running scene keeps its
        // canvas.
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
        engine_->setScreen(dw, dh);
        std::string first = options_.scene.empty() ? firstSceneName(assets_) : options_.scene;
        if (!engine_->loadScene(first)) {
            reportSceneFailure(first);
            return 3;
        }
        SDL_ShowWindow(window_);  // only once there is something to show
        return 0;
    }

    // Reports the engine's first issue, or a general line with the name if it has none. The
    // temporary strings last until fprintf returns, so their c_str pointers hold.
    void reportSceneFailure(const std::string& name) {
        const auto& issues = engine_->issues();
        std::fprintf(stderr, "mizunagi: %s\n",
                     issues.empty() ? ("cannot load the scene " + name).c_str() : issues.front().str().c_str());
    }

    // Fills window_ and sdlRenderer_, or returns false with the reason in error. What was made
    // before a failure is left to the destructor.
    bool openWindow(std::string& error) {
        int w = options_.screenW, h = options_.screenH;
        // A size from the options counts only when both numbers are positive; otherwise both are
        // worked out here.
        if (w <= 0 || h <= 0) {
            // Phone-shaped, as tall as the desktop allows.
            SDL_Rect usable{0, 0, 0, 0};
            h = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? int(usable.h * 0.9) : 720;
            // With 1000 usable rows, h is 900 and w is 900 * 9 / 16 = 506. A failed query gives
            // 720 by 405.
            h = std::clamp(h, 480, 1600);
            w = h * 9 / 16;
        }
        // Created hidden; start() shows it after the first scene has loaded.
        window_ = SDL_CreateWindow("旅館からの脱出 - mizunagi", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 180, 320);
        // The icon is optional: without the file the window keeps its default one. SDL makes its
        // own copy, so the surface can be freed.
        if (SDL_Surface* icon = IMG_Load((assets_.root() + "/icon.png").c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without a graphics driver that can accelerate, SDL's software renderer still draws the
        // game.
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdlRenderer_) {
            error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    // One pass waits, handles events, settles the pause state, then ticks and draws. last is the
    // time of the latest tick, or of the latest pass while paused, and due is when the next tick
    // may run.
    int loop() {
        double last = seconds();
        while (!quit_) {
            bool paused = minimised_ || unfocused_;
            double due = last + (quietFrames_ > kIdleAfter ? kIdleFrame : kFrame);
            if (inputSeen_) due = last;  // show the answer to a tap at once
            // With last at 10.000 and now 10.005, the next full-rate tick is due at 10.0167, so
            // the wait is 11 ms. A paused game wakes four times a second, which keeps the timed
            // checks below running.
            int waitMs = paused ? 250 : std::max(0, int((due - seconds()) * 1000.0));
            SDL_Event e;
            // An event ends the wait early. The rest of the queue is emptied too, so one tick
            // answers all of them and input does not lag behind.
            if (SDL_WaitEventTimeout(&e, waitMs)) {
                handle(e);
                while (!quit_ && SDL_PollEvent(&e)) handle(e);
            }
            if (quit_) break;
            applyPause();
            double now = seconds();
            url_.update(now);
            checkWindowSize(now);
            // Asked again rather than using paused, which was read before the events were handled.
            if (minimised_ || unfocused_) {
                last = now;  // no catching up after a pause
                drawIfNeeded();
                continue;
            }
            // Woken early by something other than input: go back to waiting. last is left alone,
            // so the time already passed still counts in the next dt.
            if (now < due && !inputSeen_) continue;
            inputSeen_ = false;
            double dt = std::min(now - last, kMaxStep);
            last = now;
            engine_->frame(dt);
            // A scene change can happen inside frame(), so a scene that fails to load shows up
            // here.
            if (engine_->failed()) {
                reportSceneFailure("");
                return 3;
            }
            drawIfNeeded();
        }
        // Closing is the last chance to store the play time.
        engine_->pause(true);
        return 0;
    }

    // Passes a change of pause state to engine and sound once. Event handlers may call it ahead of
    // the loop; the loop's own call then finds nothing changed and returns.
    void applyPause() {
        bool want = minimised_ || unfocused_;
        if (want == pausedNow_) return;
        pausedNow_ = want;
        engine_->pause(want);
        audio_->pauseAll(want);
        dirty_ = true;
    }

    // Draws when something visible may have changed, and otherwise counts a quiet pass, which lets
    // loop() slow down. Anything new that changes the picture must either set dirty_ or be part of
    // the comparison with drawn_.
    void drawIfNeeded() {
        if (minimised_) return;
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
        if (dw <= 0 || dh <= 0) return;
        Scene* sc = engine_->scene();
        std::uint64_t serial = engine_->sceneSerial(), rev = sc ? sc->revision() : 0, look = ads_.lookRevision();
        unsigned notice = url_.noticeRevision();
        // A running tween forces a draw whatever the revision numbers say, and so keeps the full
        // frame rate.
        bool animating = sc && sc->tweens().count() > 0;
        if (!dirty_ && !animating && serial == drawn_.serial && rev == drawn_.revision && look == drawn_.look &&
            notice == drawn_.notice && dw == drawn_.w && dh == drawn_.h) {
            ++quietFrames_;
            return;
        }
        quietFrames_ = 0;
        renderer_->draw(*engine_, fitViewport(*engine_, dw, dh));
        SDL_RenderPresent(sdlRenderer_);
        drawn_ = {serial, rev, look, notice, dw, dh};
        dirty_ = false;
    }

    // Mouse events come in window units, the viewport works in pixels. In a window 400 units wide
    // with 800 pixels, x = 100 becomes 200. The max keeps a zero-sized window from dividing by
    // zero.
    Vec2 toDrawable(float wx, float wy) {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
        return {wx * float(dw) / float(std::max(ww, 1)), wy * float(dh) / float(std::max(wh, 1))};
    }

    // Takes pixels and gives the engine canvas coordinates. A release is passed on even from the
    // bars, so a press that began on the canvas also gets its end.
    void pointer(bool down, Vec2 drawablePx) {
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
        Viewport vp = fitViewport(*engine_, dw, dh);
        if (down && !vp.insideCanvas(drawablePx)) return;  // a tap on the bars is no tap
        Vec2 c = vp.toCanvas(drawablePx);
        if (down) engine_->pointerDown(c);
        else engine_->pointerUp(c);
    }

    // Switches by the flags SDL reports, then sets a time for checkWindowSize() to see what the
    // window manager really did.
    void toggleFullscreen() {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        checkSizeAt_ = seconds() + kGrantWait;
        dirty_ = true;
    }

    // SDL takes full screen as done even where no window manager grants it: the window keeps
    // its size while SDL lays out for the display, cropped and zoomed, and keeps that size when
    // switched back. So once the window manager has had its time, SDL is told the size the
    // window really has, and a full screen that was not granted is given up.
    void checkWindowSize(double now) {
        if (checkSizeAt_ == 0 || now < checkSizeAt_) return;
        // Cleared before the work, so one toggle leads to one check.
        checkSizeAt_ = 0;
        int rw = 0, rh = 0, sw = 0, sh = 0;
        if (!realWindowSize(window_, rw, rh)) return;
        SDL_GetWindowSize(window_, &sw, &sh);
        if (rw == sw && rh == sh) return;
        // Full screen is left first, so that the size set next applies to an ordinary window.
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, rw, rh);
        dirty_ = true;
    }

    void key(const SDL_KeyboardEvent& k) {
        // Holding a key down counts as one press.
        if (k.repeat) return;
        SDL_Keycode sym = k.keysym.sym;
        // This and the full screen keys come before the pause test below, so they work while the
        // game is paused.
        if ((sym == SDLK_q || sym == SDLK_w) && (k.keysym.mod & KMOD_CTRL)) {
            quit_ = true;  // the usual desktop shortcut for closing the window
            return;
        }
        if (sym == SDLK_F11 || (sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT))) {
            toggleFullscreen();
            return;
        }
#ifdef MZ_DEV_AIDS
        if (sym == SDLK_F12) {
            saveDevShot();
            return;
        }
#endif
        // With Ctrl, Alt or the GUI key held, a key belongs to the desktop and must not also act
        // in the game. Shift is let through because it tells the two Tab commands apart.
        if (minimised_ || unfocused_ || (k.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return;
        if (const Command* c = commandFor(sym, k.keysym.mod)) engine_->command(*c);
    }

#ifdef MZ_DEV_AIDS
    // Draws at the engine's screen size, not the window's. Numbering starts at 1 in each run, so a
    // new run writes over the shots of an earlier one.
    void saveDevShot() {
        if (!shots_) shots_ = std::make_unique<OffscreenRenderer>(font_);
        Vec2 s = engine_->screen();
        std::string path = dataDir_ + "/shot-" + std::to_string(++shotCount_) + ".png";
        std::string error;
        if (shots_->render(*engine_, int(s.x), int(s.y), error) && IMG_SavePNG(shots_->surface(), path.c_str()) == 0)
            std::fprintf(stderr, "mizunagi: saved %s\n", path.c_str());
        else
            std::fprintf(stderr, "mizunagi: screenshot failed: %s\n", error.empty() ? IMG_GetError() : error.c_str());
    }
#endif

    // The first switch notes input, which makes loop() tick at once and at the full rate; the
    // second acts on the event. Pause flags set here mostly take effect when loop() calls
    // applyPause() after the queue is empty.
    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_KEYDOWN:
                inputSeen_ = true;
                quietFrames_ = 0;
                break;
            default:
                break;
        }
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; dirty_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // The running scene keeps its canvas (letterboxed); the next one fits the window.
                        int dw = 0, dh = 0;
                        SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
                        if (dw > 0 && dh > 0) engine_->setScreenForNextScene(dw, dh);
                        dirty_ = true;
                        break;
                    }
                    case SDL_WINDOWEVENT_EXPOSED: dirty_ = true; break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // After a reset the textures' contents are lost, so the renderer must drop them
                // before the next draw.
                renderer_->forgetTextures();
                dirty_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. The finger cases handle those, so
                // without this test one tap would count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN && unfocused_) {
                    unfocused_ = false;  // a click on the window brings the game back at once
                    // Called now rather than from loop(), so the engine is already running again
                    // when the press reaches it below.
                    applyPause();
                }
                if (minimised_ || unfocused_) break;
                pointer(e.type == SDL_MOUSEBUTTONDOWN, toDrawable(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                // A touchpad reports fingers too, relative to the pad: its taps come as mouse clicks.
                if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
                bool down = e.type == SDL_FINGERDOWN;
                if (down) {
                    if (finger_) break;  // one finger taps; the others are ignored
                    // Remembered until this same finger lifts; a lift by another one is ignored
                    // below.
                    finger_ = e.tfinger.fingerId;
                    if (unfocused_) {
                        unfocused_ = false;
                        applyPause();
                    }
                } else {
                    if (!finger_ || *finger_ != e.tfinger.fingerId) break;
                    // Freed before the pause test, since a finger that lifts while the game is
                    // paused would otherwise block later taps.
                    finger_.reset();
                }
                if (minimised_ || unfocused_) break;
                int dw = 0, dh = 0;
                SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh);
                // Finger positions run from 0 to 1 across the window, so they scale straight to
                // pixels: 0.5 on 1136 rows is 568.
                pointer(down, {e.tfinger.x * float(dw), e.tfinger.y * float(dh)});
                break;
            }
            case SDL_KEYDOWN: key(e.key); break;
            default: break;
        }
    }

    Options options_;
    AssetCatalog assets_;
    FontFile font_;
    std::string dataDir_;
    ControllerRegistry registry_;
    std::unique_ptr<DataFolderLock> folderLock_;  // before the store, so it outlives it
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<SdlAudio> audio_;
    HouseAds ads_;
    DesktopUrlOpener url_;
    // Built from url_, so it has to be declared after it.
    DesktopShare share_{url_};
    DesktopNetwork network_;
    std::unique_ptr<DiskFiles> files_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // Made on the first developer screenshot, null until then.
    std::unique_ptr<OffscreenRenderer> shots_;
    int shotCount_ = 0;
    std::unique_ptr<Engine> engine_;

    bool quit_ = false;
    // The first two follow the window's events; pausedNow_ is what engine and sound were last
    // told.
    bool minimised_ = false, unfocused_ = false, pausedNow_ = false;
    // Asks for a draw when no revision number tells of the change, as after an exposed window or
    // lost textures.
    bool dirty_ = true;
    bool inputSeen_ = false;
    double checkSizeAt_ = 0;  // when to compare SDL's window size with the real one; 0: no need
    int quietFrames_ = 0;
    // The finger whose tap is under way; empty when none is.
    std::optional<SDL_FingerID> finger_;
    // What the last drawn frame showed. A size of -1 matches no real window, so the first
    // comparison cannot pass as unchanged.
    struct Drawn {
        std::uint64_t serial = ~std::uint64_t(0), revision = 0, look = 0;
        unsigned notice = 0;
        int w = -1, h = -1;
    } drawn_;
};

}  // namespace

// Returns 3 when the game cannot start, otherwise what the app's run gives. Hints come before
// SDL_Init because the video driver is chosen there.
int runDesktop(const Options& options, const std::string& assets) {
    SDL_SetHint(SDL_HINT_APP_NAME, "mizunagi");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window forward also arrives as a click, which handle() uses to
    // resume and tap in one go.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    bool chosenDriver = wanted && *wanted;  // an empty setting chooses nothing
    const char* wl = SDL_getenv("WAYLAND_DISPLAY");
    // A Wayland socket is looked up in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is an absolute path.
    // With neither, only the other drivers are offered; a driver the user named is left alone.
    if (!chosenDriver && !SDL_getenv("XDG_RUNTIME_DIR") && !(wl && wl[0] == '/'))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");  // Wayland cannot work here; spare its complaint
    bool video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    std::string why = video ? "" : SDL_GetError();
    if (video && !chosenDriver) {
        // Without a display SDL falls back to drivers that draw nowhere; nobody would see the game.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) {
            video = false;
            why = std::string("only the '") + (driver ? driver : "?") + "' video driver is available";
            // The early return below skips the SDL_Quit at the end, so SDL is shut down here.
            SDL_Quit();
        }
    }
    if (!video) {
        std::fprintf(stderr,
                     "mizunagi: there is no display to open a window on (%s); to run without one, use "
                     "mizunagi --headless --script FILE\n",
                     why.c_str());
        return 3;
    }
    // Stays 3 if the font or the font library fails.
    int code = 3;
    std::string error;
    FontFile font;
    if (!findJapaneseFont(options.font, font, error)) {
        std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
    } else if (TTF_Init() != 0) {
        std::fprintf(stderr, "mizunagi: cannot start the font library: %s\n", TTF_GetError());
    } else {
        IMG_Init(IMG_INIT_PNG);
        {
            // The inner block destroys the app, with its fonts, textures and window, before the
            // libraries shut down.
            DesktopApp app(options, assets, font);
            code = app.run();
        }
        IMG_Quit();
        TTF_Quit();
    }
    SDL_Quit();
    return code;
}

ScreenshotWriter screenshotWriter(const Options& options) {
    // The font name is copied into the function, so it may outlive options.
    return [font = options.font](Engine& e, const std::string& path, std::string& why) {
        return saveScreenshot(e, path, font, why);
    };
}

}  // namespace mz
