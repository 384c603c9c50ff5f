#pragma once
// Advertising: banner, interstitial and rewarded video. Events arrive on the frame loop.
#include <functional>
#include <memory>
#include <string>

namespace mz {

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    std::function<void()> onLoaded, onFailedToLoad, onFailedToShow, onEarnedReward, onClosed;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    std::function<void()> onLoaded, onFailedToLoad, onClosed;
};

class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialize(std::function<void()> done) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unit) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unit) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner() = 0;
    // Delivers due events; called once per frame before the controllers tick.
    virtual void update(double dt) = 0;
    // True while a shown ad covers the screen (it takes every tap).
    virtual bool covering() const = 0;
    virtual void tap() {}
    // A new scene starts: a banner belongs to the scene that asked for it.
    virtual void sceneChanged() { bannerRequested = false; }

    // What was asked, for the state dump.
    bool bannerRequested = false;
    int interstitialsShown = 0;
    int videosShown = 0;
};

}  // namespace mz
