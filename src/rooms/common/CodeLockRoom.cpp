/*
 * Runs a code lock whose answer, start, flag, sound and way back come from the scene's data.
 * bindRoom reads and checks that row and fills the values the wheels work on; validate then checks
 * it against the rest of the scene. In play, pushEvent hands each tap to the WheelLock, whose
 * callback compares the reading with the answer and passes the result to lockTurned.
 */
#include "rooms/common/CodeLockRoom.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/Const.h"
#include "core/RoomHost.h"
#include "platform/Binder.h"
#include "platform/SceneJson.h"
#include "rooms/common/LockOpening.h"

namespace mz {

CodeLockRoom::CodeLockRoom() {
    // The lambda reads answer_ and opens_ when a wheel turns, not now: bindRoom fills them only
    // after construction.
    lock.onTurn = [this](const std::vector<int>& values) {
        lockTurned(*this, *mgr, btns, values == answer_, opens_);
    };
}

namespace {
// Fails on a missing key, a non-array, an empty list or an entry that is negative or no whole
// number. A bad entry keeps those before it: [3, -1, 4] returns false with out holding just 3.
bool readValues(const nlohmann::json& lock, const char* key, std::vector<int>& out) {
    auto it = lock.find(key);
    if (it == lock.end() || !it->is_array() || it->empty()) return false;
    out.clear();
    for (auto& v : *it) {
        int n = 0;
        if (!readWhole(v, n) || n < 0) return false;
        out.push_back(n);
    }
    return true;
}
}  // namespace

void CodeLockRoom::bindRoom(Binder& b) {
    const nlohmann::json* room = b.block("room");
    const nlohmann::json* lockRow = room && room->is_object() && room->contains("codeLock") ? &(*room)["codeLock"] : nullptr;
    const std::string at = "room.codeLock";
    if (!lockRow || !lockRow->is_object()) {
        b.error(at, "a code lock needs its answer, start, flag and back");
    } else {
        for (auto& [k, v] : lockRow->items())
            if (k != "answer" && k != "start" && k != "flag" && k != "sound" && k != "back") b.error(at + "." + k, "unknown key");
        if (!readValues(*lockRow, "answer", answer_)) b.error(at + ".answer", "must be a list of whole numbers from 0");
        // One start value per wheel; since the size is compared with answer_, an answer that
        // failed to read can raise this error as well.
        if (!readValues(*lockRow, "start", start_) || start_.size() != answer_.size())
            b.error(at + ".start", "must be one whole number from 0 per wheel of the answer");
        // Gives an empty string for a missing or non-string value, so the checks below report both
        // cases alike.
        auto text = [&](const char* key) {
            auto it = lockRow->find(key);
            return it != lockRow->end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        opens_.flag = text("flag");
        if (std::find(Const::flagList.begin(), Const::flagList.end(), opens_.flag) == Const::flagList.end())
            b.error(at + ".flag", "'" + opens_.flag + "' is no flag");
        opens_.room = text("back");
        if (opens_.room.empty()) b.error(at + ".back", "must name the view the lock belongs to");
        // The sound is optional: without the key opens_.sound keeps its -1 and the lock opens
        // without one.
        if (lockRow->contains("sound")) {
            opens_.sound = gameSoundId(text("sound"));
            if (opens_.sound < 0) b.error(at + ".sound", "'" + text("sound") + "' is no game sound");
        }
    }
    // Keeps one value after a failed read, because validate dereferences the largest element of
    // answer_ and the wheel count below is taken from its size.
    if (answer_.empty()) answer_.assign(1, 0);
    // Only the values are set here, nothing is redrawn, which is why validate insists that the
    // scene's pictures already show the start.
    inputArray = start_;
    b.field("btns", btns);
    b.field("inputImgs", inputImgs, Binder::Need::Image, int(answer_.size()));
    b.sprites("inputSps", inputSps);
}

void CodeLockRoom::validate(SceneCheck& check) {
    Room::validate(check);
    // The view the lock leads back to must be a room of the scene.
    bool known = false;
    for (auto& c : check.scene.controllers())
        if (auto* r = dynamic_cast<RoomRootMgr*>(c.get())) known |= r->roomStr == opens_.room;
    if (!known) check.error(view(), "room.codeLock.back", "'" + opens_.room + "' is no room of the scene");
    // Every value the answer needs must have a picture, and the scene's wheels must show
    // the values the lock starts from.
    int top = *std::max_element(answer_.begin(), answer_.end());
    // For answer 3, 7, 4 and start 0, 0, 0 the top is 7, so inputSps needs at least eight
    // pictures, for values 0 to 7.
    for (int s : start_) top = std::max(top, s);
    if (int(inputSps.size()) <= top)
        check.error(view(), "inputSps", "needs more than " + std::to_string(top) + " values (the lock uses " +
                                            std::to_string(top) + ")");
    for (std::size_t k = 0; k < inputImgs.size() && k < start_.size(); ++k) {
        std::size_t v = std::size_t(start_[k]);
        // A start value without a picture is skipped here, as the check above has already reported
        // it.
        if (inputImgs[k] && v < inputSps.size() && inputImgs[k]->sprite() != inputSps[v])
            check.error(inputImgs[k], "image.sprite", "a wheel must start showing '" + inputSps[v] + "'");
    }
}

void CodeLockRoom::pushEvent(const std::string& str) { lock.turn(str); }

}  // namespace mz
