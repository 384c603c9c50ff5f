#pragma once
// The title scene's controller: the menu, new game or continue, the outside pages, the
// banner, the icon copy for sharing, and the story introduction before every new game.
#include <array>
#include <string>
#include <vector>

#include "platform/Controller.h"

namespace mz {

class SoundMgr;

class TitleMgr : public Controller {
public:
    // Menu, confirmation and the way out.
    View* layerInit = nullptr;
    View* layerConfirm = nullptr;
    View* layerStory = nullptr;
    View* fadeImg = nullptr;
    SoundMgr* soundMgr = nullptr;
    bool sceneFlg = false;
    int status = 0;
    int pIndex = 0;

    // The story layer.
    View* sBackImg = nullptr;
    View* sGaikanImg = nullptr;
    View* sGaikanImg1 = nullptr;
    View* sGaikanImg2 = nullptr;
    View* sRoomImg = nullptr;
    std::vector<std::string> sRoomSps;
    View* sPhoneImg = nullptr;
    View* sPhoneWindowImg = nullptr;
    View* sPhoneNameText = nullptr;
    View* sPhoneMessText = nullptr;
    static const std::array<const char*, 4> sPhoneNameArray;
    static const std::array<const char*, 4> sPhoneMessArray;
    View* sTextsObj = nullptr;
    std::vector<View*> sTexts;
    View* sTapBtn = nullptr;
    View* sNextBtn = nullptr;
    View* sRuleImg = nullptr;

    void bind(Binder& b) override;
    void start() override;
    void describe(nlohmann::json& state) const override;
    // Escape answers 「いいえ」 to the new-game question.
    bool command(const Command& c) override;

    void PushBtn(const std::string& str);
    void GoNext();
    void setAd();
    Task LoadPng();

    // The story introduction, one timed task per stretch between taps.
    Task initStoryAnime();
    Task initStoryAnime2();
    Task initStoryAnime3();
    Task showPhone();
    Task initStoryAnime4();

private:
    void startNewGame();
    void pushStoryNext();
    void initStory();
    int storedInit() const;
};

}  // namespace mz
