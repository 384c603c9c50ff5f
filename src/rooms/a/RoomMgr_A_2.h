#pragma once
// "A_2": the rose. The water from next door wilts it, and the neighbours get noisy.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_A_2 : public Room {
public:
    View* roseImg = nullptr;
    View* roseBtn = nullptr;
    std::vector<std::string> roseSps;  // fresh, wilted, pouring 1, pouring 2

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;
    bool offersHint(int i) const override;

private:
    Task waterAnime();
    void showRose(std::size_t i);
};

}  // namespace mz
