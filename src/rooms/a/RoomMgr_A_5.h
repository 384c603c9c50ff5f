#pragma once
// "A_5": the caption box on the TV screen, written all in hiragana. A comment only.
#include <string>
#include <vector>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_A_5 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* tvImg = nullptr;
    std::vector<std::string> tvSps;  // the hiragana caption, the channel

    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
