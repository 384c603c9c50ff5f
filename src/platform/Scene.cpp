/*
 * Holds the scene's teardown order, the canvas scaling arithmetic, and the lookups for controllers
 * and their factories. Both lookups answer an unknown name with nullptr, which the caller must
 * check.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace mz {

std::string SceneIssue::str() const {
    std::string s = file;
    if (!path.empty()) s += ": " + path;
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
}

void SceneCheck::error(const View* where, const std::string& field, const std::string& message) {
    std::string file = fileOf ? fileOf(where) : sink.file;
    sink.issues.push_back({file, where ? where->path() : std::string(), field, message});
}

Vec2 CanvasScaler::canvasSize(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0) return reference;
    float k = unitScale(screen);
    return {screen.x / k, screen.y / k};
}

// For a 1280x1136 screen and a 640x1136 reference, MatchWidth gives 2 and a canvas of 640x568.
// Expand takes the smaller ratio, 1, and gives 1280x1136, so the canvas never falls below the
// reference in either direction.
float CanvasScaler::unitScale(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    if (mode == Mode::MatchWidth) return screen.x / reference.x;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<View>(name_, &revision_)) {}

Scene::~Scene() {
    // Tasks and tweens hold pointers into controllers and views: end them first.
    tasks_.stopAll();
    tweens_.killAll();
    // Last first, as members go: a controller may still reach those before it as it goes.
    while (!controllers_.empty()) controllers_.pop_back();
    // The views go last, so a controller can still reach its view while it is being destroyed.
    root_.reset();
}

void Scene::setRoot(std::unique_ptr<View> root) { root_ = std::move(root); }

Controller* Scene::findController(const std::string& ownerName) const {
    for (auto& c : controllers_)
        if (c->ownerName() == ownerName) return c.get();
    return nullptr;
}

std::unique_ptr<Controller> ControllerRegistry::create(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace mz
