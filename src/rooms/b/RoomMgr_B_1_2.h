#pragma once
// "B_1_2": the teapot set and the wall panel with two holes. The refrigerator handle fits
// the holes; pulling it takes the panel off the wall, opens a hole into the next room and
// sets the telephone ringing.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_B_1_2 : public Room {
public:
    static constexpr int STATUS_PLAIN = 0;
    static constexpr int STATUS_HANDLE = 1;
    static constexpr int STATUS_OPEN = 2;
    static constexpr int STATUS_OPENING = 99;

    View* ochaSetImg = nullptr;
    View* holeImg = nullptr;
    std::string holeSp;
    std::vector<std::string> holeAnimeSps;  // pulled, tipped out of the wall, carried off

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    std::string eventWay(const std::string& str) const override;

    int panelStatus() const { return status; }

protected:
    void bindRoom(Binder& b) override;

private:
    Task holeAnime();
    void showAnime(std::size_t i);

    int status = STATUS_PLAIN;
};

}  // namespace mz
