#pragma once
// The game without a window: services in simulated time, restartable like a killed app.
#include <functional>
#include <memory>
#include <string>

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "backends/headless/FaultyStore.h"
#include "backends/headless/HeadlessAds.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/DiskFiles.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace mz {

class HeadlessApp {
public:
    HeadlessApp(const Options& options, std::string assets);
    ~HeadlessApp();

    // Opens the stored settings and loads the first scene; false with `error` set.
    bool start(std::string& error);
    // Ends the app as if killed and starts it again on the same stored settings.
    bool restart(std::string& error);
    void setScreen(int w, int h);
    // Every write from now on fails with this problem (None: they go through again); kept
    // across restarts, like a full disk.
    void setStorageFault(SaveProblem problem);
    // Where the stored settings live: by default the SQLite file in the data folder. Called at
    // every start; tests pass a store that outlives the app.
    using StoreOpener = std::function<std::unique_ptr<PrefsStore>(std::string& error)>;
    void setStoreOpener(StoreOpener open) { openStore_ = std::move(open); }
    FaultyStore& storeFaults() { return *faults_; }

    Engine& engine() { return *engine_; }
    Prefs& prefs() { return *prefs_; }
    HeadlessAudio& audio() { return audio_; }
    HeadlessAds& ads() { return ads_; }
    HeadlessNetwork& network() { return network_; }
    Share& share() { return share_; }
    UrlOpener& url() { return url_; }
    const std::string& dataDir() const { return dataDir_; }
    const AssetCatalog& assets() const { return assets_; }

private:
    bool openPrefs(std::string& error);
    Options options_;
    AssetCatalog assets_;
    std::string dataDir_;
    std::string firstScene_;
    ControllerRegistry registry_;
    StoreOpener openStore_;
    std::unique_ptr<DataFolderLock> folderLock_;  // held from the first start to the end
    SaveProblem storageFault_ = SaveProblem::None;
    std::unique_ptr<PrefsStore> memoryStore_;  // settings kept only in memory, over restarts
    FaultyStore* faults_ = nullptr;            // in front of the store, owned by prefs_
    std::unique_ptr<Prefs> prefs_;
    HeadlessAudio audio_;
    HeadlessAds ads_;
    HeadlessNetwork network_;
    Share share_;
    UrlOpener url_;
    std::unique_ptr<DiskFiles> files_;
    std::unique_ptr<Engine> engine_;
    int screenW_ = 640, screenH_ = 1136;
};

}  // namespace mz
