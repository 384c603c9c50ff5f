/*
 * Turns what the browser page reports into the game's own terms. Key codes are looked up in a
 * fixed table, and pointer pixels pass through the letterbox viewport. Neither function keeps
 * state.
 */
#include "backends/web/WebInput.h"

#include "backends/web/Page.h"

namespace mz {

namespace {

struct KeyRow {
    int code;
    Command command;
};
// The item rows count up from kPageKeyItem1, so the page must give the six slots consecutive
// codes; kPageKeyItem1 + 5 yields slot index 5.
constexpr KeyRow kKeys[] = {
    {kPageKeyLeft, {CommandKind::Left}},
    {kPageKeyRight, {CommandKind::Right}},
    {kPageKeyBack, {CommandKind::Back}},
    {kPageKeyEscape, {CommandKind::Escape}},
    {kPageKeyNext, {CommandKind::FocusNext}},
    {kPageKeyPrevious, {CommandKind::FocusPrevious}},
    {kPageKeyPress, {CommandKind::Press}},
    {kPageKeyItem1 + 0, {CommandKind::Item, 0}},
    {kPageKeyItem1 + 1, {CommandKind::Item, 1}},
    {kPageKeyItem1 + 2, {CommandKind::Item, 2}},
    {kPageKeyItem1 + 3, {CommandKind::Item, 3}},
    {kPageKeyItem1 + 4, {CommandKind::Item, 4}},
    {kPageKeyItem1 + 5, {CommandKind::Item, 5}},
};

}  // namespace

std::optional<Command> pageKeyCommand(int code) {
    for (const KeyRow& row : kKeys)
        if (row.code == code) return row.command;
    return std::nullopt;
}

std::optional<Vec2> pagePointer(const Viewport& vp, bool down, Vec2 px) {
    // Only a press is filtered here; a release on the bars is still converted.
    if (down && !vp.insideCanvas(px)) return std::nullopt;
    return vp.toCanvas(px);
}

}  // namespace mz
