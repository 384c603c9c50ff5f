#include "backends/web/WebServices.h"

#include <emscripten.h>

namespace mz {

namespace {

EM_JS(void, mzShare, (const char* text, const char* url), {
    globalThis.MZ.share(UTF8ToString(text), UTF8ToString(url));
});
EM_JS(void, mzOpen, (const char* url), { globalThis.MZ.openUrl(UTF8ToString(url)); });
EM_JS(int, mzOnline, (), { return navigator.onLine ? 1 : 0; });

}  // namespace

std::string webAddressFor(const std::string& url, const std::string& storeWebPrefix) {
    static const std::string kStore = "market://details?id=";
    if (url.compare(0, kStore.size(), kStore) == 0) return storeWebPrefix + url.substr(kStore.size());
    return url;
}

void WebShare::share(const std::string& text, const std::string& url, const std::string& imagePath) {
    Share::share(text, url, imagePath);
    // The picture shared is the page's own copy of the icon, fetched ahead so the share
    // happens inside the tap.
    mzShare(text.c_str(), url.c_str());
}

void WebUrlOpener::open(const std::string& url) {
    UrlOpener::open(url);
    std::string target = webAddressFor(url, storeWebPrefix_);
    // Only web addresses leave the page.
    if (target.compare(0, 8, "https://") == 0 || target.compare(0, 7, "http://") == 0) mzOpen(target.c_str());
}

bool WebNetwork::reachable() const { return mzOnline() != 0; }

}  // namespace mz
