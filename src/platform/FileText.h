#pragma once
// Reading small files and lines without the stream library, which is a large part of the
// browser build's code for the few places that read a file whole or split a line.

#include <string>
#include <vector>

namespace mz {

// The whole content of a regular file; false for a folder, a missing file or a read error.
bool readWholeFile(const std::string& path, std::string& out);

// The words of a text, split at spaces, tabs and line ends.
std::vector<std::string> splitWords(const std::string& text);

}  // namespace mz
