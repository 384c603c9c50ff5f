#pragma once
// The game's own scene files in a folder of the test's own, to be rewritten and checked. The
// pictures and sounds are linked, not copied: only the scenes are edited.
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "SceneTestKit.h"
#include "app/SceneChecker.h"

namespace mz::test {

class GameScenes {
public:
    GameScenes() {
        namespace fs = std::filesystem;
        const fs::path game(MZ_TEST_ASSETS);
        for (const char* d : {"images", "sounds"}) fs::create_directory_symlink(game / d, a_.path(d));
        if (fs::exists(game / "icon.png")) fs::create_symlink(game / "icon.png", a_.path("icon.png"));
        fs::copy(game / "scenes", a_.path("scenes"), fs::copy_options::recursive);
    }
    const TempAssets& files() const { return a_; }
    // The scene check's exit code; what it reported in `errors`.
    int check(std::string& errors) const {
        std::ostringstream out, err;
        int rc = checkScenes(a_.root(), out, err);
        errors = err.str();
        return rc;
    }

private:
    TempAssets a_;
};

// One room file rewritten, and what the scene check must say of it.
struct RoomEdit {
    const char* file;  // under scenes/rooms/
    const char* from;
    const char* to;
    const char* says;
};
inline void PrintTo(const RoomEdit& e, std::ostream* os) { *os << e.file << ": " << e.says; }

// The game's scenes with that edit are refused with its message.
inline void expectRefused(GameScenes& scenes, const RoomEdit& e) {
    scenes.files().edit(std::string("scenes/rooms/") + e.file, e.from, e.to);
    std::string errors;
    EXPECT_EQ(scenes.check(errors), 3);
    EXPECT_NE(errors.find(e.says), std::string::npos) << errors;
}

}  // namespace mz::test
