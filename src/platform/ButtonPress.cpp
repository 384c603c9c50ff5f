/*
 * Gathers the buttons under a tree, works out where each shows on the canvas and sends a tap
 * there. findPressable() tests the matching buttons in tree order with the same hit test the
 * engine uses, and pressMatching() runs it on one candidate at a time, then presses the point it
 * returns. The results hold plain View pointers, so they last only as long as the engine's current
 * scene.
 */
#include "platform/ButtonPress.h"

#include <algorithm>

#include "platform/Controller.h"
#include "platform/Engine.h"

namespace mz {

void collectButtons(View& v, std::vector<View*>& out) {
    if (v.button()) out.push_back(&v);
    for (auto& c : v.children()) collectButtons(*c, out);
}

// A rotated or skewed box yields the upright box around its four mapped corners. On a 640-wide
// canvas, corners running from x = -40 to 100 are cut to 0..100, so the centre is taken at 50, not
// 30.
bool visibleBox(const View& v, Vec2 canvas, Box& out) {
    Affine m = v.localToWorld();
    Box b = v.localBox();
    Vec2 pts[4] = {m.apply({b.x, b.y}), m.apply({b.x + b.w, b.y}), m.apply({b.x, b.y + b.h}),
                   m.apply({b.x + b.w, b.y + b.h})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, 0.0f);
    y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, canvas.x);
    y1 = std::min(y1, canvas.y);
    // A box that only touches the canvas edge has no area left and counts as off the canvas; `out`
    // is then untouched.
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool visibleCentre(const View& v, Vec2 canvas, Vec2& out) {
    Box b;
    if (!visibleBox(v, canvas, b)) return false;
    out = b.center();
    return true;
}

ButtonSearch findPressable(Engine& engine, const std::function<bool(const View&)>& match) {
    ButtonSearch r;
    Scene* s = engine.scene();
    if (!s) {
        r.why = "no scene";
        return r;
    }
    std::vector<View*> all;
    collectButtons(s->root(), all);
    for (View* b : all) {
        if (!match(*b) || !b->activeInHierarchy()) continue;
        // Set before the checks below, so it also covers buttons that are disabled, off the screen
        // or covered.
        r.anyShown = true;
        if (!b->button()->interactable) {
            r.why = b->path() + " is not interactable";
            continue;
        }
        Vec2 p;
        if (!visibleCentre(*b, engine.canvasSize(), p)) {
            r.why = b->path() + " lies off the screen";
            continue;
        }
        View* hit = hitTest(s->root(), p);
        if (buttonFor(hit) != b) {
            r.why = b->path() + " is covered by " + (hit ? hit->path() : std::string("nothing that takes taps"));
            continue;
        }
        // `why` may still hold the reason an earlier candidate was passed over, so `button` has to
        // be tested first.
        r.button = b;
        r.at = p;
        return r;
    }
    return r;
}

void pressAt(Engine& engine, Vec2 at) {
    engine.pointerDown(at);
    engine.pointerUp(at);
}

bool pressMatching(Engine& engine, const std::function<bool(const View&)>& match, bool frontFirst) {
    Scene* sc = engine.scene();
    if (!sc) return false;
    std::vector<View*> all;
    collectButtons(sc->root(), all);
    if (frontFirst) std::reverse(all.begin(), all.end());
    for (View* cand : all) {
        if (!match(*cand) || !cand->activeInHierarchy()) continue;
        // Matching by identity ties the search to this one candidate; with `match` itself,
        // findPressable() would start from the front of the tree and defeat `frontFirst`.
        ButtonSearch s = findPressable(engine, [cand](const View& v) { return &v == cand; });
        if (!s.button) continue;
        pressAt(engine, s.at);
        // Stops at the first tap, since its handler may change the tree that `all` was collected
        // from.
        return true;
    }
    return false;
}

namespace {

bool wiredHandler(const View& v, const std::string& owner, const std::string& handler) {
    const auto& b = v.button();
    return b && b->target && b->handler == handler && b->target->ownerName() == owner;
}

}  // namespace

bool wiredTo(const View& v, const std::string& owner, const std::string& handler, int arg) {
    // wiredHandler() comes first because it proves that the button exists before its argument is
    // read.
    return wiredHandler(v, owner, handler) && v.button()->arg.kind == ButtonArg::Kind::Int && v.button()->arg.i == arg;
}

bool wiredTo(const View& v, const std::string& owner, const std::string& handler, const std::string& arg) {
    return wiredHandler(v, owner, handler) && v.button()->arg.kind == ButtonArg::Kind::String &&
           v.button()->arg.s == arg;
}

}  // namespace mz
