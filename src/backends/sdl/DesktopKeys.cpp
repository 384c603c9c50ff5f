/*
 * Turns a game key into a press on the button wired to the matching handler and number. Most keys
 * go through pressFirst(), which looks for a pressable button and presses at the point the search
 * found; Escape first tries closeTopWindow().
 */
#include "backends/sdl/DesktopKeys.h"

#include <algorithm>
#include <vector>

#include "platform/ButtonPress.h"
#include "platform/Controller.h"
#include "platform/Engine.h"

namespace mz {

namespace {

// The kind is checked before the number is read, since arg.i counts only for an integer argument.
bool wiredTo(const View& v, const char* handler, int arg) {
    const auto& b = v.button();
    return b && b->target && b->target->ownerName() == "GameMgr" && b->handler == handler &&
           b->arg.kind == ButtonArg::Kind::Int && b->arg.i == arg;
}

bool pressFirst(Engine& engine, const char* handler, int arg) {
    ButtonSearch s = findPressable(engine, [&](const View& v) { return wiredTo(v, handler, arg); });
    if (!s.button) return false;
    pressAt(engine, s.at);
    return true;
}

// The close buttons of the windows: item detail, settings, hint, video offer.
constexpr int kCloseArgs[] = {5, 6, 11, 13};

bool closeTopWindow(Engine& engine) {
    Scene* sc = engine.scene();
    if (!sc) return false;
    std::vector<View*> all;
    collectButtons(sc->root(), all);
    // Later in the tree is drawn on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        View* cand = *it;
        bool isClose = std::any_of(std::begin(kCloseArgs), std::end(kCloseArgs),
                                   [&](int a) { return wiredTo(*cand, "PushRootBtn", a); });
        if (!isClose || !cand->activeInHierarchy()) continue;
        // Searches for this one button by address. If it cannot be pressed, the loop goes on to
        // the next close button below it.
        ButtonSearch s = findPressable(engine, [cand](const View& v) { return &v == cand; });
        if (!s.button) continue;
        pressAt(engine, s.at);
        return true;
    }
    return false;
}

}  // namespace

bool pressGameKey(Engine& engine, GameKey key, int item) {
    switch (key) {
        case GameKey::Left: return pressFirst(engine, "PushRootBtn", 1);
        case GameKey::Right: return pressFirst(engine, "PushRootBtn", 3);
        case GameKey::Back: return pressFirst(engine, "PushRootBtn", 2);
        // An item outside 0..5 fails before any search is made.
        case GameKey::Item: return item >= 0 && item < 6 && pressFirst(engine, "PushItemBtn", item);
        // The settings button is tried only when no window could be closed.
        case GameKey::Escape: return closeTopWindow(engine) || pressFirst(engine, "PushRootBtn", 4);
    }
    return false;
}

}  // namespace mz
