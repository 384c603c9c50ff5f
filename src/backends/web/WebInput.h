#pragma once
// The page's keys and pointer as the game takes them.
#include <optional>

#include "platform/DrawList.h"
#include "platform/Geometry.h"

namespace mz {

// What a key asks of the game: turn, step back, close or open the settings, select a slot.
struct PageKeyCommand {
    enum class Kind { Left, Right, Back, Escape, Item };
    Kind kind = Kind::Escape;
    int item = 0;  // Item: the inventory slot, 0..5
    bool operator==(const PageKeyCommand&) const = default;
};

// The command of a page key code (Page.h, PageKey); none for a code the game does not know.
std::optional<PageKeyCommand> pageKeyCommand(int code);

// A pointer at page pixel `px` in canvas units through the letterbox; none for a press on the
// bars (a release anywhere still ends the tap).
std::optional<Vec2> pagePointer(const Viewport& vp, bool down, Vec2 px);

}  // namespace mz
