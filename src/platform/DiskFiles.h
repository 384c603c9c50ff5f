#pragma once
// The asset folder and the data folder on a local disk, for every backend that has one.
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace mz {

// Reads the asset folder for real, completing each request on the next frame.
class DiskFiles : public Files {
public:
    DiskFiles(std::string assetRoot, std::string dataDir)
        : assetRoot_(std::move(assetRoot)), dataDir_(std::move(dataDir)) {}
    std::shared_ptr<AssetRequest> readAsset(const std::string& relPath) override;
    std::string dataPath() const override { return dataDir_; }
    bool writeAllBytes(const std::string& path, const std::vector<unsigned char>& bytes) override;
    void update() override;

private:
    struct Pending { std::shared_ptr<AssetRequest> req; std::string path; };
    std::string assetRoot_, dataDir_;
    std::vector<Pending> pending_;
};

}  // namespace mz
