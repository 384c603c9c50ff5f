/*
 * Opens addresses, shares text and checks the network on a desktop. An address passes through
 * desktopAddress() and is then handed to an outside opener; on Linux each opener is a child
 * process that update() polls through reap(). A failure sets a notice that the same update() later
 * clears, so update() has to be called regularly.
 */
#include "backends/sdl/DesktopServices.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#if defined(__unix__) && !defined(__APPLE__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace mz {

std::string desktopAddress(const std::string& url, const std::string& storeWebBase) {
    static const std::string store = "market://details?id=";
    if (url.compare(0, store.size(), store) != 0 || storeWebBase.empty()) return url;
    return storeWebBase + url.substr(store.size());
}

DesktopUrlOpener::DesktopUrlOpener() : DesktopUrlOpener(MZ_STORE_WEB_URL, "xdg-open") {}

DesktopUrlOpener::DesktopUrlOpener(std::string storeWebBase, std::string program)
    : storeWebBase_(std::move(storeWebBase)), program_(std::move(program)) {}

void DesktopUrlOpener::open(const std::string& url) {
    UrlOpener::open(url);
    launch(url);
}

void DesktopUrlOpener::failed() {
    notice_ = "ページを開けませんでした";
    // now_ is the time of the latest update(): a failure at 10.0 is shown until 12.5.
    noticeUntil_ = now_ + kNoticeSeconds;
    ++revision_;
}

#if defined(__unix__) && !defined(__APPLE__)
// xdg-open runs as a child of our own, so that its verdict can be heard (SDL_OpenURL reports
// success whatever happens to it). The address is one argument: no shell ever reads it.
void DesktopUrlOpener::launch(const std::string& url) {
    if (url.empty()) return;
    std::string address = desktopAddress(url, storeWebBase_);
    // argv wants writable strings, hence data() on the members and the local copy; the child gets
    // its own copy, so address may go at return.
    char* argv[] = {program_.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) != 0) {
        failed();
        return;
    }
    children_.push_back({int(pid), now_});
}

void DesktopUrlOpener::reap() {
    for (std::size_t i = 0; i < children_.size();) {
        int status = 0;
        // WNOHANG keeps the frame from waiting: 0 means the child still runs, and an error return
        // counts as a failure below.
        pid_t done = waitpid(pid_t(children_[i].pid), &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        bool ok = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A child started at 3 that fails at 12 gives a notice; one that fails at 14 is past the
        // 10 seconds and is just dropped.
        if (!ok && now_ - children_[i].started <= kWatchSeconds) failed();
        children_.erase(children_.begin() + long(i));
    }
}
#else
void DesktopUrlOpener::launch(const std::string& url) {
    if (!url.empty() && SDL_OpenURL(desktopAddress(url, storeWebBase_).c_str()) != 0) failed();
}

void DesktopUrlOpener::reap() {}
#endif

void DesktopUrlOpener::update(double now) {
    // Set before reap(), because failed() dates its notice from now_.
    now_ = now;
    reap();
    if (!notice_.empty() && now >= noticeUntil_) {
        notice_.clear();
        ++revision_;
    }
}

void DesktopShare::share(const std::string& text, const std::string& url, const std::string& imagePath) {
    Share::share(text, url, imagePath);
    std::string clip = text;
    // The address goes on a line of its own, unless the text already contains it.
    if (!url.empty() && text.find(url) == std::string::npos) clip += (clip.empty() ? "" : "\n") + url;
    // SDL's clipboard belongs to the video subsystem, so it is left alone when that is not
    // running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(clip.c_str());
    opener_.launch(url);
}

bool DesktopNetwork::reachable() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == "lo") continue;
        std::ifstream in(it->path() / "operstate");
        std::string state;
        // A missing folder, an unreadable state or a word other than "up" does not count as a
        // connection.
        if (in >> state && state == "up") return true;
    }
    return false;
}

}  // namespace mz
