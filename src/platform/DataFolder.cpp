#include "platform/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace mz {

namespace {

// One folder level at a time, private to the user, as the desktop keeps its settings.
bool makeFolders(const std::filesystem::path& dir) {
    std::filesystem::path sofar;
    for (const auto& part : dir) {
        sofar /= part;
        if (part == "/" || part.empty()) continue;
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return std::filesystem::is_directory(dir);
}

}  // namespace

std::string userDataDir() {
    namespace fs = std::filesystem;
    fs::path base;
    // A relative or empty XDG_DATA_HOME is not a setting (the XDG rule): use the home folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return "";
        base = fs::path(home) / ".local" / "share";
    }
    fs::path dir = base / "mizunagi" / "mizunagi";
    if (!makeFolders(dir)) return "";
    std::string s = dir.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace mz
