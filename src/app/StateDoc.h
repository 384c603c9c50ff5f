#pragma once
// The state document that scripts read: generic parts plus each controller's own.
#include <nlohmann/json.hpp>

namespace mz {
class Engine;
class HeadlessApp;
class Prefs;
nlohmann::json buildStateDoc(HeadlessApp& app);
// The parts any running game has: time, stored settings, saving, the scene and its controllers.
nlohmann::json buildStateDoc(Engine& engine, const Prefs& prefs);
// One line of JSON; bytes of a text that are not UTF-8 are written as \xNN.
std::string jsonLine(const nlohmann::json& j);
// The text with each byte that is not part of a UTF-8 character written as \xNN.
std::string escapeNonUtf8(const std::string& s);
// Follows a dot path ("having.0", "visible.A_1.doorImg"); nullptr when absent.
const nlohmann::json* lookupPath(const nlohmann::json& doc, const std::string& path);
}  // namespace mz
