#pragma once
// The paper screen's own stored record "DATA_SHOUJI": one value per pane, 1 torn and 0
// intact, comma-joined. "G" and "G_2" read it at every refresh; only "G_2" writes it.
// It lives beside the progress lists, not in the flag table.
#include <vector>

namespace mz {

class RoomHost;
class Prefs;

inline constexpr int kShoujiPanes = 20;

// Four panes are tinted like the caption and never tear: they are the clue left standing.
bool isTearable(int pane);

// The stored values, pane by pane. A missing record, or one that is not twenty decimal
// numbers, reads as the intact screen; nothing is written back until the next tear.
std::vector<int> readShouji(const Prefs& prefs);
void writeShouji(Prefs& prefs, const std::vector<int>& panes);

// The grey the outside picture is multiplied by: night until the call, dawn after it,
// full morning once the saw has been used.
float outsideBrightness(const RoomHost* mgr);

}  // namespace mz
