#include "platform/KeyFocus.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ButtonPress.h"
#include "platform/Controller.h"
#include "platform/Engine.h"

namespace mz {

std::vector<Reachable> reachableButtons(Engine& engine) {
    std::vector<Reachable> out;
    Scene* sc = engine.scene();
    if (!sc) return out;
    std::vector<View*> all;
    collectButtons(sc->root(), all);
    for (View* b : all) {
        if (!b->activeInHierarchy() || !b->button()->interactable || !b->button()->target) continue;
        Reachable r{b, {}, {}};
        if (!visibleBox(*b, engine.canvasSize(), r.box)) continue;
        r.at = r.box.center();
        if (buttonFor(hitTest(sc->root(), r.at)) != b) continue;
        out.push_back(r);
    }
    // Reading order: rows from the top (canvas y grows upwards); a button whose centre lies
    // within the height of a row's first button belongs to that row.
    std::stable_sort(out.begin(), out.end(), [](const Reachable& a, const Reachable& b) { return a.at.y > b.at.y; });
    for (std::size_t row = 0; row < out.size();) {
        const Box& first = out[row].box;
        std::size_t end = row + 1;
        while (end < out.size() && out[end].at.y >= first.y) ++end;
        std::stable_sort(out.begin() + long(row), out.begin() + long(end),
                         [](const Reachable& a, const Reachable& b) { return a.at.x < b.at.x; });
        row = end;
    }
    return out;
}

namespace {

bool holds(const std::vector<Reachable>& now, const View* v) {
    return std::any_of(now.begin(), now.end(), [v](const Reachable& r) { return r.button == v; });
}

// Four bands of `width` along the inside of the parent's edges.
void addFrame(View& parent, float width, Color color) {
    struct Side {
        Vec2 anchorMin, anchorMax, pivot, size;
    };
    const Side sides[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, width}},
                          {{0, 0}, {1, 0}, {0.5f, 0}, {0, width}},
                          {{0, 0}, {0, 1}, {0, 0.5f}, {width, 0}},
                          {{1, 0}, {1, 1}, {1, 0.5f}, {width, 0}}};
    for (const Side& s : sides) {
        auto band = std::make_unique<View>("band");
        RectTransform& r = band->rect();
        r.anchorMin = s.anchorMin;
        r.anchorMax = s.anchorMax;
        r.pivot = s.pivot;
        r.sizeDelta = s.size;
        ImageComp fill;
        fill.color = color;
        fill.raycast = false;
        band->image() = fill;
        parent.addChild(std::move(band));
    }
}

}  // namespace

void KeyFocus::clear() {
    focused_ = nullptr;
    hasLast_ = false;
    openers_.clear();  // the ring goes at the next update
}

void KeyFocus::resolve(Engine& engine, const std::vector<Reachable>& now) {
    if (engine.sceneSerial() != sceneSerial_) {
        sceneSerial_ = engine.sceneSerial();
        focused_ = nullptr;
        hasLast_ = false;
        openers_.clear();
        ring_ = nullptr;  // went with the old scene's tree
    }
    if (focused_) {
        auto it = std::find_if(now.begin(), now.end(), [this](const Reachable& r) { return r.button == focused_; });
        if (it != now.end()) {
            lastBox_ = it->box;
            hasLast_ = true;
            return;
        }
    }
    // Pointers of this scene's buttons are only followed while the button is still in the tree.
    std::vector<View*> live;
    if (Scene* sc = engine.scene()) collectButtons(sc->root(), live);
    auto alive = [&live](View* v) { return std::find(live.begin(), live.end(), v) != live.end(); };
    if (focused_) {
        const bool there = alive(focused_);
        // Still shown but out of reach: something opened over it.
        if (there && focused_->activeInHierarchy()) openers_.push_back(focused_);
        // Gone with all around it (another room): the next move starts from the top.
        const View* parent = there ? focused_->parent() : nullptr;
        if (!parent || !parent->activeInHierarchy()) hasLast_ = false;
        focused_ = nullptr;
    }
    for (std::size_t i = openers_.size(); i-- > 0;) {
        if (holds(now, openers_[i])) {
            focused_ = openers_[i];
            openers_.resize(i);
            hasLast_ = false;
            return;
        }
        if (!alive(openers_[i]) || !openers_[i]->activeInHierarchy()) openers_.erase(openers_.begin() + long(i));
    }
}

void KeyFocus::placeRing(Engine& engine, const std::vector<Reachable>& now) {
    auto it = std::find_if(now.begin(), now.end(), [this](const Reachable& r) { return r.button == focused_; });
    if (it == now.end()) {
        if (ring_) ring_->setShown(false);
        return;
    }
    Scene* sc = engine.scene();
    if (!ring_) {
        auto ring = std::make_unique<View>("keyFocus");
        RectTransform& r = ring->rect();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        // Dark edges on both sides of a bright core, so the ring shows on light and dark pictures.
        addFrame(*ring, kRingWidth, {0.05f, 0.05f, 0.1f, 0.9f});
        auto core = std::make_unique<View>("core");
        core->rect().anchorMin = {0, 0};
        core->rect().anchorMax = {1, 1};
        core->rect().sizeDelta = {-4, -4};
        addFrame(*core, kRingWidth - 4, {1.0f, 0.84f, 0.1f, 1.0f});
        ring->addChild(std::move(core));
        ring_ = sc->root().addChild(std::move(ring));
    }
    // Around the button, a little outside it, but never off the canvas.
    const Vec2 canvas = engine.canvasSize();
    const float out = kRingWidth / 2 + 2;
    float x0 = std::max(it->box.x - out, 0.0f), y0 = std::max(it->box.y - out, 0.0f);
    float x1 = std::min(it->box.x + it->box.w + out, canvas.x), y1 = std::min(it->box.y + it->box.h + out, canvas.y);
    const RectTransform& was = std::as_const(*ring_).rect();
    if (was.anchoredPosition.x != x0 || was.anchoredPosition.y != y0 || was.sizeDelta.x != x1 - x0 ||
        was.sizeDelta.y != y1 - y0) {
        RectTransform& r = ring_->rect();
        r.anchoredPosition = {x0, y0};
        r.sizeDelta = {x1 - x0, y1 - y0};
    }
    if (!ring_->shown()) ring_->setShown(true);
}

void KeyFocus::update(Engine& engine) {
    if (!focused_ && openers_.empty()) {
        if (ring_ && engine.sceneSerial() == sceneSerial_ && ring_->shown()) ring_->setShown(false);
        return;
    }
    auto now = reachableButtons(engine);
    resolve(engine, now);
    placeRing(engine, now);
}

bool KeyFocus::move(Engine& engine, int step) {
    auto now = reachableButtons(engine);
    resolve(engine, now);
    if (now.empty()) {
        placeRing(engine, now);
        return false;
    }
    const long n = long(now.size());
    auto it = std::find_if(now.begin(), now.end(), [this](const Reachable& r) { return r.button == focused_; });
    long i;
    if (it != now.end()) {
        i = ((long(it - now.begin()) + step) % n + n) % n;
    } else if (!hasLast_) {
        i = step > 0 ? 0 : n - 1;
    } else {
        // On from the place of the button that went: the first at or after it in reading
        // order (what took its place counts), or the last before it.
        const Vec2 p = lastBox_.center();
        const float half = lastBox_.h / 2;
        auto after = [&](const Reachable& r) {
            return lastBox_.contains(r.at) || r.at.y < p.y - half || (r.at.y <= p.y + half && r.at.x >= p.x - 1);
        };
        i = step > 0 ? 0 : n - 1;
        if (step > 0) {
            for (long j = 0; j < n; ++j)
                if (after(now[std::size_t(j)])) { i = j; break; }
        } else {
            for (long j = n - 1; j >= 0; --j)
                if (!after(now[std::size_t(j)])) { i = j; break; }
        }
    }
    focused_ = now[std::size_t(i)].button;
    placeRing(engine, now);
    return true;
}

bool KeyFocus::press(Engine& engine) {
    auto now = reachableButtons(engine);
    resolve(engine, now);
    auto it = std::find_if(now.begin(), now.end(), [this](const Reachable& r) { return r.button == focused_; });
    if (it == now.end()) return false;
    pressAt(engine, it->at);
    return true;
}

std::string KeyFocus::describe() const {
    if (!focused_ || !focused_->button() || !focused_->button()->target) return "";
    const ButtonComp& b = *focused_->button();
    std::string s = b.target->ownerName() + " " + b.handler;
    if (b.arg.kind == ButtonArg::Kind::Int) s += " " + std::to_string(b.arg.i);
    else if (b.arg.kind == ButtonArg::Kind::String) s += " " + b.arg.s;
    return s;
}

}  // namespace mz
