#pragma once
// The ending scene's controller: the clear time, the walk out into the morning, the meeting
// with the guests of the next room, and the closing buttons (share, review, ad, title).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Controller.h"
#include "platform/Geometry.h"

namespace mz {

class SoundMgr;

class EndingMgr : public Controller {
public:
    SoundMgr* soundMgr = nullptr;
    View* tweetBtnText = nullptr;
    std::string clearTimeStr;

    // First part: three lines, the door that slides away, the light, the photo.
    View* fBgImg = nullptr;
    std::vector<View*> fTexts;
    View* fWhiteImg = nullptr;
    View* rtFBlackImg = nullptr;  // the black panel's rect (element "fBlackImg")
    View* fPhotoImg = nullptr;

    // Second part: the dialogue.
    View* sCenterText = nullptr;
    View* sFemaleText = nullptr;
    View* sMaleText = nullptr;
    View* sMyText = nullptr;
    View* sFemaleImg = nullptr;
    View* sMaleImg = nullptr;

    View* animeBtn = nullptr;
    View* snsWindowObj = nullptr;
    View* snsWindowCloseBtn = nullptr;
    View* snsWindowImg = nullptr;
    View* snsTimeText = nullptr;
    View* LastLayer = nullptr;

    // Grouping of the scene; nothing switches these.
    View* firstAnimeLayer = nullptr;
    View* secondAnimeLayer = nullptr;
    View* endingLayer = nullptr;

    Color clWa{1, 1, 1, 0}, clBa{0, 0, 0, 0};
    Color clF{0.76f, 0.09f, 0.36f, 1}, clFa{0.76f, 0.09f, 0.36f, 0};
    Color clM{0.12f, 0.35f, 0.66f, 1}, clMa{0.12f, 0.35f, 0.66f, 0};

    int status = 0;
    static const std::array<const char*, 12> endingMess;

    // The interstitial the ending keeps loaded.
    std::unique_ptr<InterstitialAd> interstitial;
    bool is_close_interstitial = false;

    void bind(Binder& b) override;
    void start() override;
    void describe(nlohmann::json& state) const override;
    // Escape closes the share window.
    bool command(const Command& c) override;

    void pushBtn(const std::string& str);
    void RequestInterstitial();
    void HandleAdClosed();
    Task Share();

    Task initAnime();
    Task initAnime2();
    Task initAnime3();

    // "1時間2分5秒" for 3725; zero parts are left out, 0 gives "".
    static std::string clearTimeText(int seconds);
    static std::string shareText(const std::string& clearTime);

private:
    void openShareWindow();
};

}  // namespace mz
