#include "backends/web/WebServices.h"

namespace mz {

std::string webAddressFor(const std::string& url, const std::string& storeWebPrefix) {
    static const std::string kStore = "market://details?id=";
    if (url.compare(0, kStore.size(), kStore) == 0) return storeWebPrefix + url.substr(kStore.size());
    return url;
}

void WebShare::share(const std::string& text, const std::string& url, const std::string& imagePath) {
    Share::share(text, url, imagePath);
    // The picture shared is the page's own copy of the icon, fetched ahead so the share
    // happens inside the tap.
    page_.share(text, url);
}

void WebUrlOpener::open(const std::string& url) {
    UrlOpener::open(url);
    std::string target = webAddressFor(url, storeWebPrefix_);
    // Only web addresses leave the page.
    if (target.compare(0, 8, "https://") == 0 || target.compare(0, 7, "http://") == 0) page_.openUrl(target);
}

bool WebNetwork::reachable() const { return page_.online(); }

}  // namespace mz
