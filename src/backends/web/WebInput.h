#pragma once
// The page's keys and pointer as the game takes them.
#include <optional>

#include "platform/Command.h"
#include "platform/DrawList.h"
#include "platform/Geometry.h"

namespace mz {

// The game command of a page key code (Page.h, PageKey); none for a code the game does not know.
std::optional<Command> pageKeyCommand(int code);

// A pointer at page pixel `px` in canvas units through the letterbox; none for a press on the
// bars (a release anywhere still ends the tap).
std::optional<Vec2> pagePointer(const Viewport& vp, bool down, Vec2 px);

}  // namespace mz
