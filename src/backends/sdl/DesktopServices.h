#pragma once
// Share sheet, URL opener and network state on the desktop.
#include <string>

#include "platform/Services.h"

namespace mz {

// Copies the text (and the address) to the clipboard and opens the address in the browser.
class DesktopShare : public Share {
public:
    void share(const std::string& text, const std::string& url, const std::string& imagePath) override;
};

class DesktopUrlOpener : public UrlOpener {
public:
    void open(const std::string& url) override;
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
