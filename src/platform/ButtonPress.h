#pragma once
// Finding and pressing on-screen buttons the way a player would: at the centre of the
// part that shows, through hit-testing, so whatever covers a button takes the tap.
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/View.h"

namespace mz {

class Engine;

// All elements with a button, in tree order.
void collectButtons(View& root, std::vector<View*>& out);
// The part of v that lies on the canvas, as an upright box in canvas units; false when none does.
bool visibleBox(const View& v, Vec2 canvas, Box& out);
// The centre of that part.
bool visibleCentre(const View& v, Vec2 canvas, Vec2& out);

struct ButtonSearch {
    View* button = nullptr;  // the one to press, or nullptr
    Vec2 at;                 // where to press it
    bool anyShown = false;   // some matching button is shown (but maybe covered)
    std::string why;         // what stops the last candidate
};
// The first shown, interactable button matching `match` that a tap at its centre reaches.
ButtonSearch findPressable(Engine& engine, const std::function<bool(const View&)>& match);
// Pointer down and up at a canvas point.
void pressAt(Engine& engine, Vec2 at);
// Presses, as a tap would, the first reachable button matching `match` (with `frontFirst`, the
// last in tree order, which is drawn on top); false when a tap could reach none.
bool pressMatching(Engine& engine, const std::function<bool(const View&)>& match, bool frontFirst = false);
// A button that calls `handler` of the controller named `owner` with the number `arg`.
bool wiredTo(const View& v, const std::string& owner, const std::string& handler, int arg);
// ... with the key `arg`.
bool wiredTo(const View& v, const std::string& owner, const std::string& handler, const std::string& arg);

}  // namespace mz
