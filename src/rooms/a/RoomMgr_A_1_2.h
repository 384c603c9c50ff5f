#pragma once
// "A_1_2": the telephone. Once the wall panel is open it rings; tapping it plays the
// landlady's call line by line in the call window.
#include <array>
#include <string>

#include "platform/Tween.h"
#include "rooms/Room.h"
#include "rooms/common/InputLock.h"

namespace mz {

class RoomMgr_A_1_2 : public Room {
public:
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

    static constexpr int LINE_COUNT = 6;
    const std::string& line(int i) const { return messageArray[std::size_t(i)]; }
    const std::string& speaker(int i) const { return nameArray[std::size_t(i)]; }
    // From the tap that answers until the call ends.
    bool answeringPhone() const override { return status == 99; }

protected:
    void bindRoom(Binder& b) override;
    bool offersHint(int i) const override;

private:
    Task phoneAnime();
    Task messageAnime();
    Task endAnime();
    std::size_t lineIndex() const;

    InputLock callLock;    // held from the first line to the end of the call
    SequenceRef phoneSeq;  // the blinking while it rings; empty until first built
    int status = 0;        // 0 idle, 1 ringing, 2 call over, 99 call in progress
    int pIndex = 0;
    std::array<std::string, LINE_COUNT> nameArray;
    std::array<std::string, LINE_COUNT> messageArray;
};

}  // namespace mz
