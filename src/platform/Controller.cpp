/*
 * Gives controllers short access to the platform services, the scene's tweens and tasks, and their
 * own named handlers.
 */
#include "platform/Controller.h"

#include "platform/Engine.h"

namespace mz {

// The accessors here follow engine_ or scene_ without a null check. Both are null during
// construction, so a controller's constructor must not use them.
Prefs& Controller::prefs() const { return *engine_->platform().prefs; }
Audio& Controller::audio() const { return *engine_->platform().audio; }
Ads& Controller::ads() const { return *engine_->platform().ads; }
Share& Controller::share() const { return *engine_->platform().share; }
UrlOpener& Controller::urlOpener() const { return *engine_->platform().url; }
Network& Controller::network() const { return *engine_->platform().network; }
Files& Controller::files() const { return *engine_->platform().files; }
const AssetCatalog& Controller::assets() const { return engine_->assets(); }
Tweens& Controller::tweens() const { return scene_->tweens(); }
TaskId Controller::startTask(Task t) { return scene_->tasks().start(std::move(t), this); }
void Controller::stopTask(TaskId id) { scene_->tasks().stop(id); }
void Controller::loadScene(const std::string& name) { engine_->requestScene(name); }

const Controller::Handler* Controller::handler(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

// Returns false just when no handler has that name. The argument's kind is not compared with
// Handler::arg, so the caller must fill the member of arg that the handler reads.
bool Controller::call(const std::string& name, const ButtonArg& arg) {
    const Handler* h = handler(name);
    if (!h) return false;
    h->call(this, arg);
    return true;
}

}  // namespace mz
