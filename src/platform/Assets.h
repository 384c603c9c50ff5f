#pragma once
// Where the game's files are: scenes, pictures, sounds.
#include <map>
#include <set>
#include <string>

namespace mz {

// A folder may list its pictures and sounds in `asset-list.txt` instead of holding them (the
// browser build: the page fetches the pictures, the game only needs the names and the sounds'
// lengths). One entry a line: `picture NAME` or `sound NAME SECONDS`. Without the list the
// files themselves are looked at.
class AssetCatalog {
public:
    static constexpr const char* kListFile = "asset-list.txt";

    explicit AssetCatalog(std::string root = {}) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    std::string scenePath(const std::string& file) const { return root_ + "/scenes/" + file; }
    // A sprite is "game/ui/slot" for images/game/ui/slot.png, the picture the build made.
    std::string spritePath(const std::string& sprite) const;
    // True when the sprite's PNG is there and is a PNG.
    bool spriteExists(const std::string& sprite) const;
    std::string clipPath(const std::string& clip) const { return root_ + "/sounds/" + clip + ".wav"; }
    bool clipExists(const std::string& clip) const;
    // Length in seconds from the WAV header; 0 when the file is unreadable.
    double clipLength(const std::string& clip) const;

private:
    struct Listed {
        bool read = false, present = false;
        std::set<std::string> pictures;
        std::map<std::string, double> sounds;
    };
    const Listed& listed() const;

    std::string root_;
    mutable Listed list_;
    mutable std::map<std::string, double> lengths_;
    mutable std::map<std::string, bool> pictures_;
};

// Reads the length of a PCM WAV file from its header; negative on a bad file.
double wavLengthSeconds(const std::string& path);

}  // namespace mz
