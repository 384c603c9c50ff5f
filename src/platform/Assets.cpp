/*
 * Answers whether a picture or sound exists and how long a sound lasts. The list file is read on
 * the first such question; when it is there, it alone decides, and otherwise the files themselves
 * are consulted. Answers that needed a file's content are cached in the catalog, so a later change
 * to that file goes unseen. Sound lengths come from walking the WAV file's chunks.
 */
#include "platform/Assets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/FileText.h"

namespace mz {

namespace fs = std::filesystem;

// A line that does not read as an entry is left out: what it named counts as missing, which
// the scene check then reports by name.
const AssetCatalog::Listed& AssetCatalog::listed() const {
    if (list_.read) return list_;
    // Set before the file is opened, so a missing list is looked for only once.
    list_.read = true;
    std::string text;
    if (!readWholeFile(root_ + "/" + kListFile, text)) return list_;
    // From here on even an empty list outranks the files: what it does not name does not exist.
    list_.present = true;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::string_view words[3];
        const std::size_t count = splitWords(line, words, 3);
        if (count < 2 || words[1].find("..") != std::string_view::npos) continue;
        const std::string name(words[1]);
        if (words[0] == "picture" && count == 2) {
            list_.pictures.insert(name);
        } else if (words[0] == "sound" && count == 3) {
            const std::string number(words[2]);
            char* after = nullptr;
            const double seconds = std::strtod(number.c_str(), &after);
            // The whole word has to be a number: "2.5s" stops at the s and is dropped, and NaN
            // fails the range check.
            if (after && *after == '\0' && seconds >= 0 && seconds < 1e6) list_.sounds[name] = seconds;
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
    unsigned char head[8] = {};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(spritePath(sprite).c_str(), "rb"), &std::fclose);
    // Only the first eight bytes are compared, so damage further on is not noticed; a shorter file
    // fails.
    const bool ok = in && std::fread(head, 1, 8, in.get()) == 8 && std::memcmp(head, kPng, 8) == 0;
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
    // An unreadable file is cached as 0 too, so it is not tried again.
    if (len < 0) len = 0;
    lengths_[clip] = len;
    return len;
}

static std::uint32_t le32(const unsigned char* p) {
    // The top byte is made unsigned before the shift, since 0x80 or more would not fit a signed
    // int there.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
static std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

double wavLengthSeconds(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return -1;
    const auto read = [&](unsigned char* to, std::size_t n) { return std::fread(to, 1, n, f.get()) == n; };
    // Chunk lengths reach 4 GiB; a long is 32 bits in the browser build.
    const auto skip = [&](std::uint64_t n) {
        while (n > 0) {
            // Steps of at most 1 GiB fit a 32-bit long; skipping 3 GiB takes three seeks.
            const long step = long(n > (1u << 30) ? (1u << 30) : n);
            if (std::fseek(f.get(), step, SEEK_CUR) != 0) return;
            n -= std::uint64_t(step);
        }
    };
    unsigned char hdr[12];
    if (!read(hdr, 12)) return -1;
    if (std::memcmp(hdr, "RIFF", 4) != 0 || std::memcmp(hdr + 8, "WAVE", 4) != 0) return -1;
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the rate, "data" the length.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char ch[8];
        if (!read(ch, 8)) return -1;
        std::uint32_t len = le32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (len < 16 || !read(fmt, 16)) return -1;
            byteRate = le32(fmt + 8);
            (void)le16;
            // Sixteen bytes are already read, and an odd chunk is followed by a pad byte: a length
            // of 18 skips 2, and 17 also skips 2.
            skip(std::uint64_t(len) - 16 + (len & 1));
        } else if (std::memcmp(ch, "data", 4) == 0) {
            // The rate has to come first: a data chunk before "fmt " gives -1.
            if (byteRate == 0) return -1;
            // 176400 bytes at 88200 a second give 2.0. The length is the header's word, not
            // checked against the file's size.
            return double(len) / byteRate;
        } else {
            skip(std::uint64_t(len) + (len & 1));
        }
    }
    return -1;
}

}  // namespace mz
