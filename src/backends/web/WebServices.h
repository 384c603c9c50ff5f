#pragma once
// Share sheet, addresses and the network state in the browser.
#include <string>

#include "backends/web/Page.h"
#include "platform/Services.h"

namespace mz {

// The Web Share API with the text, the address and the picture where the browser can share
// files; otherwise the text goes to the clipboard and the page says so briefly.
class WebShare : public Share {
public:
    explicit WebShare(Page& page) : page_(page) {}
    void share(const std::string& text, const std::string& url, const std::string& imagePath) override;

private:
    Page& page_;
};

// Opens addresses in a new tab; a store address becomes the store's web page.
class WebUrlOpener : public UrlOpener {
public:
    WebUrlOpener(Page& page, std::string storeWebPrefix) : page_(page), storeWebPrefix_(std::move(storeWebPrefix)) {}
    void open(const std::string& url) override;

private:
    Page& page_;
    std::string storeWebPrefix_;
};

class WebNetwork : public Network {
public:
    explicit WebNetwork(Page& page) : page_(page) {}
    bool reachable() const override;

private:
    Page& page_;
};

// "market://details?id=APP" -> prefix + APP; anything else as it is.
std::string webAddressFor(const std::string& url, const std::string& storeWebPrefix);

}  // namespace mz
