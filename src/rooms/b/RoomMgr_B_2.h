#pragma once
// "B_2": the futon laid out on the floor. A tap lies down or gets up again; lying down, the
// first 100-yen coin shows under the futon's edge until it is taken.
#include <string>

#include "rooms/Room.h"

namespace mz {

class RoomMgr_B_2 : public Room {
public:
    View* futonImg = nullptr;
    View* coinImg = nullptr;
    View* coinBtn = nullptr;

    void changeAction() override;
    void pushEvent(const std::string& str) override;

    bool lying() const { return status == 1; }

protected:
    void bindRoom(Binder& b) override;

private:
    void showCoin(bool shown);

    int status = 0;  // 0 standing, 1 lying
};

}  // namespace mz
