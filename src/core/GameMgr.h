#pragma once
// The game scene's controller: progress, navigation, inventory, message line, hints,
// screen fit, settings and the ways out of the scene.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/RoomHost.h"
#include "platform/Ads.h"
#include "platform/Controller.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "core/RoomHost.h"

namespace mz {

class RoomRootMgr;
class SoundMgr;
class TimeMgr;

class GameMgr : public Controller, public RoomHost {
public:
    static constexpr int TEXT_STANDARD = 0;
    static constexpr int TEXT_LARGE = 1;
    static constexpr std::size_t LOG_SIZE = 5;

    void bind(Binder& b) override;
    void validate(SceneCheck& check) override;
    void awake() override;
    void start() override;
    void tick(float dt) override;
    void describe(nlohmann::json& state) const override;
    // The arrows, the item slots and Escape, pressed as a tap would press their buttons.
    bool command(const Command& c) override;

    // Progress.
    bool updateValue(const std::string& key, int value) override;
    void updateFlg(const std::string& key, int value) override;
    void updateHint(const std::string& key, int value, bool isSave);
    bool isHaving() const override;
    int itemState(const std::string& key) const override;
    int flagValue(const std::string& key) const override;
    bool hintsShown() const override { return hintMode == 1; }

    // Navigation and the message line.
    void showNextRoom();
    void PushRootBtn(int index);
    void PushRoomBtn(const std::string& str) override;
    void showBackRoom();
    void showMessage(const std::string& message) override;

    // Inventory.
    void PushItemBtn(int index);
    bool isSelected(const std::string& need) const override;
    void PushItemDetail();

    // Hints and the rewarded video.
    void showHint(const std::string& message) override;
    void showHintSp(const std::string& message, const std::string& index) override;
    void showAd();
    void CreateAndLoadRewardedAd();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdFailedToShow();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    // Screen, settings and scene flow.
    void setDisplay();
    // The band over the game area on a tall screen (0 otherwise), in canvas units; the
    // settings button and the bulbs sit in it when it holds them (lifted by rowLift).
    float bandHeightNow() const { return bandHeight; }
    float frameRowLift() const { return rowLift; }
    void setSousaFlg(bool flg) override;
    bool getSousaFlg() const { return sousaFlg; }
    void PushSettingBtn(int index);
    void PushLogBtn(int index);
    void endAnimation() override;
    void futonFade() override;
    void playSE(int id) override;
    void stopSE(int id) override;

    // For tools and tests.
    const std::array<std::string, 6>& having() const { return havingArray; }
    int selectedSlot() const { return selItemIndex; }
    struct Arrows {
        View* left;
        View* right;
        View* back;
    };
    Arrows arrows() const { return {buttonL, buttonR, buttonB}; }
    std::string currentRoomKey() const;
    bool hasRoom(const std::string& key) const { return roomDictionary.count(key) > 0; }
    RoomRootMgr* room(const std::string& key) const;
    bool arrowsShown() const;
    float fittedHeight() const { return screenHeight; }
    const std::string& pendingHintText() const { return adMessage; }

private:
    // Tests look inside through GameProbe (tests/unit/GameProbe.h).
    friend struct GameProbe;


    // Scene data and progress, as the rooms read them.
    int partsCount = 0;
    RoomRootMgr* activeRoomMgr = nullptr;
    View* roomRootObj = nullptr;
    TimeMgr* timeMgr = nullptr;
    SoundMgr* soundMgr = nullptr;
    std::map<std::string, int> itemDic;
    std::map<std::string, int> flgDic;
    std::map<std::string, int> hintDic;
    std::array<std::string, 6> havingArray;
    std::map<std::string, int> itemNumDic;
    int hintMode = 1;
    std::vector<View*> havingImageList;
    std::vector<std::string> itemImageList;
    std::string roomIndex;
    int selItemIndex = -1;
    std::string detailItem;
    int detailIndex = 0;
    bool messageFlg = false;
    bool rootFlg = true;
    View* messageText = nullptr;
    View* selectedImg = nullptr;
    View* itemDetailWindow = nullptr;
    View* itemDetailImg = nullptr;
    View* settingWindow = nullptr;
    View* fadeImg = nullptr;
    View* arrowObj = nullptr;
    View* buttonL = nullptr;
    View* buttonR = nullptr;
    View* buttonB = nullptr;
    View* sSoundOnBtn = nullptr;
    View* sSoundOffBtn = nullptr;
    View* sModeNBtn = nullptr;
    View* sModeHBtn = nullptr;
    View* movieWindow = nullptr;
    View* movieBtnObj = nullptr;
    View* movieWaitObj = nullptr;
    View* hintWindow = nullptr;
    View* futonFadeImg = nullptr;
    View* hintText = nullptr;
    bool endFlg = false;
    int sceneStatus = 0;
    View* mainObj = nullptr;
    View* rtFadeImg = nullptr;  // the rectangle of fadeImg
    View* settingBtn = nullptr;
    float bandHeight = 0, rowLift = 0;
    std::vector<std::pair<View*, RectTransform>> bandHomes_;  // the covers as the scene data has them
    std::optional<RectTransform> settingHome_;
    std::string canSp;
    // Which side of the item the detail window shows: 0 the normal picture, 1 canSp.
    int itemDetailKbn = 0;
    // The hint to unlock once the offered video has been watched.
    std::string hintIndex;

    // Reading aids: text size, messages that wait, the message log and the sound captions.
    int textSize = TEXT_STANDARD;
    bool keepMessage = false;
    bool soundCaption = false;
    std::deque<std::string> messageLog;  // newest first
    View* sTextStdOnBtn = nullptr;
    View* sTextStdBtn = nullptr;
    View* sTextLargeOnBtn = nullptr;
    View* sTextLargeBtn = nullptr;
    View* sKeepOnBtn = nullptr;
    View* sKeepOffBtn = nullptr;
    View* sCaptionOnBtn = nullptr;
    View* sCaptionOffBtn = nullptr;
    View* logWindow = nullptr;
    std::vector<View*> logTexts;
    View* logEmptyText = nullptr;
    View* captionPhone = nullptr;
    View* captionTonari = nullptr;

    // Controller lifecycle.

    void initSetUp();
    void stopMessage();
    void saveTime();
    void fitBand(float band);
    // What covers the band while it is up: the windows' backdrops, the futon's blackout.
    std::vector<View*> bandCovers() const;
    void writeItems(int value);
    void showLog() const {}
    Task _waitConnectReward();
    Task changeScene(std::string name, std::string itemName);
    void setSlot(int i, const std::string& key);
    void moveMarkerTo(int i);
    void bindReading(Binder& b);
    void loadReading();
    void setTextSize(int size);
    void setKeepMessage(bool on);
    void setSoundCaption(bool on);
    void logMessage(const std::string& message);
    void showLogWindow(bool shown);
    void tickReading();
    void describeReading(nlohmann::json& s) const;
    std::vector<std::string> captionTexts() const;

    std::map<std::string, RoomRootMgr*> roomDictionary;
    bool sousaFlg = true;
    std::unique_ptr<RewardedAd> rewardedAd;
    bool rewardFlg = false;
    float screenWidth = 640, screenHeight = 1136;
    std::string adMessage;
    std::string firstRoom_;
    std::uint64_t messageTap_ = 0;  // the tap count when the waiting message was shown
};

}  // namespace mz
