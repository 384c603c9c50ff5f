#pragma once
// "G_1": the closet with two sliding doors. Opening one side shuts the other; the futon
// lies behind the left door until it is taken.
#include <string>

#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_G_1 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* leftBtn = nullptr;
    View* rightBtn = nullptr;
    View* leftImg = nullptr;
    View* rightImg = nullptr;
    View* futonImg = nullptr;

    void validate(SceneCheck& check) override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

protected:
    void bindRoom(Binder& b) override;
};

}  // namespace mz
