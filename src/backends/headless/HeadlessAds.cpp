/*
 * Plays out the life of ads on simulated time. A created ad enters itself in the shared items set
 * and leaves it when destroyed, so the HeadlessAds must outlive its ads. load and show just change
 * the state and restart the timer; update advances the timers and fires the events, so no callback
 * runs inside load or show.
 */
#include "backends/headless/HeadlessAds.h"

#include <vector>

namespace mz {

struct HeadlessAds::Item {
    // Loading ends in Loaded or Failed, and Showing, reached only from Loaded, ends in Closed.
    // load starts over from any state but Loading and Showing.
    enum class State { Idle, Loading, Loaded, Failed, Showing, Closed } state = State::Idle;
    double timer = 0;
    virtual ~Item() = default;
    virtual void loadedEvent() = 0;
    virtual void failedEvent() = 0;
    virtual void rewardEvent() {}
    virtual void closedEvent() = 0;
    virtual bool rewarded() const { return false; }
};

namespace {

template <class Base>
class HeadlessAd : public Base, public HeadlessAds::Item {
public:
    explicit HeadlessAd(HeadlessAds& ads) : ads_(ads) { ads_.items.insert(this); }
    ~HeadlessAd() override { ads_.items.erase(this); }
    void load() override {
        if (state == State::Loading || state == State::Showing) return;
        state = State::Loading;
        timer = 0;
    }
    bool isLoaded() const override { return state == State::Loaded; }
    void show() override {
        if (state != State::Loaded) return;
        state = State::Showing;
        timer = 0;
        // Counted when the ad starts to show, whether or not a reward follows.
        if (rewarded()) ++ads_.videosShown;
        else ++ads_.interstitialsShown;
    }

protected:
    HeadlessAds& ads_;
};

class Rewarded : public HeadlessAd<RewardedAd> {
public:
    using HeadlessAd::HeadlessAd;
    bool rewarded() const override { return true; }
    // Calls a copy of the callback, which may then replace onLoaded or destroy this ad while it
    // runs.
    void loadedEvent() override { if (auto f = onLoaded) f(); }
    void failedEvent() override { if (auto f = onFailedToLoad) f(); }
    void rewardEvent() override { if (auto f = onEarnedReward) f(); }
    void closedEvent() override { if (auto f = onClosed) f(); }
};

class Interstitial : public HeadlessAd<InterstitialAd> {
public:
    using HeadlessAd::HeadlessAd;
    void loadedEvent() override { if (auto f = onLoaded) f(); }
    void failedEvent() override { if (auto f = onFailedToLoad) f(); }
    void closedEvent() override { if (auto f = onClosed) f(); }
};

}  // namespace

std::unique_ptr<RewardedAd> HeadlessAds::createRewarded(const std::string& unit) {
    (void)unit;
    return std::make_unique<Rewarded>(*this);
}

std::unique_ptr<InterstitialAd> HeadlessAds::createInterstitial(const std::string& unit) {
    (void)unit;
    return std::make_unique<Interstitial>(*this);
}

void HeadlessAds::update(double dt) {
    using S = Item::State;
    // Callbacks may create or destroy ads, which changes items, so the loop walks a copy and
    // checks that each ad is still there before touching it.
    std::vector<Item*> snapshot(items.begin(), items.end());
    for (Item* it : snapshot) {
        if (!items.count(it)) continue;  // destroyed by an earlier event
        it->timer += dt;
        if (it->state == S::Loading) {
            // The state is set before the event, so a handler can call show or load at once. Fail
            // reports on the first update, without the wait; Never leaves the ad loading. The 1e-9
            // absorbs rounding when many small steps, such as thirty of 1/60, should add up to
            // 0.5.
            if (fill == Fill::Fail) { it->state = S::Failed; it->failedEvent(); }
            else if (fill == Fill::Ok && it->timer + 1e-9 >= 0.5) { it->state = S::Loaded; it->loadedEvent(); }
        } else if (it->state == S::Showing && it->timer + 1e-9 >= 1.0) {
            it->state = S::Closed;
            if (grantReward) it->rewardEvent();
            // The reward handler may have destroyed the ad, so it is looked up again.
            if (items.count(it)) it->closedEvent();
        }
    }
}

}  // namespace mz
