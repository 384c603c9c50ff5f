/*
 * Runs the engine on behalf of the page. start() builds it and loads the first scene, then each
 * frame() advances the game and redraws only if something visible may have changed. That is
 * decided by dirty_, by running animation and by comparing with drawn_, the state at the last
 * drawing. engine_ is null until start(), so calls that may come earlier test for it, and after a
 * failure frame() does nothing more.
 */
#include "backends/web/WebGame.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/ButtonPress.h"

namespace mz {

namespace {

// JSON for the page; a stray byte that is not UTF-8 becomes U+FFFD instead of an exception.
std::string toJson(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

// Members are built in the order the class declares them, not the order written here. setup_ has
// to stay declared ahead of assets_ and files_, which read it, and assets_ ahead of audio_, which
// keeps a reference to it.
WebGame::WebGame(Page& page, WebFontMetrics metrics, WebGameSetup setup)
    : page_(page),
      setup_(std::move(setup)),
      assets_(setup_.assets),
      prefs_(page),
      audio_(page, assets_),
      share_(page),
      url_(page, setup_.storeWebPrefix),
      network_(page),
      files_(setup_.assets, setup_.data),
      canvas_(page, metrics) {
    if (setup_.addControllers) setup_.addControllers(registry_);
}

// Returns 0 once the first scene is loaded and 3 when it cannot be.
int WebGame::start(int w, int h) {
    // Only pointers to members are handed over. engine_ is declared after all of them and so is
    // destroyed before them.
    Platform pf{&prefs_, &audio_, &ads_, &share_, &url_, &network_, &files_};
    engine_ = std::make_unique<Engine>(pf, registry_, assets_);
    ads_.attach(engine_.get());
    engine_->sceneReady = [this](const std::string& name) { return page_.prepareScene(name); };
    outW_ = w;
    outH_ = h;
    engine_->setScreen(w, h);
    std::string first = setup_.firstScene ? setup_.firstScene(assets_) : "TitleScene";
    if (!engine_->loadScene(first)) {
        fail(first);
        return 3;
    }
    return 0;
}

int WebGame::frame(double dt) {
    if (!engine_ || failed_) return 0;
    engine_->frame(dt);
    if (engine_->failed()) {
        fail("");
        return 0;
    }
    return draw();
}

int WebGame::draw() {
    Scene* sc = engine_->scene();
    std::uint64_t serial = engine_->sceneSerial(), rev = sc ? sc->revision() : 0, look = ads_.lookRevision();
    bool animating = (sc && sc->tweens().count() > 0) || ads_.covering();
    // Any one difference is enough to draw. The first call always draws, since dirty_ starts out
    // true.
    if (!dirty_ && !animating && serial == drawn_.serial && rev == drawn_.revision && look == drawn_.look &&
        outW_ == drawn_.w && outH_ == drawn_.h)
        return 0;
    HouseAdLook ads = ads_.look();
    canvas_.draw(*engine_, fitViewport(*engine_, outW_, outH_), &ads);
    drawn_ = {serial, rev, look, outW_, outH_};
    // A picture still on its way: draw again when it may be there.
    dirty_ = !canvas_.complete();
    // A still scene waiting for a picture gives 3, a finished one gives 1, and the next unchanged
    // frame gives 0.
    return 1 | (animating || dirty_ ? 2 : 0);
}

void WebGame::pointer(bool down, float x, float y) {
    if (!engine_ || paused_) return;
    // Uses the same fitting as draw(), so a touch lands on what is shown there.
    std::optional<Vec2> c = pagePointer(fitViewport(*engine_, outW_, outH_), down, {x, y});
    if (!c) return;
    if (down) engine_->pointerDown(*c);
    else engine_->pointerUp(*c);
}

void WebGame::key(int code) {
    if (!engine_ || paused_) return;
    if (std::optional<Command> cmd = pageKeyCommand(code)) engine_->command(*cmd);
}

void WebGame::pause(bool p) {
    // Repeated calls with the same value stop here, so the engine and the sound get each change
    // once.
    if (!engine_ || p == paused_) return;
    paused_ = p;
    engine_->pause(p);
    audio_.pauseAll(p);
    dirty_ = true;
}

// Sizes of zero or less are ignored. The new size counts at once for fitting the picture, but the
// engine uses it only from the next scene.
void WebGame::resize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    outW_ = w;
    outH_ = h;
    if (engine_) engine_->setScreenForNextScene(w, h);
    dirty_ = true;
}

std::string WebGame::state() {
    if (!engine_ || !engine_->scene()) return "{}";
    prefs_.settle();  // what the page has finished by now
    if (setup_.stateDoc) return setup_.stateDoc(*engine_, prefs_);
    nlohmann::json doc = {{"scene", engine_->scene()->name()}, {"notice", engine_->saveNoticeText()}};
    for (auto& c : engine_->scene()->controllers()) c->describe(doc);  // the room, the bar, the windows ...
    return toJson(doc);
}

// Checks every entry before writing the first, so a rejected document changes nothing. Returns an
// empty string on success, otherwise the reason. A null value deletes its key.
std::string WebGame::setPrefs(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which the object test rejects.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return "not a JSON object";
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (!v.is_null() && !v.is_string() && !v.is_number_integer()) return "the value of " + it.key() + " is no number or text";
        // Numbers are stored as int, so 3000000000 is refused instead of being cut down.
        if (v.is_number_integer() && (v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX))
            return "the value of " + it.key() + " is out of range";
    }
    Prefs::Batch batch(prefs_);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_null()) prefs_.deleteKey(it.key());
        else if (v.is_string()) prefs_.setString(it.key(), v.get<std::string>());
        else prefs_.setInt(it.key(), int(v.get<long long>()));
    }
    return "";
}

// Returns the button's place in output pixels, such as "320.000000,568.000000", or an empty string
// when none matches. An arg of "*" accepts any argument.
std::string WebGame::findButton(const std::string& target, const std::string& handler, const std::string& arg) {
    if (!engine_) return "";
    ButtonSearch s = findPressable(*engine_, [&](const View& v) {
        const auto& b = v.button();
        return b && b->target && b->target->ownerName() == target && b->handler == handler &&
               (arg == "*" || b->arg.text() == arg);
    });
    if (!s.button) return "";
    Vec2 px = fitViewport(*engine_, outW_, outH_).toPixels(s.at);
    return std::to_string(px.x) + "," + std::to_string(px.y);
}

void WebGame::fail(const std::string& scene) {
    failed_ = true;
    const auto& issues = engine_->issues();
    // The first recorded issue is preferred; the scene name appears only when there is none.
    std::string msg = issues.empty() ? "cannot load the scene " + scene : issues.front().str();
    page_.fail(msg);
}

}  // namespace mz
