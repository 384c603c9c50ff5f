#pragma once
// Scriptable ads: loads succeed after 0.5 s, fail, or never finish; a shown ad plays
// for 1 s and closes by itself, granting the reward first when told to.
#include <set>
#include <string>

#include "platform/Ads.h"

namespace mz {

class HeadlessAds : public Ads {
public:
    enum class Fill { Ok, Fail, Never };
    Fill fill = Fill::Ok;
    bool grantReward = true;

    void initialize(std::function<void()> done) override { if (done) done(); }
    void setMuted(bool muted) override { muted_ = muted; }
    std::unique_ptr<RewardedAd> createRewarded(const std::string& unit) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unit) override;
    void showBanner(const std::string& unit) override { (void)unit; bannerRequested = true; }
    void hideBanner() override {}
    void update(double dt) override;
    bool covering() const override { return false; }
    bool muted() const { return muted_; }

    // Live ad objects, so events never reach one that was destroyed.
    struct Item;
    std::set<Item*> items;

private:
    bool muted_ = false;
};

}  // namespace mz
