/*
 * Runs the game without a window and lets it be ended and started again on the same settings.
 * start() opens the settings, empties them if asked, gathers the platform services and only then
 * builds the engine, which is handed raw pointers to them. restart() drops the engine before the
 * settings and calls start() again. The folder lock, the in-memory store, the storage fault and
 * the screen size belong to the app, so they carry over from one start to the next.
 */
#include "app/HeadlessApp.h"

#include <cstdio>
#include <filesystem>

#include "app/DataFolderLock.h"
#include "app/SampleMgr.h"
#include "app/SettingsStore.h"
#include "game/ControllerList.h"
#include "platform/DataFolder.h"

namespace mz {

HeadlessApp::HeadlessApp(const Options& options, std::string assets)
    : options_(options), assets_(std::move(assets)), audio_(assets_) {
    registerControllers(registry_);
    registry_.add<SampleMgr>("SampleMgr");
    dataDir_ = options.dataDir.empty() ? userDataDir() : options.dataDir;
    if (options.screenW > 0) { screenW_ = options.screenW; screenH_ = options.screenH; }
    firstScene_ = options.scene.empty() ? firstSceneName(assets_) : options.scene;
}

HeadlessApp::~HeadlessApp() { engine_.reset(); }

bool HeadlessApp::openPrefs(std::string& error) {
    if (prefs_) return true;
    // An injected opener and in-memory settings take no lock. A folder in use ends the start,
    // while a lock that failed for another reason only prints a warning and the start goes on.
    if (!openStore_ && settingsOnDisk() && !folderLock_) {
        DataFolderLock::Outcome outcome;
        folderLock_ = DataFolderLock::acquire(dataDir_, outcome, error);
        if (outcome == DataFolderLock::Outcome::InUse) return false;
        if (outcome == DataFolderLock::Outcome::Failed) std::fprintf(stderr, "mizunagi: %s\n", error.c_str());
        error.clear();
    }
    std::unique_ptr<PrefsStore> store;
    if (openStore_) {
        store = openStore_(error);
    } else if (settingsOnDisk()) {
        store = openSettingsStore(dataDir_, error);
    } else {
        // Settings only in memory outlive a restart as a file would, and only what the store
        // took: writes it refused are gone, as after a kill.
        if (!memoryStore_) memoryStore_ = openSettingsStore(dataDir_, error);
        if (memoryStore_) store = std::make_unique<SharedStore>(*memoryStore_);
    }
    if (!store) return false;
    auto faulty = std::make_unique<FaultyStore>(std::move(store));
    faulty->failWith = storageFault_;
    // Ownership passes to prefs_ on the next line, so this pointer is good only while prefs_
    // lives.
    faults_ = faulty.get();
    prefs_ = std::make_unique<Prefs>(std::move(faulty));
    return true;
}

void HeadlessApp::setStorageFault(SaveProblem problem) {
    storageFault_ = problem;
    if (faults_) faults_->failWith = problem;
}

bool HeadlessApp::start(std::string& error) {
    if (!openPrefs(error)) return false;
    if (options_.fresh) prefs_->deleteAll();
    files_ = std::make_unique<DiskFiles>(assets_.root(), dataDir_);
    Platform pf{prefs_.get(), &audio_, &ads_, &share_, &url_, &network_, files_.get()};
    engine_ = std::make_unique<Engine>(pf, registry_, assets_);
    engine_->setScreen(screenW_, screenH_);
    if (!engine_->loadScene(firstScene_)) {
        error = engine_->issues().empty() ? "cannot load " + firstScene_ : engine_->issues().front().str();
        return false;
    }
    return true;
}

bool HeadlessApp::restart(std::string& error) {
    // The engine was given a raw pointer to the preferences, so it must go before prefs_ does.
    engine_.reset();
    // Read back from the store, as after a kill.
    faults_ = nullptr;
    prefs_.reset();
    // Left set, it would make start() empty the settings again at a restart.
    options_.fresh = false;
    ads_.bannerRequested = false;
    return start(error);
}

void HeadlessApp::setScreen(int w, int h) {
    screenW_ = w;
    screenH_ = h;
    // A running engine uses the size from its next scene on; the stored pair is for engines that
    // start() builds later.
    if (engine_) engine_->setScreenForNextScene(w, h);
}

}  // namespace mz
