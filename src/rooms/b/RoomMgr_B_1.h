#pragma once
// "B_1": the cabinet with four sliding doors. Each door has two buttons, one per half of its
// opening; the fourth door stays shut until the colour lock (B_1_3) is solved, and behind it
// lies the tea canister.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_B_1 : public Room {
public:
    static constexpr int DOOR_COUNT = 4;

    View* tuboImg = nullptr;
    View* remoteImg = nullptr;
    View* ochaSetImg = nullptr;
    View* holeImg = nullptr;
    View* ochaCanImg = nullptr;
    std::string tuboSp;
    std::string holeSp;
    View* rInputBtn = nullptr;
    std::vector<View*> doorImgs;
    std::vector<std::string> doorCloseSps;
    std::vector<std::string> doorLeftOpenSps;   // slid by its first button
    std::vector<std::string> doorRightOpenSps;  // slid by its second button
    std::vector<View*> doorBtns;                // 2k and 2k+1 belong to door k

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    void pushDoorBtn(int i);
    void showDoor(int k, const std::vector<std::string>& sps);
};

}  // namespace mz
