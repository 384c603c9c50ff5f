// The game scene's keys: each presses the button on screen that a tap would, so whatever
// covers a button (a window, the route lock's cover) stops the key as it stops a tap.
#include "core/GameMgr.h"
#include "platform/ButtonPress.h"
#include "platform/Command.h"

namespace mz {

namespace {

// Navigation commands of PushRootBtn.
constexpr int kLeft = 1, kBack = 2, kRight = 3, kSettings = 4;
// The close buttons of the windows: item detail, settings, hint, video offer.
constexpr int kCloseArgs[] = {5, 6, 11, 13};

}  // namespace

bool GameMgr::command(const Command& c) {
    const std::string me = ownerName();
    auto route = [&](int arg) {
        return pressMatching(engine(), [&](const View& v) { return wiredTo(v, me, "PushRootBtn", arg); });
    };
    switch (c.kind) {
        case CommandKind::Left: return route(kLeft);
        case CommandKind::Right: return route(kRight);
        case CommandKind::Back: return route(kBack);
        case CommandKind::Item:
            return c.item >= 0 && c.item < 6 &&
                   pressMatching(engine(), [&](const View& v) { return wiredTo(v, me, "PushItemBtn", c.item); });
        case CommandKind::Escape: {
            // The front-most open window first (later in the tree is drawn on top).
            bool closed = pressMatching(
                engine(),
                [&](const View& v) {
                    for (int a : kCloseArgs)
                        if (wiredTo(v, me, "PushRootBtn", a)) return true;
                    return wiredTo(v, me, "PushLogBtn", 0);  // the message log, over the settings
                },
                true);
            return closed || route(kSettings);
        }
        default: return false;
    }
}

}  // namespace mz
