// Reading aids: larger text, messages that wait for a tap, the log of recent messages and
// the caption badges for what is only heard.
#include <nlohmann/json.hpp>

#include "core/GameMgr.h"
#include "core/RoomRootMgr.h"
#include "data/Const.h"
#include "platform/Binder.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "services/SoundMgr.h"

namespace mz {

namespace {

// A stored choice that is not one of the known values reads as the default.
int storedChoice(Prefs& prefs, const char* key) {
    int v = prefs.getInt(key, 0);
    return v == 0 || v == 1 ? v : 0;
}

void showPair(View* on, View* off, bool isOn) {
    on->setShown(isOn);
    off->setShown(!isOn);
}

std::string labelOf(const View* badge) {
    if (badge->text()) return badge->textString();
    for (auto& c : badge->children())
        if (c->text()) return c->textString();
    return "";
}

}  // namespace

void GameMgr::bindReading(Binder& b) {
    b.field("sTextStdOnBtn", sTextStdOnBtn);
    b.field("sTextStdBtn", sTextStdBtn, Binder::Need::Button);
    b.field("sTextLargeOnBtn", sTextLargeOnBtn);
    b.field("sTextLargeBtn", sTextLargeBtn, Binder::Need::Button);
    b.field("sKeepOnBtn", sKeepOnBtn, Binder::Need::Button);
    b.field("sKeepOffBtn", sKeepOffBtn, Binder::Need::Button);
    b.field("sCaptionOnBtn", sCaptionOnBtn, Binder::Need::Button);
    b.field("sCaptionOffBtn", sCaptionOffBtn, Binder::Need::Button);
    b.field("logWindow", logWindow);
    b.field("logTexts", logTexts, Binder::Need::Text, int(LOG_SIZE));
    b.field("logEmptyText", logEmptyText, Binder::Need::Text);
    b.field("captionPhone", captionPhone);
    b.field("captionTonari", captionTonari);
    b.handler("PushLogBtn", &GameMgr::PushLogBtn);
}

void GameMgr::loadReading() {
    setTextSize(storedChoice(prefs(), Const::TEXT_SIZE));
    setKeepMessage(storedChoice(prefs(), Const::KEEP_MESSAGE) == 1);
    setSoundCaption(storedChoice(prefs(), Const::SOUND_CAPTION) == 1);
    messageLog.clear();
    logWindow->setShown(false);
}

void GameMgr::setTextSize(int size) {
    textSize = size == TEXT_LARGE ? TEXT_LARGE : TEXT_STANDARD;
    engine().setLargeText(textSize == TEXT_LARGE);
    useLargeText(scene().root(), textSize == TEXT_LARGE);
    showPair(sTextStdOnBtn, sTextStdBtn, textSize == TEXT_STANDARD);
    showPair(sTextLargeOnBtn, sTextLargeBtn, textSize == TEXT_LARGE);
}

void GameMgr::setKeepMessage(bool on) {
    keepMessage = on;
    showPair(sKeepOnBtn, sKeepOffBtn, on);
    // A message on the line now waits, or starts its usual fade.
    if (messageText->color().a <= 0) return;
    tweens().kill(messageText, false);
    if (on) {
        messageText->setColor({1, 1, 1, 1});
        messageTap_ = engine().taps();
    } else {
        tweens().color(messageText, {1, 1, 1, 0}, 1.0f).delay(3.0f);
    }
}

void GameMgr::setSoundCaption(bool on) {
    soundCaption = on;
    showPair(sCaptionOnBtn, sCaptionOffBtn, on);
    tickReading();
}

void GameMgr::logMessage(const std::string& message) {
    // A message said again (the reminder on every entry) is one entry.
    if (message.empty() || (!messageLog.empty() && messageLog.front() == message)) return;
    messageLog.push_front(message);
    if (messageLog.size() > LOG_SIZE) messageLog.pop_back();
}

void GameMgr::showLogWindow(bool shown) {
    if (shown) {
        for (std::size_t i = 0; i < logTexts.size(); ++i) {
            bool has = i < messageLog.size();
            logTexts[i]->setShown(has);
            logTexts[i]->setText(has ? messageLog[i] : "");
        }
        logEmptyText->setShown(messageLog.empty());
    }
    logWindow->setShown(shown);
}

void GameMgr::PushLogBtn(int index) {
    switch (index) {
        case 0:
            playSE(SoundMgr::GAME_CLICK);
            showLogWindow(false);
            break;
        case 1:
            playSE(SoundMgr::GAME_CLICK);
            showLogWindow(true);
            break;
        default:
            break;
    }
}

// Once a frame: a waiting message leaves with the next tap; the badges follow the cues.
void GameMgr::tickReading() {
    if (keepMessage && engine().taps() != messageTap_ && messageText->color().a >= 1) {
        tweens().kill(messageText, false);
        tweens().color(messageText, {1, 1, 1, 0}, 1.0f);
        messageTap_ = engine().taps();
    }
    // The telephone rings from the opened panel until the call is answered; the neighbours
    // are loud from the wilted rose until the peephole.
    bool answering = activeRoomMgr && activeRoomMgr->answeringPhone();
    bool ringing = flgDic.count(Const::DATA_PHONE) && flgDic.at(Const::DATA_PHONE) == 1 && !answering;
    bool noisy = flgDic.count(Const::DATA_TONARI) && flgDic.at(Const::DATA_TONARI) == 1;
    captionPhone->setShown(soundCaption && ringing);
    captionTonari->setShown(soundCaption && noisy);
}

std::vector<std::string> GameMgr::captionTexts() const {
    std::vector<std::string> out;
    for (const View* badge : {captionPhone, captionTonari})
        if (badge->activeInHierarchy()) out.push_back(labelOf(badge));
    return out;
}

void GameMgr::describeReading(nlohmann::json& s) const {
    s["reading"] = {{"textSize", textSize == TEXT_LARGE ? "large" : "standard"},
                    {"keepMessage", keepMessage},
                    {"soundCaption", soundCaption}};
    s["log"] = messageLog;
    s["captions"] = captionTexts();
    s["windows"]["log"] = logWindow->activeInHierarchy();
}

}  // namespace mz
