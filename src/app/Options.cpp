/*
 * Turns the command line into an Options value and finds the asset folder. parseOptions() walks
 * the arguments once, stops at the first mistake with a message, and checks how the options fit
 * together only after the walk, so their order does not matter. resolveAssets() prefers an
 * explicit folder and otherwise hands the running program's folder to findAssets().
 */
#include "app/Options.h"

#include <cstdio>
#include <filesystem>

namespace mz {

const char* usageText() {
    return "Usage: mizunagi [options]\n"
           "  (no mode)                  play in a window\n"
           "  --headless --script FILE   run a script without a window ('-' reads standard input)\n"
           "  --check-scenes             validate all scene data (exit 0, or 3 on a problem)\n"
           "Script commands (docs/engine.md): tap TARGET HANDLER [ARG], tap-at X Y, key NAME, wait S,\n"
           "  frames N, expect PATH OP VALUE, dump [PATH], goto ROOM, select ITEM, screenshot FILE, ...\n"
           "  key NAME: Tab, Shift+Tab, Enter, Space, Left, Right, Down, Escape, 1 to 6\n"
           "  the state's focus: \"TARGET HANDLER ARG\" of the button with the keyboard focus, or \"\"\n"
           "Options:\n"
           "  --data-dir DIR   stored settings and writable files (default: the user data folder)\n"
           "  --fresh          empty the stored settings once, at launch\n"
           "  --screen WxH     screen size in pixels\n"
           "  --assets DIR     the asset folder\n"
           "  --font FILE      the font for texts\n"
           "  --scene NAME     the first scene (default: the title)\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "Exit status:\n"
           "  0  ok\n"
           "  1  an expectation failed\n"
           "  2  bad script or a step that could not be done\n"
           "  3  bad scene data or start-up failure\n";
}

// "WIDTHxHEIGHT", digits only, nothing before or after.
static bool parseScreenSize(const std::string& v, int& w, int& h) {
    // The first x splits the text: "720x1280" gives 720 and 1280. In "10x20x30" the second part is
    // "20x30", which the digit check refuses.
    const std::size_t x = v.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto whole = [](const std::string& s, int& out) {
        // Five digits at most keep std::stoi from overflowing: the largest value it can see is
        // 99999, which the range check then refuses.
        if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(s);
        return out >= 16 && out <= 16384;
    };
    return whole(v.substr(0, x), w) && whole(v.substr(x + 1), h);
}

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves i past it, whatever it looks like: "--script
        // --fresh" reads a script named "--fresh". When an option is repeated, the last value
        // stands.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) { error = a + " needs a value"; return false; }
            out = argv[++i];
            // An empty name would quietly mean the current folder or the default.
            if (out.empty()) { error = a + " needs a value, not an empty one"; return false; }
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--check-scenes") o.checkScenes = true;
        else if (a == "--fresh") o.fresh = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--script") { if (!next(o.script)) return false; }
        else if (a == "--data-dir") { if (!next(o.dataDir)) return false; }
        else if (a == "--assets") { if (!next(o.assets)) return false; }
        else if (a == "--font") { if (!next(o.font)) return false; }
        else if (a == "--scene") { if (!next(o.scene)) return false; }
        else if (a == "--screen") {
            std::string v;
            if (!next(v)) return false;
            // Parsed into locals because parseScreenSize() may set the width before it refuses the
            // height; the options change only when both are good.
            int w = 0, h = 0;
            if (!parseScreenSize(v, w, h)) {
                error = "--screen needs WIDTHxHEIGHT in pixels, such as 720x1280";
                return false;
            }
            o.screenW = w;
            o.screenH = h;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Scene checking needs no script, so --headless is accepted together with --check-scenes
    // alone.
    if (o.headless && o.script.empty() && !o.checkScenes) {
        error = "--headless needs --script FILE (or '-' for standard input)";
        return false;
    }
    // A script alone implies headless mode, so the flag may be left out.
    if (!o.script.empty() && !o.headless) o.headless = true;
    return true;
}

std::string findAssets(const std::filesystem::path& programDir, const std::string& installed) {
    namespace fs = std::filesystem;
    // Passed to exists() so that an unreadable path counts as not found instead of throwing.
    std::error_code ec;
    // Beside the program (a build tree), then the installed copy relative to it, so a package
    // relocated to any prefix still finds its own data.
    for (fs::path p : {programDir / "assets", programDir / ".." / "share" / "games" / "mizunagi",
                       programDir / ".." / "share" / "mizunagi"})
        if (fs::exists(p / "scenes", ec)) return p.lexically_normal().string();
    // The fallback is returned without a look at the disk, so the folder may turn out not to exist
    // when it is used.
    return installed;
}

std::string resolveAssets(const Options& o, const char* argv0) {
    namespace fs = std::filesystem;
    if (!o.assets.empty()) return o.assets;
    // argv[0] is only a name when the program was found through PATH, so ask the kernel.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Where /proc is not available, argv[0] is resolved against the current folder instead.
    if (ec) exe = fs::weakly_canonical(fs::path(argv0), ec);
    return findAssets(exe.parent_path(), MZ_INSTALLED_ASSETS);
}

}  // namespace mz
