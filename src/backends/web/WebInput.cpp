#include "backends/web/WebInput.h"

#include "backends/web/Page.h"

namespace mz {

namespace {

using K = PageKeyCommand::Kind;

struct KeyRow {
    int code;
    K kind;
};
constexpr KeyRow kKeys[] = {
    {kPageKeyLeft, K::Left},
    {kPageKeyRight, K::Right},
    {kPageKeyBack, K::Back},
    {kPageKeyEscape, K::Escape},
};

}  // namespace

std::optional<PageKeyCommand> pageKeyCommand(int code) {
    for (const KeyRow& row : kKeys)
        if (row.code == code) return PageKeyCommand{row.kind, 0};
    if (code >= kPageKeyItem1 && code < kPageKeyItem1 + kPageKeyItems) return PageKeyCommand{K::Item, code - kPageKeyItem1};
    return std::nullopt;
}

std::optional<Vec2> pagePointer(const Viewport& vp, bool down, Vec2 px) {
    if (down && !vp.insideCanvas(px)) return std::nullopt;
    return vp.toCanvas(px);
}

}  // namespace mz
