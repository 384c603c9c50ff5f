/*
 * Runs the current scene: loading, canvas fitting, input and the order of work in a frame.
 * loadScene() builds a scene and wakes its controllers at once, while requestScene() only notes a
 * name that frame() acts on after the controllers, tasks and tweens have run. Pointer input and
 * key commands arrive between loading and unloading and do nothing without a scene. The clock and
 * frame count run on across scenes.
 */
#include "platform/Engine.h"

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

namespace mz {

Engine::Engine(Platform platform, const ControllerRegistry& registry, AssetCatalog assets)
    : platform_(platform), registry_(registry), assets_(std::move(assets)) {}

Engine::~Engine() { unloadScene(); }

void Engine::setScreen(int w, int h) {
    if (w > 0 && h > 0) screen_ = {float(w), float(h)};
    fitCanvas();
}

Vec2 Engine::canvasSize() const {
    return scene_ ? scene_->canvas().canvasSize(screen_) : screen_;
}

float Engine::unitScale() const { return scene_ ? scene_->canvas().unitScale(screen_) : 1.0f; }

// Centres both anchors and moves the root by half its size: a 640 x 1136 canvas puts it at (320,
// 568). An unchanged size writes nothing.
void Engine::fitCanvas() {
    if (!scene_) return;
    Vec2 c = canvasSize();
    View& root = scene_->root();
    // Read through the const view: the writable rect() counts as a visible change.
    if (static_cast<const View&>(root).rect().sizeDelta != c) {
        root.rect().anchorMin = root.rect().anchorMax = {0.5f, 0.5f};
        root.rect().sizeDelta = c;
        root.rect().anchoredPosition = c * 0.5f;  // canvas origin at its lower-left corner
    }
}

void Engine::unloadScene() {
    // Points into the scene about to be destroyed, so it is cleared first.
    pressed_ = nullptr;
    scene_.reset();
}

bool Engine::loadScene(const std::string& name) {
    unloadScene();
    // A scene change is a moment to retry what is unsaved and keep the journal short.
    if (platform_.prefs) platform_.prefs->flush();
    // A width of 0 means no size is waiting. The swap comes before loading so that the new scene
    // sees the new size from the beginning.
    if (nextScreen_.x > 0) {
        screen_ = nextScreen_;
        nextScreen_ = {0, 0};
    }
    if (platform_.ads) platform_.ads->sceneChanged();
    SceneLoader loader(registry_, assets_);
    issues_.clear();
    ++sceneSerial_;
    scene_ = loader.load(name, this, issues_);
    if (!scene_) {
        failed_ = true;
        return false;
    }
    fitCanvas();
    // Set before awake(), so tasks started there already see the current time and frame.
    scene_->tasks().setClock(time_, frame_);
    for (auto& c : scene_->controllers()) c->awake();
    return true;
}

void Engine::requestScene(const std::string& name) { pending_ = name; }

void Engine::switchScene() {
    // `pending_` keeps its name on a refusal, which is what makes the next frame ask again.
    if (sceneReady && !sceneReady(pending_)) return;
    std::string name;
    // Emptied before loading, so a scene requested from an awake() stays queued for the next frame
    // and is not wiped.
    name.swap(pending_);
    loadScene(name);
}

// With 2 pixels per unit and a canvas 1136 high, pixel (640, 0) becomes (320, 1136).
Vec2 Engine::screenToCanvas(Vec2 px) const {
    float k = unitScale();
    Vec2 c = canvasSize();
    return {px.x / k, c.y - px.y / k};
}

void Engine::pointerDown(Vec2 p) {
    pressed_ = nullptr;
    if (!scene_) return;
    // A real tap drops the keyboard focus; one sent during a key command keeps it.
    if (!inCommand_) focus_.clear();
    if (platform_.ads && platform_.ads->covering()) return;
    ++taps_;
    pressed_ = buttonFor(hitTest(scene_->root(), p));
}

void Engine::pointerUp(Vec2 p) {
    if (!scene_) return;
    if (platform_.ads && platform_.ads->covering()) {
        // A covering ad takes the release, and forgetting the press keeps it from reaching a
        // button underneath.
        platform_.ads->tap();
        pressed_ = nullptr;
        return;
    }
    View* down = pressed_;
    pressed_ = nullptr;
    View* up = buttonFor(hitTest(scene_->root(), p));
    if (!down || down != up || !up->activeInHierarchy()) return;
    ButtonComp b = *up->button();  // the handler may change the button
    if (!b.interactable || !b.target) return;
    b.target->call(b.handler, b.arg);
    if (onButton) onButton(up);
}

bool Engine::command(const Command& c) {
    if (!scene_ || failed_) return false;
    if (platform_.ads && platform_.ads->covering()) return false;  // the ad takes only taps
    inCommand_ = true;
    // A key that acts is the keyboard's tap; moving the focus is not.
    if (c.kind != CommandKind::FocusNext && c.kind != CommandKind::FocusPrevious) ++taps_;
    bool taken = false;
    switch (c.kind) {
        case CommandKind::FocusNext: taken = focus_.move(*this, +1); break;
        case CommandKind::FocusPrevious: taken = focus_.move(*this, -1); break;
        case CommandKind::Press: taken = focus_.press(*this); break;
        // Only controllers that have started and are shown are asked, and the first to return true
        // ends the search.
        default: {
            auto& ctrls = scene_->controllers();
            for (std::size_t i = 0; i < ctrls.size() && !taken; ++i) {
                Controller* ctrl = ctrls[i].get();
                if (ctrl->started && ctrl->view() && ctrl->view()->activeInHierarchy()) taken = ctrl->command(c);
            }
            break;
        }
    }
    inCommand_ = false;
    focus_.update(*this);
    return taken;
}

std::string Engine::focusText() {
    focus_.update(*this);
    return focus_.describe();
}

void Engine::pause(bool paused) {
    if (!scene_) return;
    // Runs before the flush, so that settings changed by a controller here are saved too.
    for (auto& c : scene_->controllers()) c->onPause(paused);
    // The app may be ended in the background without another word.
    if (platform_.prefs) platform_.prefs->flush();
}

void Engine::frame(double dt) {
    if (!scene_ || failed_) return;
    time_ += dt;
    ++frame_;
    scene_->tasks().setClock(time_, frame_);
    fitCanvas();
    if (platform_.files) platform_.files->update();
    if (platform_.ads) platform_.ads->update(dt);
    if (platform_.audio) platform_.audio->update(dt);
    // Lifecycle: starts for newly shown controllers, then ticks, in scene-file order.
    auto& ctrls = scene_->controllers();
    // Goes by index in one pass: a start that shows a later controller lets it start in this
    // frame, while an earlier one waits for the next.
    for (std::size_t i = 0; i < ctrls.size(); ++i) {
        Controller* c = ctrls[i].get();
        if (!c->started && c->view() && c->view()->activeInHierarchy()) {
            c->started = true;
            c->start();
        }
    }
    fitCanvas();  // a start may change how the canvas scales
    for (std::size_t i = 0; i < ctrls.size(); ++i) {
        Controller* c = ctrls[i].get();
        // `started` is tested again because a tick may show a controller whose start() has not run
        // yet.
        if (c->started && c->view() && c->view()->activeInHierarchy()) c->tick(float(dt));
    }
    scene_->tasks().update(time_, frame_);
    scene_->tweens().update(float(dt));
    // Comes after all use of `ctrls`, which belongs to the old scene. A failed load leaves no
    // scene, hence the checks below.
    if (!pending_.empty()) switchScene();
    if (platform_.prefs && scene_) saveNotice_.update(*this, *platform_.prefs);
    if (scene_) focus_.update(*this);
}

}  // namespace mz
