#pragma once
// Keyboard play: a focus that moves through the buttons a tap could reach, in reading order,
// drawn as a ring over the scene, and a press that taps the focused button. When a window
// covers the focused button, that button is remembered and gets the focus back once a tap can
// reach it again (the window closed). When the focused button goes (a picked-up item), the
// next move goes on from where it was.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace mz {

class Engine;
class View;

struct Reachable {
    View* button = nullptr;
    Box box;  // the part on the canvas, upright, in canvas units
    Vec2 at;  // where a tap presses it
};

// The shown, interactable buttons that a tap at their centre reaches (so only those of the
// front-most window, or of the room when none is open), top to bottom, left to right in a row.
std::vector<Reachable> reachableButtons(Engine& engine);

class KeyFocus {
public:
    static constexpr float kRingWidth = 10;  // canvas units, dark edges and a bright core

    // Moves the focus by `step` buttons (+1 next, -1 previous), wrapping; false when no button
    // can be reached.
    bool move(Engine& engine, int step);
    // Taps the focused button; false when nothing is focused.
    bool press(Engine& engine);
    // Once a frame: follows windows that open and close, and keeps the ring on the button.
    void update(Engine& engine);
    // A tap puts the keyboard away: no focus, no ring, nothing remembered.
    void clear();
    // "TARGET HANDLER ARG" of the focused button (the words of a script's tap), or "";
    // valid after update().
    std::string describe() const;

private:
    void resolve(Engine& engine, const std::vector<Reachable>& now);
    void placeRing(Engine& engine, const std::vector<Reachable>& now);

    View* focused_ = nullptr;
    Box lastBox_;           // where the focused button was, so a Tab after it went goes on from there
    bool hasLast_ = false;
    std::vector<View*> openers_;  // covered buttons that had the focus, the latest last
    std::uint64_t sceneSerial_ = 0;
    View* ring_ = nullptr;
};

}  // namespace mz
