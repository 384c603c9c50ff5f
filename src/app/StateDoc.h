#pragma once
// The state document that scripts read: generic parts plus each controller's own.
#include <nlohmann/json.hpp>

namespace mz {
class HeadlessApp;
nlohmann::json buildStateDoc(HeadlessApp& app);
// Follows a dot path ("having.0", "visible.A_1.doorImg"); nullptr when absent.
const nlohmann::json* lookupPath(const nlohmann::json& doc, const std::string& path);
}  // namespace mz
