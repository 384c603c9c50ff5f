#pragma once
// "A_1_2": the telephone. Once the wall panel is open it rings; tapping it plays the
// landlady's call line by line in the call window.
#include <array>
#include <string>

#include "platform/Tween.h"
#include "rooms/RoomRootMgr.h"

namespace mz {

class RoomMgr_A_1_2 : public RoomRootMgr {
public:
    View* hintBtn1 = nullptr;
    View* hintBtn2 = nullptr;
    View* hintBtn3 = nullptr;
    View* hintBtn4 = nullptr;
    View* phoneImg = nullptr;
    View* phoneBtn = nullptr;
    View* phoneWindowObj = nullptr;
    View* pWindowImg = nullptr;
    View* pNameText = nullptr;
    View* pMessageText = nullptr;
    View* pNextBtn = nullptr;

    RoomMgr_A_1_2();
    void awake() override;
    void changeAction() override;
    void pushEvent(const std::string& str) override;
    void setHintMode() override;
    void pushHintBtn(int index);

    static constexpr int LINE_COUNT = 6;
    const std::string& line(int i) const { return messageArray[std::size_t(i)]; }
    const std::string& speaker(int i) const { return nameArray[std::size_t(i)]; }

protected:
    void bindRoom(Binder& b) override;

private:
    Task phoneAnime();
    Task messageAnime();
    Task endAnime();
    std::size_t lineIndex() const;

    SequenceRef phoneSeq;  // the blinking while it rings; empty until first built
    int status = 0;        // 0 idle, 1 ringing, 2 call over, 99 call in progress
    int pIndex = 0;
    std::array<std::string, LINE_COUNT> nameArray;
    std::array<std::string, LINE_COUNT> messageArray;
};

}  // namespace mz
