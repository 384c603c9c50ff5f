#pragma once
// "A": the guest room's TV wall. Shows the TV and the rose as the progress has them.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_A : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* tvImg = nullptr;
    View* baraImg = nullptr;
    std::string tvSp;
    std::string baraFallSp;

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
