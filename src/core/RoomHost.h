#pragma once
// What a room may ask of the game it lives in, and nothing else: progress it reads and
// changes, the message line and the hints, the way to another view, the operation lock, the
// two scene moves and the sounds. The game scene's controller is the one host.
#include <string>

namespace mz {

class RoomHost {
public:
    static constexpr int UPDATE_NO = 0;
    static constexpr int UPDATE_GET = 1;
    static constexpr int UPDATE_USE = 2;
    static constexpr int UPDATE_GET_SILENT = 3;
    static constexpr int UPDATE_GET_SILENT_A = 4;
    static constexpr int UPDATE_USE_A = 5;

    // Progress: an item's state (0 not found, 1 held, 2 used) and a flag, 0 for unknown keys.
    virtual int itemState(const std::string& key) const = 0;
    virtual int flagValue(const std::string& key) const = 0;
    virtual bool updateValue(const std::string& key, int value) = 0;
    virtual void updateFlg(const std::string& key, int value) = 0;
    virtual bool isSelected(const std::string& need) const = 0;
    // A slot of the bar is free.
    virtual bool isHaving() const = 0;

    virtual void showMessage(const std::string& message) = 0;
    virtual bool hintsShown() const = 0;  // the hint mode is on
    virtual void showHint(const std::string& message) = 0;
    virtual void showHintSp(const std::string& message, const std::string& index) = 0;

    virtual void PushRoomBtn(const std::string& str) = 0;
    virtual void setSousaFlg(bool flg) = 0;
    virtual void futonFade() = 0;
    virtual void endAnimation() = 0;
    virtual void playSE(int id) = 0;
    virtual void stopSE(int id) = 0;

protected:
    ~RoomHost() = default;
};

}  // namespace mz
