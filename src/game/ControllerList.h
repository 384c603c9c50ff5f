#pragma once
#include <string>

namespace mz {
class ControllerRegistry;
class AssetCatalog;
// Every controller class the scene files may name.
void registerControllers(ControllerRegistry& r);
// The scene the app opens on.
std::string firstSceneName(const AssetCatalog& assets);
// The scenes --check-scenes validates.
const char* const* sceneNames();
}  // namespace mz
