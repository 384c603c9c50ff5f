#include "backends/ads/HouseAds.h"

#include <cmath>
#include <vector>

#include "platform/Engine.h"

namespace mz {

// The part of an ad that update() drives without knowing its kind. The timer restarts on load()
// and show(), and only Loading and Showing read it. The events with empty bodies are those an
// interstitial does not report.
struct HouseAds::Item {
    enum class State { Idle, Loading, Loaded, Showing, Closable, Closing } state = State::Idle;
    double timer = 0;
    bool failedShow = false;  // a show that could not happen, reported on the next update
    virtual ~Item() = default;
    virtual bool rewarded() const = 0;
    virtual void loadedEvent() = 0;
    virtual void failedToShowEvent() {}
    virtual void rewardEvent() {}
    virtual void closedEvent() = 0;
};

namespace {

template <class Base>
class HouseAd : public Base, public HouseAds::Item {
public:
    explicit HouseAd(HouseAds& ads) : ads_(ads) { ads_.items.insert(this); }
    // The derived ad is already gone here, so forget() must not call its virtual events.
    ~HouseAd() override { ads_.forget(this); }
    void load() override {
        // Only an idle ad starts loading; a repeated call neither restarts the delay nor discards
        // a loaded ad.
        if (state == State::Loading || state == State::Loaded || state == State::Showing ||
            state == State::Closable || state == State::Closing)
            return;
        state = State::Loading;
        timer = 0;
    }
    bool isLoaded() const override { return state == State::Loaded; }
    void show() override {
        // The state is kept, so a loaded ad refused because another one covers the screen can be
        // shown later. The failure event waits for update() and does not fire inside the caller's
        // show().
        if (state != State::Loaded || ads_.covering()) {
            failedShow = true;
            return;
        }
        state = State::Showing;
        timer = 0;
        if (rewarded()) ++ads_.videosShown;
        else ++ads_.interstitialsShown;
        ads_.beginShowing(this);
    }

protected:
    HouseAds& ads_;
};

class HouseRewarded : public HouseAd<RewardedAd> {
public:
    using HouseAd::HouseAd;
    bool rewarded() const override { return true; }
    // Calls a copy of the handler, because the handler may replace itself or destroy this ad while
    // it runs.
    void loadedEvent() override { if (auto f = onLoaded) f(); }
    void failedToShowEvent() override { if (auto f = onFailedToShow) f(); }
    void rewardEvent() override { if (auto f = onEarnedReward) f(); }
    void closedEvent() override { if (auto f = onClosed) f(); }
};

class HouseInterstitial : public HouseAd<InterstitialAd> {
public:
    using HouseAd::HouseAd;
    bool rewarded() const override { return false; }
    void loadedEvent() override { if (auto f = onLoaded) f(); }
    void closedEvent() override { if (auto f = onClosed) f(); }
};

}  // namespace

std::unique_ptr<RewardedAd> HouseAds::createRewarded(const std::string& unit) {
    (void)unit;
    return std::make_unique<HouseRewarded>(*this);
}

std::unique_ptr<InterstitialAd> HouseAds::createInterstitial(const std::string& unit) {
    (void)unit;
    return std::make_unique<HouseInterstitial>(*this);
}

void HouseAds::beginShowing(Item* it) {
    showing_ = it;
    // -1 means no countdown digit yet; look() then works it out from the timer.
    shownDigit_ = -1;
    changed();
}

void HouseAds::forget(Item* it) {
    items.erase(it);
    if (showing_ == it) {
        showing_ = nullptr;
        changed();
    }
}

// Without an engine the serial is constantly 0, so a banner stays until it is hidden.
std::uint64_t HouseAds::sceneSerial() const { return engine_ ? engine_->sceneSerial() : 0; }

void HouseAds::showBanner(const std::string& unit) {
    (void)unit;
    bannerRequested = true;
    bannerShown_ = true;
    // Once the engine reports another serial, look() stops showing the banner, although
    // bannerShown_ stays true.
    bannerScene_ = sceneSerial();
    changed();
}

void HouseAds::hideBanner() {
    if (bannerShown_) changed();
    bannerShown_ = false;
}

void HouseAds::tap() {
    // Taps before the lock has run out are ignored. The ad really closes in the next update().
    if (showing_ && showing_->state == Item::State::Closable) showing_->state = Item::State::Closing;
}

void HouseAds::update(double dt) {
    using S = Item::State;
    // Handlers may create or destroy ads, which would invalidate an iterator over the set, so the
    // loop walks a copy and checks that each ad is still registered.
    std::vector<Item*> snapshot(items.begin(), items.end());
    for (Item* it : snapshot) {
        if (!items.count(it)) continue;  // destroyed by an earlier event
        it->timer += dt;
        if (it->failedShow) {
            // Cleared first, so a handler that calls show() again and fails gets a new report on
            // the next update.
            it->failedShow = false;
            it->failedToShowEvent();
            if (!items.count(it)) continue;
        }
        switch (it->state) {
            case S::Loading:
                // The tolerance absorbs rounding: ninety steps of 1/60 s may add up to slightly
                // less than 1.5.
                if (it->timer + 1e-9 >= kLoadDelay) {
                    // Set before the event, so the handler can call show() at once.
                    it->state = S::Loaded;
                    it->loadedEvent();
                }
                break;
            case S::Showing: {
                double lock = it->rewarded() ? kVideoLength : kInterstitialLock;
                // Rounds the remaining time up: just after the start a video shows 5, and at 1.0 s
                // it shows 4. The tolerance keeps a tiny rounding error from holding the old digit
                // for another frame.
                int digit = int(std::ceil(lock - it->timer - 1e-9));
                if (it->rewarded() && digit != shownDigit_) {
                    shownDigit_ = digit;
                    changed();
                }
                if (it->timer + 1e-9 >= lock) {
                    it->state = S::Closable;
                    changed();
                    // Comes last because the handler may destroy the ad. Having left Showing, the
                    // ad grants its reward once per show, before the closing tap.
                    it->rewardEvent();
                }
                break;
            }
            case S::Closing:
                // The ad is idle and the screen free before closedEvent(), so its handler can load
                // this ad again or show another.
                it->state = S::Idle;
                if (showing_ == it) showing_ = nullptr;
                changed();
                it->closedEvent();
                break;
            default:
                break;
        }
    }
}

HouseAdLook HouseAds::look() const {
    HouseAdLook l;
    if (showing_) {
        l.panel = true;
        bool video = showing_->rewarded();
        l.title = video ? "動画広告" : "広告";
        if (showing_->state == Item::State::Showing) {
            if (video) {
                // Before the first update of a show there is no digit, and the timer of 0 gives 5.
                int digit = shownDigit_ > 0 ? shownDigit_ : int(std::ceil(kVideoLength - showing_->timer));
                l.big = std::to_string(digit);
                l.footer = "再生中…";
            }
        } else {
            l.footer = "タップで閉じる";
        }
    }
    l.banner = bannerShown_ && bannerScene_ == sceneSerial();
    l.bannerSprite = kBannerSprite;
    return l;
}

}  // namespace mz
