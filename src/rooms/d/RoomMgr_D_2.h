#pragma once
// "D_2": the tea table. The teapot set, the teacup and the tea canister are put down on it;
// with all three there the tea is brewed, and its close-up shows the stalks standing in it.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_D_2 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* ochaBtn = nullptr;
    View* ochaUpBtn = nullptr;
    View* ochaImg = nullptr;
    std::vector<std::string> ochaSps;       // the tea-table pictures
    View* ochaUpImg = nullptr;
    std::vector<std::string> ochaAnimeSps;  // the brewing, frame by frame

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

    // What is on the table: the teapot set, the teacup, the canister.
    bool flgS = false;
    bool flgY = false;
    bool flgC = false;

protected:
    void bindRoom(Binder& b) override;

private:
    Task brewAnime();
    void showTable(int i);
    void showFrame(std::size_t i);
    bool allOnTable() const { return flgS && flgY && flgC; }
};

}  // namespace mz
