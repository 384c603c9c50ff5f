#pragma once
// The services of a run without a window, with settings in memory: for checks and
// measurements that need a real engine but nothing kept.
#include <string>

#include "backends/headless/HeadlessAds.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/Assets.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace mz {

struct HeadlessWorld {
    HeadlessWorld(const std::string& assetRoot, const std::string& dataDir)
        : assets(assetRoot), audio(assets), files(assetRoot, dataDir) {}
    Platform platform() { return {&prefs, &audio, &ads, &share, &url, &net, &files}; }

    AssetCatalog assets;
    MemoryPrefs prefs;
    HeadlessAudio audio;
    HeadlessAds ads;
    HeadlessNetwork net;
    Share share;
    UrlOpener url;
    DiskFiles files;
};

}  // namespace mz
