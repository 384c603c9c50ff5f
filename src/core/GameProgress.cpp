// Progress: start-up from the stored lists, and the update operations the rooms call.
#include "data/Const.h"
#include "core/GameMgr.h"
#include "data/StoredLists.h"
#include "platform/Prefs.h"
#include "core/RoomRootMgr.h"
#include "services/SoundMgr.h"

namespace mz {

// The order of the steps matters. The item tables are filled before the bar, whose pictures are
// looked up through itemNumDic. The flags are filled before loadReading, which reaches tickReading
// and its check of the caption cues. The rooms are registered and hidden before showNextRoom,
// which runs last, once roomIndex is set.
void GameMgr::initSetUp() {
    auto list = [this](const char* key) -> std::optional<std::string> {
        auto v = prefs().get(key);
        if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
        return std::nullopt;  // absent, or stored with the other type
    };
    // A kill or a damaged file may leave the bar and the items disagreeing; they are made to
    // agree here, and the next save stores both.
    StoredProgress stored = readStoredProgress(list(Const::KEY_ITEM), list(Const::KEY_HAVING),
                                               list(Const::KEY_FLG), list(Const::KEY_HINT));
    const auto& items = stored.items;
    const auto& having = stored.having;
    const auto& flags = stored.flags;
    const auto& hints = stored.hints;

    hintMode = prefs().getInt(Const::HINT_MODE, 1);
    sceneStatus = prefs().getInt(Const::SCENE_STATUS, 0);

    itemDic.clear();
    itemNumDic.clear();
    for (std::size_t i = 0; i < Const::itemList.size(); ++i) {
        // Position ties the lists together: ITEM_100YEN is entry 3 of itemList, so items[3] is its
        // state and itemImageList[3] its picture.
        itemDic[Const::itemList[i]] = items[i];
        itemNumDic[Const::itemList[i]] = int(i);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        havingArray[i] = having[i];
        if (having[i].empty()) havingImageList[i]->setShown(false);
        else havingImageList[i]->setSprite(itemImageList[std::size_t(itemNumDic[having[i]])]);
    }
    flgDic.clear();
    for (std::size_t i = 0; i < Const::flagList.size(); ++i) flgDic[Const::flagList[i]] = flags[i];
    hintDic.clear();
    for (std::size_t i = 0; i < Const::hintList.size(); ++i) hintDic[Const::hintList[i]] = hints[i];

    // With no sound manager the buttons show the sound as on.
    bool soundOff = soundMgr && soundMgr->soundKbn != 0;
    sSoundOffBtn->setShown(soundOff);
    sSoundOnBtn->setShown(!soundOff);
    sModeHBtn->setShown(hintMode != 0);
    sModeNBtn->setShown(hintMode == 0);
    loadReading();

    roomDictionary.clear();
    // Children whose controller is not a room are skipped and keep their place and visibility.
    for (auto& child : roomRootObj->children()) {
        auto* r = dynamic_cast<RoomRootMgr*>(child->controller);
        if (!r) continue;
        child->setLocalPosition({0, 0});
        roomDictionary[r->roomStr] = r;
        child->setShown(false);
    }
    activeRoomMgr = room(firstRoom_);
    if (activeRoomMgr && activeRoomMgr->isHint) activeRoomMgr->setHintMode();
    messageText->setColor({1, 1, 1, 0});

    selectedImg->setShown(false);
    // -1 stands for no selected slot.
    selItemIndex = -1;
    roomIndex = firstRoom_;
    showNextRoom();
}

// Looks up with find, so asking for an unknown key does not add it to the table.
int GameMgr::itemState(const std::string& key) const {
    auto it = itemDic.find(key);
    return it == itemDic.end() ? 0 : it->second;
}

int GameMgr::flagValue(const std::string& key) const {
    auto it = flgDic.find(key);
    return it == flgDic.end() ? 0 : it->second;
}

// True as soon as one slot is empty, not when something is held. updateValue depends on this
// before it searches for a slot.
bool GameMgr::isHaving() const {
    for (auto& s : havingArray)
        if (s.empty()) return true;
    return false;
}

// Changes the slot in memory and on screen only; storing the bar is left to the caller. An empty
// key clears the slot. The index must be 0 to 5.
void GameMgr::setSlot(int i, const std::string& key) {
    havingArray[i] = key;
    View* img = havingImageList[i];
    if (key.empty()) {
        img->setShown(false);
        return;
    }
    auto it = itemNumDic.find(key);
    if (it != itemNumDic.end()) img->setSprite(itemImageList[it->second]);
    img->setShown(true);
}

// Moves only the marker; the caller keeps selItemIndex in step.
void GameMgr::moveMarkerTo(int i) {
    selectedImg->setShown(true);
    selectedImg->setPosition(havingImageList[i]->position());
}

// Sets an item's state and keeps the bar in line with it: the three GET codes add the key to the
// bar, while 0 and the two USE codes remove it. Returns false only when a take meets a full bar,
// and that is checked first, so a refused take changes neither state nor bar.
bool GameMgr::updateValue(const std::string& key, int value) {
    bool taking = value == UPDATE_GET || value == UPDATE_GET_SILENT || value == UPDATE_GET_SILENT_A;
    if (taking && !isHaving()) {
        showMessage("これ以上持てないや。。。");
        return false;
    }
    // The play time, the items and the bar are stored as one write.
    Prefs::Batch batch(prefs());
    // Turns the operation code into the state to keep: 3 and 4 become 1 (held), 5 becomes 2
    // (used), and other codes are the state themselves.
    int state = value == UPDATE_USE_A ? 2 : (value == UPDATE_GET_SILENT || value == UPDATE_GET_SILENT_A) ? 1 : value;
    itemDic[key] = state;
    // The two _A codes change memory only. Their result reaches the store with a later write,
    // since each write joins the whole table and not just the changed entry.
    if (value != UPDATE_GET_SILENT_A && value != UPDATE_USE_A) {
        saveTime();
        std::vector<int> states;
        for (auto* k : Const::itemList) states.push_back(itemDic[k]);
        prefs().setString(Const::KEY_ITEM, joinList(states));
    }
    // A value outside the operation codes is kept as a plain state and leaves the bar alone.
    if (value < 0 || value > 5) {
        showLog();
        return true;
    }
    auto havingText = [this] { return joinList(std::vector<std::string>(havingArray.begin(), havingArray.end())); };
    if (taking) {
        if (value == UPDATE_GET) {
            rootFlg = false;
            playSE(SoundMgr::GAME_FIND);
        }
        // Takes the first free slot: with 0 and 2 filled, the item goes to 1. The loop has no
        // bound of its own and ends because isHaving was true above.
        int slot = 0;
        while (!havingArray[slot].empty()) ++slot;
        auto it = itemNumDic.find(key);
        std::string picture = it != itemNumDic.end() ? itemImageList[it->second] : std::string();
        if (value == UPDATE_GET) {
            itemDetailImg->setSprite(picture);
            itemDetailImg->setShown(true);
            itemDetailWindow->setShown(true);
        }
        // The new item becomes the selected one, so slot, index and marker change together.
        setSlot(slot, key);
        selItemIndex = slot;
        moveMarkerTo(slot);
        detailItem = key;
        if (value != UPDATE_GET_SILENT_A) prefs().setString(Const::KEY_HAVING, havingText());
        if (value == UPDATE_GET) showMessage(Const::findMessage(key));
    } else {
        // There is no early exit, so a key held in two slots leaves both.
        for (int i = 0; i < 6; ++i)
            if (havingArray[i] == key) setSlot(i, "");
        if (value != UPDATE_USE_A) prefs().setString(Const::KEY_HAVING, havingText());
        // The selection is dropped even if it was on another item.
        selItemIndex = -1;
        selectedImg->setShown(false);
    }
    showLog();
    return true;
}

// Stores the whole flag list in flagList order, in one batch with the play time. A key outside
// flagList changes in memory but is not part of the stored text.
void GameMgr::updateFlg(const std::string& key, int value) {
    Prefs::Batch batch(prefs());
    saveTime();
    flgDic[key] = value;
    std::vector<int> v;
    for (auto* k : Const::flagList) v.push_back(flgDic[k]);
    prefs().setString(Const::KEY_FLG, joinList(v));
    showLog();
}

// With isSave false the hint changes in memory only, though the play time is still saved; the next
// call with isSave true stores the whole table.
void GameMgr::updateHint(const std::string& key, int value, bool isSave) {
    Prefs::Batch batch(prefs());
    saveTime();
    hintDic[key] = value;
    std::string partner = Const::hintPartner(key);
    // For a paired key the given value is replaced: updateHint("HINT_A_2_A", 0, true) leaves both
    // HINT_A_2_A and HINT_A_2_B at 1.
    if (!partner.empty()) {
        hintDic[key] = 1;
        hintDic[partner] = 1;
    }
    if (isSave) {
        std::vector<int> v;
        for (auto* k : Const::hintList) v.push_back(hintDic[k]);
        prefs().setString(Const::KEY_HINT, joinList(v));
        showLog();
    }
}

}  // namespace mz
