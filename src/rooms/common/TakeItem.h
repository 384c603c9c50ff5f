#pragma once
// The tap on an item lying in a view: take it, and hide its picture only when it went
// into the bar (a full bar leaves it where it is).
#include <string>

namespace mz {

class RoomHost;
class View;

bool takeItem(RoomHost& mgr, const std::string& key, View* picture);

}  // namespace mz
