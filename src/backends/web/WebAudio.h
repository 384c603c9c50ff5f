#pragma once
// Sound in the browser: Web Audio through the page. The same channel rules
// as the desktop: one-shots overlap, play replaces, stop halts only the channel's own voices.
// Until the first tap unlocks sound, or while a clip is still being fetched, a clip counts
// as playing for its length in game time, silently, as the desktop does without a device.
#include <string>

#include "backends/web/Page.h"
#include "platform/Assets.h"
#include "platform/Audio.h"

namespace mz {

class WebAudio : public Audio {
public:
    WebAudio(Page& page, const AssetCatalog& assets) : page_(page), assets_(assets) {}
    std::unique_ptr<AudioSource> createSource(const std::string& clip) override;
    void update(double dt) override { now_ += dt; }
    void pauseAll(bool paused);

    Page& page() const { return page_; }
    double now() const { return now_; }
    double clipLength(const std::string& clip) const { return assets_.clipLength(clip); }

private:
    Page& page_;
    const AssetCatalog& assets_;
    double now_ = 0;
};

}  // namespace mz
