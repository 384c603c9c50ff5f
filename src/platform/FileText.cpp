/*
 * Reads a file whole in blocks and cuts text into words that are views, so the text must outlive
 * them.
 */
#include "platform/FileText.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace mz {

bool readWholeFile(const std::string& path, std::string& out) {
    std::error_code ec;
    // A folder opens as a file on some systems, and then fails while it is read.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    out.clear();
    char buf[16384];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        out.append(buf, n);
        // A short block means the end or an error, which ferror() tells apart below. A file of
        // exactly 16384 bytes needs a second read that yields 0.
        if (n < sizeof buf) break;
    }
    return !std::ferror(f.get());
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::size_t splitWords(std::string_view text, std::string_view* out, std::size_t most) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t n = 0;
    for (;;) {
        while (p < end && isSpace(*p)) ++p;
        if (p == end) return n;
        const char* start = p;
        while (p < end && !isSpace(*p)) ++p;
        // Words past `most` are counted but not stored: "a b c" with most 2 fills two and returns
        // 3.
        if (n < most) out[n] = std::string_view(start, std::size_t(p - start));
        ++n;
    }
}

}  // namespace mz
