#pragma once
// What a key asks of the game, whichever keyboard it came from (the desktop's, the page's or a
// script's). The engine keeps the keyboard focus itself; the other commands go to the scene's
// controllers, which know their own buttons and windows.
namespace mz {

enum class CommandKind {
    Left,           // turn left
    Right,          // turn right
    Back,           // step back out of a close view
    Escape,         // close the front window, else open the settings
    Item,           // select inventory slot `item` (0..5)
    FocusNext,      // keyboard focus to the next button in reading order
    FocusPrevious,  // ... and to the one before
    Press,          // press the focused button, as a tap would
};

struct Command {
    CommandKind kind = CommandKind::Press;
    int item = 0;
};

}  // namespace mz
