#pragma once
// "B_1_1": the decorative pot. A tap tilts it to and fro; with the saw selected it is cut
// open along its seam, and the remote control is inside.
#include <string>
#include <vector>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_B_1_1 : public Room {
public:
    static constexpr int SAW_STROKES = 20;
    static constexpr double SAW_STROKE_TIME = 0.1;

    View* tuboImg = nullptr;
    std::string tuboNormalSp;
    std::string tuboNanameSp;
    std::string tuboAfterSp;
    View* tuboBtn = nullptr;
    View* remoteImg = nullptr;
    View* sawImg = nullptr;
    std::vector<std::string> sawSps;  // pushed in, pulled back

    void changeAction() override;
    void pushEvent(const std::string& str) override;

protected:
    void bindRoom(Binder& b) override;

private:
    Task sawAnime();

    int index = 0;  // 0 upright, 1 tilted
};

}  // namespace mz
