#pragma once
// The one short line that tells the player that progress could not be saved, and again when
// saving works once more. Drawn over every scene; it takes no taps.
#include <cstdint>
#include <string>

namespace mz {

class Engine;
class Prefs;
class View;

class SaveNotice {
public:
    static constexpr double kShownSeconds = 4.0;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr float kSize = 24;       // font size, standard and larger text
    static constexpr float kLargeSize = 30;

    // Once a frame: takes a new notice from the settings and keeps the scene's line up to date.
    void update(Engine& engine, Prefs& prefs);
    // What the line says while it shows, else "".
    std::string text() const { return shownUntil_ > now_ ? text_ : std::string(); }

private:
    View* lineFor(Engine& engine);

    std::string text_;
    double now_ = 0;
    double shownUntil_ = -1;
    std::uint64_t sceneSerial_ = 0;
    View* line_ = nullptr;
};

}  // namespace mz
