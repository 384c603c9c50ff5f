/*
 * Runs a room from the rows of its "room" block: items to pick up, looks, doors, item uses,
 * remarks and hints. bind reads the rows and resolves the element names in them to views, which
 * the other methods then look up by name; validate checks that the rows fit those views.
 * changeAction sets the scene from the item states and flags held by mgr, and pushEvent answers an
 * event by trying doors, pickups, uses and remarks in that order.
 */
#include "rooms/Room.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/RoomHost.h"
#include "platform/Assets.h"
#include "platform/Binder.h"
#include "rooms/common/Nesting.h"
#include "rooms/common/RoomProgress.h"
#include "rooms/common/TakeItem.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {
// 80 units: 45 CSS px on a 360-px phone, with 16 units (9 px) between two bulbs.
constexpr float kHintSize = 80, kHintMargin = 8, kHintStep = 96;

// Rows may leave an element out and lookups may give nullptr, so a null view is simply passed
// over.
void show(View* v, bool on) {
    if (v) v->setShown(on);
}

// "doorBtns[6]" is element 6 of the field "doorBtns"; anything else names its own field.
bool splitIndex(const std::string& field, std::string& base, int& index) {
    // An empty field has no bracket, so the test returns before back() could be called on it.
    auto open = field.find('[');
    if (open == std::string::npos || field.back() != ']') return false;
    base = field.substr(0, open);
    std::string digits = field.substr(open + 1, field.size() - open - 2);
    // Three digits at most keep std::stoi within range, and a sign or space is refused. For
    // "doorBtns[6]" the bracket is at 8 and the size is 11, which leaves one digit, "6".
    if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    index = std::stoi(digits);
    return true;
}
}  // namespace

RectTransform Room::hintButtonRect(int i, float lift) {
    RectTransform r;  // anchored at the view's upper-left corner, y up
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = {kHintSize, kHintSize};
    // The pivot stays at the centre, so this is the button's middle: with no lift, button 0 is at
    // (48, -48) and button 1 at (144, -48). A positive lift moves the row up.
    r.anchoredPosition = {kHintMargin + kHintStep * float(i) + kHintSize / 2, lift - (kHintMargin + kHintSize / 2)};
    return r;
}

void Room::placeHintRow(float lift) {
    for (int i = 0; i < int(hintBtns.size()); ++i)
        if (View* btn = hintBtns[std::size_t(i)]) btn->rect() = hintButtonRect(i, lift);
}

void Room::bind(Binder& b) {
    RoomRootMgr::bind(b);
    // Without the block table_ stays as it was, and the loops below run over whatever it holds.
    if (const nlohmann::json* block = b.block("room"))
        table_ = readRoomTable(*block, [&b](const std::string& field, const std::string& message) { b.error(field, message); });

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

    // The elements the rows name, each bound once (the state document lists them), unless
    // the room's own class bound them already.
    std::map<std::string, std::vector<View*>> arrays;
    for (const auto& [field, where] : table_.fields()) {
        if (elements_.count(field)) continue;
        std::string base = field;
        int index = -1;
        bool indexed = splitIndex(field, base, index);
        const ElementField* own = nullptr;
        for (const ElementField& f : elementFields())
            if (f.name == base) own = &f;
        // The class's own field serves only if both sides agree on being an array: "doorBtns[6]"
        // needs an array field, a plain name a single one.
        if (own && own->array == indexed) {
            elements_[field] = indexed ? (std::size_t(index) < own->views.size() ? own->views[std::size_t(index)] : nullptr)
                                       : own->views.front();
        } else if (indexed) {
            // The array is bound at the first index that names it, and later indices share the
            // list. An index past its end gives nullptr and is reported below.
            if (!arrays.count(base)) b.field(base.c_str(), arrays[base]);
            auto& list = arrays[base];
            elements_[field] = std::size_t(index) < list.size() ? list[std::size_t(index)] : nullptr;
        } else if (view() && view()->find(field)) {
            View* v = nullptr;
            b.field(field.c_str(), v);
            elements_[field] = v;
        }
        // The [] leaves a null entry for a name that nothing bound, so later lookups of it find
        // nullptr.
        if (!elements_[field]) b.error(where, "no element named '" + field + "' in this view");
    }
    for (const auto& [sprite, where] : table_.sprites())
        if (!assets().spriteExists(sprite)) b.error(where, "no picture '" + sprite + "'");
    b.handler("pushHintBtn", &Room::pushHintBtn);
}

void Room::validate(SceneCheck& check) {
    RoomRootMgr::validate(check);
    for (const HintRow& row : table_.hints)
        if (row.index != HintRow::EVERY_INDEX && row.index < 0)
            check.error(view(), "hintBtn" + std::to_string(row.index + 1), "a hint row needs its button");
    // A button the room does not know would be left shown whatever the hint mode.
    const int buttons = table_.hintButtons();
    // Just the next number is looked for: with 2 hint buttons that is hintBtn3.
    std::string extra = "hintBtn" + std::to_string(buttons + 1);
    if (view() && view()->find(extra))
        check.error(view(), extra, "the room has " + std::to_string(buttons) + " hint button(s)");

    const std::string at = "room.";
    for (std::size_t i = 0; i < table_.looks.size(); ++i) {
        View* v = element(table_.looks[i].field);
        // setSprite does nothing on a view without an image, so such a row would have no visible
        // effect.
        if (v && !table_.looks[i].sprite.empty() && !v->image())
            check.error(view(), at + "looks." + std::to_string(i) + ".sprite", "'" + v->name() + "' has no image");
    }
    for (std::size_t i = 0; i < table_.doors.size(); ++i) {
        const DoorRow& d = table_.doors[i];
        View* v = element(d.picture);
        if (v && !v->image()) check.error(view(), at + "doors." + std::to_string(i) + ".picture", "'" + v->name() + "' has no image");
        if (d.reveals.empty()) continue;
        // showPickup finds its row by the picture's name, so a door revealing anything else would
        // show nothing when opened.
        bool picked = std::any_of(table_.pickups.begin(), table_.pickups.end(),
                                  [&d](const Pickup& p) { return p.picture == d.reveals; });
        if (!picked) check.error(view(), at + "doors." + std::to_string(i) + ".reveals", "'" + d.reveals + "' is no pickup's picture");
    }
    for (std::size_t i = 0; i < table_.pickups.size(); ++i) {
        const Pickup& p = table_.pickups[i];
        View* pic = element(p.picture);
        // The container is checked by sitsInside, and only for a pickup that names one.
        if (pic && !p.inside.empty() && !sitsInside(pic, element(p.inside)))
            check.error(view(), at + "pickups." + std::to_string(i) + ".picture", "must sit inside " + p.inside);
    }
}

View* Room::element(const std::string& field) const {
    auto it = elements_.find(field);
    return it == elements_.end() ? nullptr : it->second;
}

// State 0 stands for an item still in its place; any other state keeps its picture hidden.
bool Room::lying(const std::string& item) const { return itemState(mgr, item) == 0; }

bool Room::holds(const Conditions& conditions) const {
    for (const Condition& c : conditions) {
        int v = c.flag ? flagValue(mgr, c.key) : itemState(mgr, c.key);
        // Every condition must hold, and an empty list holds. With value 1 and equal false, a
        // state of 1 fails and a state of 0 passes.
        if ((v == c.value) != c.equal) return false;
    }
    return true;
}

void Room::showPickup(const std::string& picture, bool shown) const {
    for (const Pickup& p : table_.pickups)
        if (p.picture == picture) show(element(picture), shown && lying(p.item));
}

// The order matters: the pickup loop shows what is still lying, and shutDoors then hides again
// what lies behind a door. A refresh therefore leaves the doors shut.
void Room::changeAction() {
    for (const Pickup& p : table_.pickups) show(element(p.picture), lying(p.item));
    for (const Look& l : table_.looks) {
        View* v = element(l.field);
        if (!v) continue;
        // Such a row sets visibility both ways. The other kind acts only while its condition holds
        // and undoes nothing afterwards, so a later row overrides an earlier one on the same
        // element.
        if (l.shownByCondition) {
            v->setShown(holds(l.shownWhen));
        } else if (holds(l.when)) {
            if (l.setsShown) v->setShown(l.shown);
            if (!l.sprite.empty()) v->setSprite(l.sprite);
        }
    }
    shutDoors();
    if (isHint) setHintMode();
}

void Room::shutDoors() {
    for (const DoorRow& d : table_.doors) {
        // The closed side is shown only once the door is unlocked.
        show(element(d.closed), holds(d.unlock));
        show(element(d.open), false);
        if (View* pic = element(d.picture)) pic->setSprite(d.shutSprite);
        show(element(d.way), false);
        show(element(d.reveals), false);
    }
}

// The result tells whether the event belongs to a door, not whether one opened: a locked door
// gives true without a sound, which stops pushEvent from trying anything else.
bool Room::openDoor(const std::string& event) {
    const DoorRow* opened = nullptr;
    for (const DoorRow& d : table_.doors)
        if (d.event == event) opened = &d;
    if (!opened || !holds(opened->unlock)) return opened != nullptr;
    for (const DoorRow& d : table_.doors) {
        // Doors of one group exclude each other: opening one shuts the rest and hides their ways
        // and pickups, while other groups stay as they are.
        if (d.group != opened->group) continue;
        bool on = &d == opened;
        show(element(d.closed), !on && holds(d.unlock));  // a locked side stays out of reach
        show(element(d.open), on);
        // Only the opened door sets its picture, so a group sharing one picture element is not
        // overwritten by a later row.
        if (on)
            if (View* pic = element(d.picture)) pic->setSprite(d.sprite);
        show(element(d.way), on);
        // Going through showPickup keeps an item that was already taken from reappearing.
        if (!d.reveals.empty()) showPickup(d.reveals, on);
    }
    mgr->playSE(SoundMgr::GAME_DOOR);
    return true;
}

bool Room::use(const std::string& event) {
    // The first row that fits acts and ends the search, so narrow rows must stand before general
    // ones. An empty event or item fits anything.
    for (const UseRow& u : table_.uses) {
        if (!u.event.empty() && u.event != event) continue;
        if (!u.item.empty() && !mgr->isSelected(u.item)) continue;
        if (!holds(u.when)) continue;
        if (!u.sound.empty()) mgr->playSE(gameSoundId(u.sound));
        if (!u.item.empty()) mgr->updateValue(u.item, RoomHost::UPDATE_USE);
        if (!u.flag.empty()) mgr->updateFlg(u.flag, u.flagValue);
        // Hiding comes before showing, so an element in both lists ends up shown.
        for (const std::string& f : u.hide) show(element(f), false);
        for (const std::string& f : u.show) show(element(f), true);
        for (const auto& [f, sprite] : u.sprites)
            if (View* v = element(f)) v->setSprite(sprite);
        if (!u.message.empty()) mgr->showMessage(u.message);
        if (u.then == "futonFade") mgr->futonFade();
        else if (u.then == "endAnimation") mgr->endAnimation();
        return true;
    }
    return false;
}

void Room::pushEvent(const std::string& str) {
    if (openDoor(str)) return;
    // Taking an item does not end the event: several pickups may answer it, and the uses and
    // remarks are still tried.
    for (const Pickup& p : table_.pickups)
        if (p.takenHere && (p.event.empty() || p.event == str) && lying(p.item)) takeItem(*mgr, p.item, element(p.picture));
    if (use(str)) return;
    // Only the first fitting remark is spoken; one without an event fits everything and hides
    // those after it.
    for (const Remark& r : table_.remarks)
        if (r.event.empty() || str == r.event) {
            mgr->showMessage(r.message);
            return;
        }
}

void Room::setHintMode() {
    // A button shows only when mgr is set, hints are on and the room offers that hint; otherwise
    // it is hidden.
    for (int i = 0; i < int(hintBtns.size()); ++i)
        if (View* btn = hintBtns[std::size_t(i)]) btn->setShown(mgr && mgr->hintsShown() && offersHint(i));
}

const HintRow* Room::hintAt(int index) const {
    // The first match wins, so a row for every index must come after the rows for single buttons.
    // Indices start at 0: hintBtn1 is index 0.
    for (const HintRow& row : table_.hints)
        if (row.index == index || row.index == HintRow::EVERY_INDEX) return &row;
    return nullptr;
}

void Room::pushHintBtn(int index) {
    const HintRow* row = hintAt(index);
    if (!row) return;
    // A row that is not free passes its key along with the text.
    if (row->free()) mgr->showHint(row->text);
    else mgr->showHintSp(row->text, row->key);
}

}  // namespace mz
