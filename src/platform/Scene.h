#pragma once
// A loaded scene: its element tree, its controllers, its tasks and tweens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controller.h"
#include "platform/Geometry.h"
#include "platform/Task.h"
#include "platform/Tween.h"
#include "platform/View.h"

namespace mz {

class Engine;
class AssetCatalog;

struct SceneIssue {
    std::string file, path, field, message;
    std::string str() const;  // "GameScene.json: /main/A_1/doorBtn: button.call: ..."
};

struct SceneIssueSink {
    std::vector<SceneIssue> issues;
    // Copied into each issue that add() makes, so it must be set before the reading of a file
    // begins.
    std::string file;  // the file being read
    const AssetCatalog* assets = nullptr;
    void add(const std::string& path, const std::string& field, const std::string& message) {
        issues.push_back({file, path, field, message});
    }
};

// Cross-checks that controllers run over the loaded scene (room keys and the like).
class Scene;
struct SceneCheck {
    SceneIssueSink& sink;
    // May be left empty; error() then names the sink's current file.
    std::function<std::string(const View*)> fileOf;
    Scene& scene;
    void error(const View* where, const std::string& field, const std::string& message);
};

struct CanvasScaler {
    enum class Mode { MatchWidth, Expand };
    Vec2 reference{640, 1136};
    Mode mode = Mode::MatchWidth;
    // Canvas size in units for a screen in pixels, and pixels per unit.
    Vec2 canvasSize(Vec2 screen) const;
    float unitScale(Vec2 screen) const;
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    // The root view is given the address of revision_, so a scene must stay where it was built.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    View& root() { return *root_; }
    const View& root() const { return *root_; }
    void setRoot(std::unique_ptr<View> root);
    std::uint64_t* revisionCounter() { return &revision_; }
    std::uint64_t revision() const { return revision_; }

    std::vector<std::unique_ptr<Controller>>& controllers() { return controllers_; }
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
    Controller* findController(const std::string& ownerName) const;

    TaskRunner& tasks() { return tasks_; }
    Tweens& tweens() { return tweens_; }
    CanvasScaler& canvas() { return canvas_; }
    const CanvasScaler& canvas() const { return canvas_; }
    // Where the engine's save notice hangs, in units under the canvas's top edge: under the
    // row of corner buttons, which a scene may move.
    float noticeTop() const { return noticeTop_; }
    void setNoticeTop(float units) { noticeTop_ = units; }

private:
    std::string name_;
    std::uint64_t revision_ = 1;
    std::unique_ptr<View> root_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    TaskRunner tasks_;
    Tweens tweens_;
    CanvasScaler canvas_;
    float noticeTop_ = 96;
};

class ControllerRegistry {
public:
    using Factory = std::function<std::unique_ptr<Controller>()>;
    template <class T>
    void add(const std::string& className) {
        factories_[className] = [] { return std::make_unique<T>(); };
    }
    // Adding a class name a second time replaces the earlier factory.
    void add(const std::string& className, Factory make) { factories_[className] = std::move(make); }
    std::unique_ptr<Controller> create(const std::string& className) const;
    bool has(const std::string& className) const { return factories_.count(className) > 0; }

private:
    std::map<std::string, Factory> factories_;
};

class SceneLoader {
public:
    SceneLoader(const ControllerRegistry& registry, const AssetCatalog& assets)
        : registry_(registry), assets_(assets) {}
    // Reads scenes/<name>.json. Returns nullptr when anything is wrong; every problem
    // found goes to `issues`.
    std::unique_ptr<Scene> load(const std::string& name, Engine* engine, std::vector<SceneIssue>& issues) const;

private:
    // Both are references, so the registry and the assets must outlive the loader.
    const ControllerRegistry& registry_;
    const AssetCatalog& assets_;
};

}  // namespace mz
