#pragma once
// "D_2": the tea table. The teapot set, the teacup and the tea canister are put down on it;
// with all three there the tea is brewed, and its close-up shows the stalks standing in it.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_D_2 : public Room {
public:
    View* ochaBtn = nullptr;
    View* ochaUpBtn = nullptr;
    View* ochaImg = nullptr;
    std::vector<std::string> ochaSps;       // the tea-table pictures
    View* ochaUpImg = nullptr;
    std::vector<std::string> ochaAnimeSps;  // the brewing, frame by frame

    void changeAction() override;
    void pushEvent(const std::string& str) override;

    // What is on the table: the teapot set, the teacup, the canister.
    bool flgS = false;
    bool flgY = false;
    bool flgC = false;

protected:
    void bindRoom(Binder& b) override;
    bool offersHint(int i) const override;

private:
    Task brewAnime();
    void showTable(int i);
    void showFrame(std::size_t i);
    bool allOnTable() const { return flgS && flgY && flgC; }
};

}  // namespace mz
