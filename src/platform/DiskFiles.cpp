/*
 * Serves asset reads in two steps and writes files in one. readAsset() only queues a request, and
 * update(), which the engine calls once a frame, reads the file and marks the request done.
 */
#include "platform/DiskFiles.h"

#include <cstdio>
#include <filesystem>

#include "platform/FileText.h"

namespace mz {

std::shared_ptr<AssetRequest> DiskFiles::readAsset(const std::string& relPath) {
    auto req = std::make_shared<AssetRequest>();
    if (relPath.empty() || relPath.find("..") != std::string::npos || relPath[0] == '/') {
        req->error = "not an asset path: " + relPath;
        // The empty path tells update() to finish this request without reading, so a refusal also
        // arrives through `done`.
        pending_.push_back({req, ""});
    } else {
        pending_.push_back({req, assetRoot_ + "/" + relPath});
    }
    return req;
}

void DiskFiles::update() {
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& p : due) {
        if (!p.path.empty()) {
            std::string bytes;
            if (readWholeFile(p.path, bytes)) {
                p.req->bytes.assign(bytes.begin(), bytes.end());
                p.req->ok = true;
            } else {
                p.req->error = "cannot read " + p.path;
            }
        }
        // Set last, on failure too, so `ok` or `error` is already in place.
        p.req->done = true;
    }
}

bool DiskFiles::writeAllBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Write beside the target and rename, so a crash never leaves half a file.
    fs::path tmp = target;
    tmp += ".part";
    std::FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show only here; the old target is still
    // intact then.
    if (std::fclose(out) != 0 || !written) return false;
    fs::rename(tmp, target, ec);
    return !ec;
}

}  // namespace mz
