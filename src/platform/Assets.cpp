#include "platform/Assets.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mz {

namespace fs = std::filesystem;

// A line that does not read as an entry is left out: what it named counts as missing, which
// the scene check then reports by name.
const AssetCatalog::Listed& AssetCatalog::listed() const {
    if (list_.read) return list_;
    list_.read = true;
    std::ifstream in(root_ + "/" + kListFile);
    if (!in) return list_;
    list_.present = true;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, name, extra;
        if (!(words >> kind >> name) || name.find("..") != std::string::npos) continue;
        if (kind == "picture" && !(words >> extra)) {
            list_.pictures.insert(name);
        } else if (kind == "sound") {
            double seconds = 0;
            if ((words >> seconds) && !(words >> extra) && seconds >= 0 && seconds < 1e6) list_.sounds[name] = seconds;
        }
    }
    return list_;
}

std::string AssetCatalog::spritePath(const std::string& sprite) const {
    return root_ + "/images/" + sprite + ".png";
}

// Only the PNG is drawn: an SVG source beside a missing picture would draw a hole.
bool AssetCatalog::spriteExists(const std::string& sprite) const {
    if (sprite.empty() || sprite.find("..") != std::string::npos) return false;
    if (listed().present) return listed().pictures.count(sprite) > 0;
    auto it = pictures_.find(sprite);
    if (it != pictures_.end()) return it->second;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(spritePath(sprite), std::ios::binary);
    unsigned char head[8] = {};
    const bool ok = in.read(reinterpret_cast<char*>(head), 8) && std::memcmp(head, kPng, 8) == 0;
    pictures_[sprite] = ok;
    return ok;
}

bool AssetCatalog::clipExists(const std::string& clip) const {
    if (clip.empty() || clip.find("..") != std::string::npos) return false;
    if (listed().present) return listed().sounds.count(clip) > 0;
    std::error_code ec;
    return fs::exists(clipPath(clip), ec);
}

double AssetCatalog::clipLength(const std::string& clip) const {
    if (listed().present) {
        auto at = listed().sounds.find(clip);
        return at == listed().sounds.end() ? 0 : at->second;
    }
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    double len = wavLengthSeconds(clipPath(clip));
    if (len < 0) len = 0;
    lengths_[clip] = len;
    return len;
}

static std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
static std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

double wavLengthSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    unsigned char hdr[12];
    if (!in.read(reinterpret_cast<char*>(hdr), 12)) return -1;
    if (std::memcmp(hdr, "RIFF", 4) != 0 || std::memcmp(hdr + 8, "WAVE", 4) != 0) return -1;
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the rate, "data" the length.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char ch[8];
        if (!in.read(reinterpret_cast<char*>(ch), 8)) return -1;
        std::uint32_t len = le32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (len < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = le32(fmt + 8);
            (void)le16;
            in.seekg(len - 16 + (len & 1), std::ios::cur);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (byteRate == 0) return -1;
            return double(len) / byteRate;
        } else {
            in.seekg(len + (len & 1), std::ios::cur);
        }
    }
    return -1;
}

}  // namespace mz
