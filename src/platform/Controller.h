#pragma once
// Base of every controller the scene data creates.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Task.h"
#include "platform/View.h"

namespace mz {

class Binder;
class Engine;
struct Command;
class Scene;
class Tweens;
class Prefs;
class Audio;
class Ads;
class Share;
class UrlOpener;
class Network;
class Files;
class AssetCatalog;
struct SceneCheck;

class Controller {
public:
    virtual ~Controller() = default;

    // Declares fields and handlers by name; called once when the scene loads.
    virtual void bind(Binder& b) { (void)b; }
    // After every controller of the scene is bound: cross-checks of scene data.
    virtual void validate(SceneCheck& check) { (void)check; }
    virtual void awake() {}
    virtual void start() {}
    virtual void tick(float dt) { (void)dt; }
    virtual void onPause(bool paused) { (void)paused; }
    // A key's command (platform/Command.h); true when this controller took it.
    virtual bool command(const Command& c) {
        (void)c;
        return false;
    }
    // The name scripts use to address this controller ("GameMgr", or a room key).
    virtual std::string ownerName() const { return className_; }
    // Adds this controller's own parts to the state document.
    virtual void describe(nlohmann::json& state) const { (void)state; }

    View* view() const { return view_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return *engine_; }
    const std::string& className() const { return className_; }

    // Services of the platform, through the engine.
    Prefs& prefs() const;
    Audio& audio() const;
    Ads& ads() const;
    Share& share() const;
    UrlOpener& urlOpener() const;
    Network& network() const;
    Files& files() const;
    const AssetCatalog& assets() const;
    Tweens& tweens() const;
    TaskId startTask(Task t);
    void stopTask(TaskId id);
    void loadScene(const std::string& name);  // at the end of the frame

    // Handlers declared by bind().
    struct Handler {
        ButtonArg::Kind arg;
        std::function<void(Controller*, const ButtonArg&)> call;
    };
    const Handler* handler(const std::string& name) const;
    bool call(const std::string& name, const ButtonArg& arg);

    // Element fields declared by bind(), for the state document.
    struct ElementField {
        std::string name;
        std::vector<View*> views;
        bool array;
    };
    const std::vector<ElementField>& elementFields() const { return elementFields_; }

    bool started = false;

private:
    friend class SceneLoader;
    friend class Binder;
    View* view_ = nullptr;
    Scene* scene_ = nullptr;
    Engine* engine_ = nullptr;
    std::string className_;
    std::map<std::string, Handler> handlers_;
    std::vector<ElementField> elementFields_;
};

}  // namespace mz
