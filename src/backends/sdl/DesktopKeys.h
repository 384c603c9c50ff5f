#pragma once
// Keyboard shortcuts: each presses a button on screen exactly as a tap would.
namespace mz {

class Engine;

enum class GameKey { Left, Right, Back, Item, Escape };

// Presses the shown button the key stands for (`item` 0..5 for GameKey::Item); false when
// no such button can be reached by a tap. Escape closes the top-most open window through its
// close button, else opens the settings.
bool pressGameKey(Engine& engine, GameKey key, int item = 0);

}  // namespace mz
