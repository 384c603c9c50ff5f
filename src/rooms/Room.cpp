/*
 * Runs a view from its table of hints, remarks and pickups. bind sizes the button and picture
 * lists from the table, and the other methods use the same indices into both. changeAction
 * refreshes the pickups from the item states and then the hint buttons, while taps arrive through
 * pushEvent and pushHintBtn.
 */
#include "rooms/Room.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "platform/Binder.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"

namespace mz {

namespace {
constexpr float kHintSize = 72, kHintMargin = 8, kHintStep = 80;
}  // namespace

// The highest index decides, not the number of rows: indices 0 and 2 give 3 buttons. EVERY_INDEX
// rows add none, so a table with only those, or with no rows, gives 1.
int RoomTable::hintButtons() const {
    int n = 1;
    for (const HintRow& row : hints)
        if (row.index != HintRow::EVERY_INDEX) n = std::max(n, row.index + 1);
    return n;
}

Room::Room(RoomTable table) : table_(std::move(table)) {}

RectTransform Room::hintButtonRect(int i) {
    RectTransform r;  // anchored at the view's upper-left corner, y up
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = {kHintSize, kHintSize};
    // The pivot is the button's centre, hence the half size: button 0 is centred at (44, -44) and
    // button 1 at (124, -44).
    r.anchoredPosition = {kHintMargin + kHintStep * float(i) + kHintSize / 2, -(kHintMargin + kHintSize / 2)};
    return r;
}

void Room::bind(Binder& b) {
    // The base calls bindRoom, so a derived room's own fields are bound before the hint buttons
    // and pickups.
    RoomRootMgr::bind(b);
    hintBtns.assign(std::size_t(table_.hintButtons()), nullptr);
    for (int i = 0; i < int(hintBtns.size()); ++i) {
        std::string name = "hintBtn" + std::to_string(i + 1);
        b.field(name.c_str(), hintBtns[std::size_t(i)], Binder::Need::Button);
        View* btn = hintBtns[std::size_t(i)];
        if (!btn) continue;
        // Placed here and nowhere else, so that it sits at the same spot in every view.
        if (btn->rect().anchorMin != Vec2{0, 0} || btn->rect().anchorMax != Vec2{1, 1})
            b.error(name, "the room places its hint buttons: leave out the rect");
        btn->rect() = hintButtonRect(i);
    }
    // Kept parallel to table_.pickups: entry i is the picture of pickup i, and may be null.
    pickupImgs_.assign(table_.pickups.size(), nullptr);
    for (std::size_t i = 0; i < table_.pickups.size(); ++i)
        b.field(table_.pickups[i].picture, pickupImgs_[i], Binder::Need::Image);
    b.handler("pushHintBtn", &Room::pushHintBtn);
}

void Room::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    for (const HintRow& row : table_.hints)
        if (row.index != HintRow::EVERY_INDEX && row.index < 0)
            check.error(view(), "hintBtn" + std::to_string(row.index + 1), "a hint row needs its button");
    // A button the room does not know would be left shown whatever the hint mode.
    const int buttons = table_.hintButtons();
    // With 2 buttons this looks for hintBtn3, the first name past those bound.
    std::string extra = "hintBtn" + std::to_string(buttons + 1);
    if (view() && view()->find(extra))
        check.error(view(), extra, "the room has " + std::to_string(buttons) + " hint button(s)");
}

bool Room::lying(const char* item) const { return itemState(mgr, item) == 0; }

void Room::changeAction() {
    for (std::size_t i = 0; i < pickupImgs_.size(); ++i)
        if (pickupImgs_[i]) pickupImgs_[i]->setShown(lying(table_.pickups[i].item));
    // Without isHint the hint buttons keep whatever visibility they had.
    if (isHint) setHintMode();
}

void Room::pushEvent(const std::string& str) {
    for (std::size_t i = 0; i < table_.pickups.size(); ++i)
        if (table_.pickups[i].takenHere) takeItem(*mgr, table_.pickups[i].item, pickupImgs_[i]);
    // The first match wins, so a row with a null event hides every row after it and belongs last.
    for (const Remark& r : table_.remarks)
        if (!r.event || str == r.event) {
            mgr->showMessage(r.message);
            return;
        }
}

void Room::setHintMode() {
    // Hides as well as shows, so it has to run again when the mode or the result of offersHint
    // changes.
    for (int i = 0; i < int(hintBtns.size()); ++i)
        if (View* btn = hintBtns[std::size_t(i)]) btn->setShown(mgr && mgr->hintMode == 1 && offersHint(i));
}

const HintRow* Room::hintAt(int index) const {
    // Table order matters here too: an EVERY_INDEX row answers before any row placed below it.
    for (const HintRow& row : table_.hints)
        if (row.index == index || row.index == HintRow::EVERY_INDEX) return &row;
    return nullptr;
}

void Room::pushHintBtn(int index) {
    const HintRow* row = hintAt(index);
    // An index that no row answers does nothing.
    if (!row) return;
    if (row->free()) mgr->showHint(row->text);
    else mgr->showHintSp(row->text, row->key);
}

}  // namespace mz
