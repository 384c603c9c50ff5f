#pragma once
// The state document that scripts read: generic parts plus each controller's own.
#include <nlohmann/json.hpp>

namespace mz {
class HeadlessApp;
nlohmann::json buildStateDoc(HeadlessApp& app);
// One line of JSON; bytes of a text that are not UTF-8 are written as \xNN.
std::string jsonLine(const nlohmann::json& j);
// The text with each byte that is not part of a UTF-8 character written as \xNN.
std::string escapeNonUtf8(const std::string& s);
// Follows a dot path ("having.0", "visible.A_1.doorImg"); nullptr when absent.
const nlohmann::json* lookupPath(const nlohmann::json& doc, const std::string& path);
}  // namespace mz
