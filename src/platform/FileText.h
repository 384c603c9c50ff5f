#pragma once
// Reading small files and lines without the stream library, which is a large part of the
// browser build's code for the few places that read a file whole or split a line.

#include <cstddef>
#include <string>
#include <string_view>

namespace mz {

// The whole content of a regular file; false for a folder, a missing file or a read error.
bool readWholeFile(const std::string& path, std::string& out);

// The words of a text, split at spaces, tabs and line ends, without copying: the first `most`
// go to `out` (views into `text`); the result is how many words there are in all.
std::size_t splitWords(std::string_view text, std::string_view* out, std::size_t most);

}  // namespace mz
