#pragma once
// "A_2": the rose. The water from next door wilts it, and the neighbours get noisy.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_A_2 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* roseImg = nullptr;
    View* roseBtn = nullptr;
    std::vector<std::string> roseSps;  // fresh, wilted, pouring 1, pouring 2

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;

private:
    Task waterAnime();
    void showRose(std::size_t i);
};

}  // namespace mz
