#pragma once
// Share sheet, addresses and the network state in the browser.
#include <string>

#include "platform/Services.h"

namespace mz {

// The Web Share API with the text, the address and the picture where the browser can share
// files; otherwise the text goes to the clipboard and the page says so briefly.
class WebShare : public Share {
public:
    void share(const std::string& text, const std::string& url, const std::string& imagePath) override;
};

// Opens addresses in a new tab; a store address becomes the store's web page.
class WebUrlOpener : public UrlOpener {
public:
    explicit WebUrlOpener(std::string storeWebPrefix) : storeWebPrefix_(std::move(storeWebPrefix)) {}
    void open(const std::string& url) override;

private:
    std::string storeWebPrefix_;
};

class WebNetwork : public Network {
public:
    bool reachable() const override;
};

// "market://details?id=APP" -> prefix + APP; anything else as it is.
std::string webAddressFor(const std::string& url, const std::string& storeWebPrefix);

}  // namespace mz
