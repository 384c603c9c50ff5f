#pragma once
// House ads for the window and the page: no ad network, a local stand-in the player can see.
//
// A video or interstitial loads after a short delay; shown, it covers the screen with a
// panel drawn by the renderer. A video counts down, grants its reward, then closes on a tap;
// an interstitial may be closed by a tap after two seconds. The banner is the house strip.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/Ads.h"
#include "platform/DrawList.h"

namespace mz {

class Engine;

class HouseAds : public Ads {
public:
    static constexpr double kLoadDelay = 1.5;
    static constexpr double kVideoLength = 5.0;
    static constexpr double kInterstitialLock = 2.0;
    static constexpr const char* kBannerSprite = "title/banner_house";

    // The banner belongs to the scene that asked for it.
    void attach(const Engine* engine) { engine_ = engine; }

    void initialize(std::function<void()> done) override { if (done) done(); }
    void setMuted(bool muted) override { muted_ = muted; }
    std::unique_ptr<RewardedAd> createRewarded(const std::string& unit) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unit) override;
    void showBanner(const std::string& unit) override;
    void hideBanner() override;
    void update(double dt) override;
    bool covering() const override { return showing_ != nullptr; }
    void tap() override;

    HouseAdLook look() const;
    // Grows whenever look() would change.
    std::uint64_t lookRevision() const { return lookRevision_; }
    bool muted() const { return muted_; }

    struct Item;
    std::set<Item*> items;  // live ad objects: events never reach a destroyed one
    void forget(Item* it);
    void beginShowing(Item* it);

private:
    std::uint64_t sceneSerial() const;
    void changed() { ++lookRevision_; }

    const Engine* engine_ = nullptr;
    Item* showing_ = nullptr;
    bool bannerShown_ = false;
    std::uint64_t bannerScene_ = 0;
    bool muted_ = false;
    int shownDigit_ = -1;
    std::uint64_t lookRevision_ = 1;
};

}  // namespace mz
