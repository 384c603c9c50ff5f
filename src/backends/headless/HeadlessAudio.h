#pragma once
// Silent audio in simulated time: a clip sounds for its length, and every start and
// every stop that stopped something is logged.
#include <memory>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"

namespace mz {

class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(const AssetCatalog& assets) : assets_(assets) {}
    std::unique_ptr<AudioSource> createSource(const std::string& clip) override;
    void update(double dt) override;
    double now() const { return now_; }
    const AssetCatalog& assets() const { return assets_; }

private:
    friend class HeadlessSource;
    const AssetCatalog& assets_;
    double now_ = 0;
};

}  // namespace mz
