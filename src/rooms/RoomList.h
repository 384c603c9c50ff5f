#pragma once
namespace mz {
class ControllerRegistry;
// Registers the generic room and every room with its own controller.
void registerRooms(ControllerRegistry& r);
}  // namespace mz
