#pragma once
// Finding the Japanese font the run-time text is set in.
#include <string>

namespace mz {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
};

// `chosen` (the --font option) if given, else Noto Sans CJK JP, else IPAex Gothic, found
// through fontconfig. False with a one-line message that says what to install.
bool findJapaneseFont(const std::string& chosen, FontFile& out, std::string& error);

}  // namespace mz
