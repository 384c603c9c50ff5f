#pragma once
// The small outside services: share sheet, URL opener, files, network, screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mz {

class Share {
public:
    struct Call { std::string text, url, image; };
    virtual ~Share() = default;
    virtual void share(const std::string& text, const std::string& url, const std::string& imagePath) {
        calls_.push_back({text, url, imagePath});
    }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

class Network {
public:
    virtual ~Network() = default;
    virtual bool reachable() const = 0;
};

// A read of the asset folder that completes on a later frame, like a web request.
struct AssetRequest {
    bool done = false;
    bool ok = false;
    std::vector<unsigned char> bytes;
    std::string error;
};

class Files {
public:
    virtual ~Files() = default;
    virtual std::shared_ptr<AssetRequest> readAsset(const std::string& relPath) = 0;
    virtual std::string dataPath() const = 0;
    virtual bool writeAllBytes(const std::string& path, const std::vector<unsigned char>& bytes) = 0;
    virtual void update() = 0;  // completes due requests
};

}  // namespace mz
