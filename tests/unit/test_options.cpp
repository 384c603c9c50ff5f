/*
 * Builds small folder trees on disk and checks which assets folder findAssets picks for a given
 * program folder, then checks that resolveAssets returns a path set in the options unchanged. Each
 * table row gets a fresh tree, so folders from one row can't satisfy the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/Options.h"

namespace fs = std::filesystem;

namespace {

// A folder tree made of the given folders (each gets a scenes/ inside when marked so).
struct Tree {
    // The process id keeps parallel test processes apart, but two Trees alive in one process would
    // share this root and delete each other's folders.
    fs::path root = fs::temp_directory_path() / ("mz_assets_" + std::to_string(::getpid()));
    Tree() { fs::remove_all(root); }
    ~Tree() { fs::remove_all(root); }
    void assets(const std::string& rel) { fs::create_directories(root / rel / "scenes"); }
    void folder(const std::string& rel) { fs::create_directories(root / rel); }
};

}  // namespace

TEST(Options, AssetFolderFoundFromTheProgramsFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> assets;  // folders holding scenes/
        std::vector<std::string> folders; // other folders
        std::string programDir;
        std::string expected;             // relative to the tree; "" = the configured installation
    };
    const Case cases[] = {
        {"build tree", {"build/assets"}, {}, "build", "build/assets"},
        {"installed as Debian's games", {"usr/share/games/mizunagi"}, {"usr/games"}, "usr/games",
         "usr/share/games/mizunagi"},
        {"installed under share", {"usr/share/mizunagi"}, {"usr/games"}, "usr/games", "usr/share/mizunagi"},
        {"installed under bin, other prefix", {"opt/mz/share/mizunagi"}, {"opt/mz/bin"}, "opt/mz/bin",
         "opt/mz/share/mizunagi"},
        {"beside wins over installed", {"p/bin/assets", "p/share/mizunagi"}, {}, "p/bin", "p/bin/assets"},
        {"an assets folder without scenes is not one", {}, {"x/bin/assets", "x/share/mizunagi"}, "x/bin", ""},
        {"nothing found", {}, {"y/bin"}, "y/bin", ""},
    };
    for (const Case& c : cases) {
        Tree t;
        for (const auto& a : c.assets) t.assets(a);
        for (const auto& f : c.folders) t.folder(f);
        std::string want = c.expected.empty() ? "/configured" : (t.root / c.expected).string();
        // Paths are compared as spelled: for usr/games the result must read usr/share/mizunagi
        // under the root, since usr/games/../share/mizunagi would fail.
        EXPECT_EQ(mz::findAssets(t.root / c.programDir, "/configured"), want) << c.name;
    }
}

// No folder is created here, so the option must win without a check for scenes/.
TEST(Options, AssetsOptionWins) {
    mz::Options o;
    o.assets = "/somewhere/else";
    EXPECT_EQ(mz::resolveAssets(o, "mizunagi"), "/somewhere/else");
}
