#pragma once
// Share sheet, URL opener and network state on the desktop.
#include <string>
#include <vector>

#include "platform/Services.h"

namespace mz {

// A desktop has no store app: "market://details?id=ID" becomes the store's web page,
// `storeWebBase` followed by ID. Every other address stays as it is.
std::string desktopAddress(const std::string& url, const std::string& storeWebBase);

// Opens addresses with the desktop's opener (xdg-open on Linux, SDL elsewhere). One that
// cannot be opened leaves a short notice for the screen instead of nothing at all.
class DesktopUrlOpener : public UrlOpener {
public:
    DesktopUrlOpener();  // the build's store web page and the system's opener
    DesktopUrlOpener(std::string storeWebBase, std::string program);

    void open(const std::string& url) override;
    // Opens without recording it as a page the game opened (the share sheet's link).
    void launch(const std::string& url);
    // Watches the openers started and lets the notice expire; `now` in seconds, once a frame.
    void update(double now);
    const std::string& notice() const { return notice_; }  // "" when there is none
    bool watching() const { return !children_.empty(); }   // openers not heard from yet
    unsigned noticeRevision() const { return revision_; }

    static constexpr double kNoticeSeconds = 2.5;
    static constexpr double kWatchSeconds = 10;  // a later failure is the browser's own

private:
    void failed();
    void reap();  // hears the openers that have ended
    std::string storeWebBase_, program_;
    struct Child {
        int pid;
        double started;
    };
    std::vector<Child> children_;
    std::string notice_;
    double now_ = 0, noticeUntil_ = 0;
    unsigned revision_ = 0;
};

// Copies the text (and the address) to the clipboard and opens the address in the browser.
class DesktopShare : public Share {
public:
    explicit DesktopShare(DesktopUrlOpener& opener) : opener_(opener) {}
    void share(const std::string& text, const std::string& url, const std::string& imagePath) override;

private:
    DesktopUrlOpener& opener_;
};

// Reachable while any interface other than loopback is up.
class DesktopNetwork : public Network {
public:
    explicit DesktopNetwork(std::string sysClassNet = "/sys/class/net") : root_(std::move(sysClassNet)) {}
    bool reachable() const override;

private:
    std::string root_;
};

}  // namespace mz
