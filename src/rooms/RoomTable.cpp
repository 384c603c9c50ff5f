/*
 * Turns the "room" block of a scene file into a RoomTable and checks it on the way. readRoomTable
 * walks the block list by list; eachRow wraps each row in a RowReader, and a read function pulls
 * the keys out through it and appends the row. Problems go to the error callback under a dotted
 * field name and reading carries on, so one pass can tell several mistakes, and a row with a bad
 * value may still land in the table. Afterwards fields() and sprites() list the names the rows use
 * under the same dotted paths.
 */
#include "rooms/RoomTable.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "data/StoredLists.h"
#include "platform/FileText.h"
#include "platform/SceneJson.h"
#include "services/SoundMgr.h"

namespace mz {

using nlohmann::json;

namespace {

template <class List>
bool listed(const List& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Reads one row's keys, telling each bad one with its full field name.
class RowReader {
public:
    // Keeps references to the row and the callback, so both must outlive the reader. "comment"
    // counts as used from the start, which lets any row carry one.
    RowReader(const json& row, std::string at, const RowError& error) : row_(row), at_(std::move(at)), error_(error) {
        if (!row.is_object()) fail("", "must be an object");
        used_.insert("comment");
    }
    // The unknown-key check waits for the destructor because used_ is complete only once the read
    // function has asked for all its keys. The callback therefore runs inside a destructor and
    // must not throw.
    ~RowReader() {
        if (!row_.is_object()) return;
        for (auto& [k, v] : row_.items())
            if (!used_.count(k)) fail(k, "unknown key");
    }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    void fail(const std::string& key, const std::string& message) const {
        error_(key.empty() ? at_ : at_ + "." + key, message);
    }
    // Asking for a key is what makes it known, so it is noted even when absent. A row that is not
    // an object yields nullptr without a second message, as the constructor has already told it.
    const json* get(const char* key, bool required) {
        used_.insert(key);
        if (!row_.is_object()) return nullptr;
        auto it = row_.find(key);
        if (it == row_.end()) {
            if (required) fail(key, "missing");
            return nullptr;
        }
        return &*it;
    }
    // An empty text in the file is refused like a wrong type, so "" coming back means the key was
    // absent or bad, and callers can test optional keys with empty().
    std::string text(const char* key, bool required = false) {
        const json* j = get(key, required);
        if (!j) return "";
        if (!j->is_string() || j->get<std::string>().empty()) {
            fail(key, "must be a text");
            return "";
        }
        return j->get<std::string>();
    }
    // An unknown name is told but still returned; the error is the only sign of it.
    std::string item(const char* key, bool required = false) {
        std::string k = text(key, required);
        if (!k.empty() && !listed(Const::itemList, k)) fail(key, "'" + k + "' is no item");
        return k;
    }
    std::string sound(const char* key) {
        std::string k = text(key);
        if (!k.empty() && gameSoundId(k) < 0) fail(key, "'" + k + "' is no game sound");
        return k;
    }
    bool flag(const char* key, bool fallback) {
        const json* j = get(key, false);
        if (!j) return fallback;
        if (!j->is_boolean()) fail(key, "must be true or false");
        return j->is_boolean() ? j->get<bool>() : fallback;
    }
    // Entries that are not texts are told by position, such as "show.1", and left out, while the
    // others are kept in order.
    std::vector<std::string> texts(const char* key) {
        std::vector<std::string> out;
        const json* j = get(key, false);
        if (!j) return out;
        if (!j->is_array()) {
            fail(key, "must be a list of texts");
            return out;
        }
        for (std::size_t i = 0; i < j->size(); ++i) {
            if ((*j)[i].is_string()) out.push_back((*j)[i].get<std::string>());
            else fail(std::string(key) + "." + std::to_string(i), "must be a text");
        }
        return out;
    }
    // [x, y, w, h] inside the 640 x 800 view, with a size.
    bool box(const char* key, float out[4]) {
        const json* j = get(key, true);
        if (!j) return false;
        // Once ok turns false, neither the loop nor the range test reads further, so out is never
        // compared half filled. [600, 780, 40, 20] passes, since 640 and 800 may touch the edge;
        // [600, 0, 60, 20] fails at 660. On false the contents of out are not to be used.
        bool ok = j->is_array() && j->size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i) {
            ok = (*j)[i].is_number();
            if (ok) out[i] = (*j)[i].get<float>();
        }
        ok = ok && out[2] > 0 && out[3] > 0 && out[0] >= 0 && out[1] >= 0 && out[0] + out[2] <= 640 &&
             out[1] + out[3] <= 800;
        if (!ok) fail(key, "must be [x, y, width, height] inside the 640 x 800 view");
        return ok;
    }
    Conditions conditions(const char* key) { return conditionsOf(get(key, false), key); }
    // Takes the value itself so that readLook can hand over a "shown" it has already fetched. An
    // absent key gives an empty list.
    Conditions conditionsOf(const json* j, const std::string& key) {
        Conditions out;
        if (!j) return out;
        if (!j->is_array()) {
            fail(key, "must be a list of conditions such as \"ITEM_KEY == 2\"");
            return out;
        }
        for (std::size_t i = 0; i < j->size(); ++i) {
            Condition c;
            // This wording stands for entries that are not texts; readCondition replaces it with a
            // closer reason when it refuses one.
            std::string why = "must be a condition such as \"ITEM_KEY == 2\"";
            if ((*j)[i].is_string() && readCondition((*j)[i].get<std::string>(), c, why)) out.push_back(c);
            else fail(key + "." + std::to_string(i), why);
        }
        return out;
    }

private:
    const json& row_;
    std::string at_;
    const RowError& error_;
    std::set<std::string> used_;
};

// Calls `read` for each row of the list `name` in the block.
template <class Fn>
void eachRow(const json& block, const char* name, const RowError& error, Fn read) {
    auto it = block.find(name);
    if (it == block.end()) return;
    std::string at = std::string("room.") + name;
    if (!it->is_array()) {
        error(at, "must be a list of rows");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        // A fresh reader for each row, gone at the end of the iteration, so its unknown keys are
        // told before the next row starts. The second door reports under "room.doors.1".
        RowReader r((*it)[i], at + "." + std::to_string(i), error);
        read(r);
    }
}

void readHint(RowReader& r, RoomTable& t) {
    HintRow row;
    if (const json* j = r.get("index", false)) {
        // Without the key, index stays EVERY_INDEX. That marker is negative, so refusing negative
        // numbers also keeps a file from writing it by hand.
        if (!readWhole(*j, row.index) || row.index < 0) r.fail("index", "must be a whole number from 0");
    }
    row.text = r.text("text", true);
    row.key = r.text("key");
    if (!row.key.empty() && !listed(Const::hintList, row.key)) r.fail("key", "'" + row.key + "' is no hint key");
    t.hints.push_back(row);
}

void readLook(RowReader& r, RoomTable& t) {
    Look row;
    row.field = r.text("field", true);
    if (const json* j = r.get("shown", false)) {
        // "shown" has two forms: true or false sets the state outright, subject to "when", while a
        // list such as ["ITEM_WATER == 2"] decides it by itself. Anything else lands in
        // conditionsOf, which tells the error.
        if (j->is_boolean()) {
            row.setsShown = true;
            row.shown = j->get<bool>();
        } else {
            row.shownByCondition = true;
            row.shownWhen = r.conditionsOf(j, "shown");
        }
    }
    row.sprite = r.text("sprite");
    row.when = r.conditions("when");
    if (!row.setsShown && !row.shownByCondition && row.sprite.empty()) r.fail("", "sets nothing: give shown or sprite");
    if (row.shownByCondition && !row.when.empty()) r.fail("when", "a shown that is a condition takes no when");
    t.looks.push_back(row);
}

void readDoor(RowReader& r, RoomTable& t) {
    DoorRow row;
    row.event = r.text("event", true);
    row.closed = r.text("closed", true);
    row.open = r.text("open");
    row.picture = r.text("picture");
    row.sprite = r.text("sprite");
    row.shutSprite = r.text("shutSprite");
    row.way = r.text("way");
    row.reveals = r.text("reveals");
    row.group = r.text("group");
    row.unlock = r.conditions("unlock");
    // The two sides are equal when both names are given or both are missing, so exactly one must
    // be present.
    if (row.open.empty() == row.picture.empty()) r.fail("open", "give either open or picture");
    if (!row.picture.empty() && (row.sprite.empty() || row.shutSprite.empty()))
        r.fail("picture", "a door picture needs its sprite and shutSprite");
    t.doors.push_back(row);
}

void readUse(RowReader& r, RoomTable& t) {
    UseRow row;
    // No key is required here: an absent event, item or condition list leaves that part of the row
    // empty, and flagValue stays 1.
    row.event = r.text("event");
    row.item = r.item("item");
    row.when = r.conditions("when");
    row.flag = r.text("flag");
    if (!row.flag.empty() && !listed(Const::flagList, row.flag)) r.fail("flag", "'" + row.flag + "' is no flag");
    if (const json* j = r.get("flagValue", false)) {
        if (!readWhole(*j, row.flagValue)) r.fail("flagValue", "must be a whole number");
    }
    row.show = r.texts("show");
    row.hide = r.texts("hide");
    if (const json* j = r.get("sprites", false)) {
        if (!j->is_object()) r.fail("sprites", "must map fields to sprites");
        else
            for (auto& [field, sprite] : j->items()) {
                if (sprite.is_string()) row.sprites.emplace_back(field, sprite.get<std::string>());
                else r.fail("sprites." + field, "must be a sprite name");
            }
    }
    row.sound = r.sound("sound");
    row.message = r.text("message");
    row.then = r.text("then");
    if (!row.then.empty() && row.then != "futonFade" && row.then != "endAnimation")
        r.fail("then", "'" + row.then + "' is not futonFade or endAnimation");
    t.uses.push_back(row);
}

}  // namespace

// "ITEM_WATER != 2" gives key ITEM_WATER, equal false and value 2. The value is written before the
// key is checked, so out may be partly changed on false and counts only when the result is true.
bool readCondition(const std::string& text, Condition& out, std::string& why) {
    std::string_view words[3];
    if (splitWords(text, words, 3) != 3 || (words[1] != "==" && words[1] != "!=")) {
        why = "'" + text + "' must read KEY == N or KEY != N";
        return false;
    }
    const std::string key(words[0]);
    const std::string number(words[2]);
    if (!parseDecimal(number, out.value)) {
        why = "'" + number + "' is not a whole number";
        return false;
    }
    // Flags are looked up first, so a name found in both lists would be read as a flag.
    out.flag = listed(Const::flagList, key);
    if (!out.flag && !listed(Const::itemList, key)) {
        why = "'" + key + "' is no item or flag";
        return false;
    }
    out.key = key;
    out.equal = words[1] == "==";
    return true;
}

int gameSoundId(const std::string& name) { return SoundMgr::gameSoundId(name); }

int RoomTable::hintButtons() const {
    int n = 1;
    // The highest index sets the count, gaps included: indexes 0 and 2 give 3 buttons. With no
    // rows, or only rows that answer every index, it stays at 1.
    for (const HintRow& row : hints)
        if (row.index != HintRow::EVERY_INDEX) n = std::max(n, row.index + 1);
    return n;
}

// Optional names left empty are skipped. A door's group is not listed, as it names a set of sides
// and not an element.
std::vector<std::pair<std::string, std::string>> RoomTable::fields() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&out](const std::string& f, const std::string& where) {
        if (!f.empty()) out.emplace_back(f, where);
    };
    auto at = [](const char* list, std::size_t i, const std::string& key) {
        return std::string("room.") + list + "." + std::to_string(i) + "." + key;
    };
    for (std::size_t i = 0; i < pickups.size(); ++i) {
        add(pickups[i].picture, at("pickups", i, "picture"));
        add(pickups[i].inside, at("pickups", i, "inside"));
    }
    for (std::size_t i = 0; i < looks.size(); ++i) add(looks[i].field, at("looks", i, "field"));
    for (std::size_t i = 0; i < doors.size(); ++i) {
        const DoorRow& d = doors[i];
        add(d.closed, at("doors", i, "closed"));
        add(d.open, at("doors", i, "open"));
        add(d.picture, at("doors", i, "picture"));
        add(d.way, at("doors", i, "way"));
        add(d.reveals, at("doors", i, "reveals"));
    }
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const UseRow& u = uses[i];
        for (std::size_t j = 0; j < u.show.size(); ++j) add(u.show[j], at("uses", i, "show." + std::to_string(j)));
        for (std::size_t j = 0; j < u.hide.size(); ++j) add(u.hide[j], at("uses", i, "hide." + std::to_string(j)));
        for (const auto& [f, sprite] : u.sprites) add(f, at("uses", i, "sprites." + f));
    }
    return out;
}

// For a use row the path ends in the element the sprite goes to, as in "room.uses.0.sprites.name".
std::vector<std::pair<std::string, std::string>> RoomTable::sprites() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto at = [](const char* list, std::size_t i, const std::string& key) {
        return std::string("room.") + list + "." + std::to_string(i) + "." + key;
    };
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (!looks[i].sprite.empty()) out.emplace_back(looks[i].sprite, at("looks", i, "sprite"));
    for (std::size_t i = 0; i < doors.size(); ++i) {
        if (!doors[i].sprite.empty()) out.emplace_back(doors[i].sprite, at("doors", i, "sprite"));
        if (!doors[i].shutSprite.empty()) out.emplace_back(doors[i].shutSprite, at("doors", i, "shutSprite"));
    }
    for (std::size_t i = 0; i < uses.size(); ++i)
        for (const auto& [f, sprite] : uses[i].sprites) out.emplace_back(sprite, at("uses", i, "sprites." + f));
    return out;
}

RoomTable readRoomTable(const json& block, const RowError& error) {
    RoomTable t;
    if (!block.is_object()) {
        error("room", "must be an object of row lists");
        return t;
    }
    // A new list must be added here as well as read below, or its key is told as unknown.
    // "codeLock" is accepted but not read by this function.
    static const std::set<std::string> kLists{"hints", "remarks", "pickups", "looks", "doors", "uses", "codeLock", "drawn", "comment"};
    for (auto& [k, v] : block.items())
        if (!kLists.count(k)) error("room." + k, "unknown key");
    eachRow(block, "hints", error, [&](RowReader& r) { readHint(r, t); });
    eachRow(block, "remarks", error, [&](RowReader& r) { t.remarks.push_back({r.text("event"), r.text("message", true)}); });
    eachRow(block, "pickups", error, [&](RowReader& r) {
        Pickup p;
        p.picture = r.text("picture", true);
        p.item = r.item("item", true);
        p.event = r.text("event");
        p.takenHere = r.flag("takenHere", true);
        p.inside = r.text("inside");
        t.pickups.push_back(p);
    });
    eachRow(block, "looks", error, [&](RowReader& r) { readLook(r, t); });
    eachRow(block, "doors", error, [&](RowReader& r) { readDoor(r, t); });
    eachRow(block, "uses", error, [&](RowReader& r) { readUse(r, t); });
    eachRow(block, "drawn", error, [&](RowReader& r) {
        DrawnThing d;
        d.thing = r.text("thing", true);
        float b[4];
        // Unlike the other lists, a drawn row is kept only if its box is good, since b holds no
        // usable numbers otherwise.
        if (r.box("box", b)) {
            d.x = b[0], d.y = b[1], d.w = b[2], d.h = b[3];
            t.drawn.push_back(d);
        }
    });
    return t;
}

}  // namespace mz
