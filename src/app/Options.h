#pragma once
// The command line.
#include <filesystem>
#include <string>

namespace mz {

struct Options {
    bool headless = false;
    bool checkScenes = false;
    bool fresh = false;
    bool help = false;
    bool version = false;
    std::string script;   // "-" = standard input
    std::string dataDir;  // "" = the user's data folder
    std::string assets;   // "" = next to the program
    std::string font;
    std::string scene;    // first scene; "" = the title
    int screenW = 0, screenH = 0;
};

// False with a message in `error` when the command line is wrong.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
const char* usageText();
// The asset folder to use: --assets, else the one found from the running program's folder.
std::string resolveAssets(const Options& o, const char* argv0);
// `programDir`/assets (a build tree), else `programDir`/../share/games/mizunagi (installed
// as Debian's games are, under any prefix) or `programDir`/../share/mizunagi, else `installed`
// (the configured installation's folder).
std::string findAssets(const std::filesystem::path& programDir, const std::string& installed);

}  // namespace mz
