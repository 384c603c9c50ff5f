#pragma once
// A page for the web backend's tests: it decodes every packed frame, hands out pictures from
// a table of its own, keeps its storage in a map that can refuse a chosen write, and records
// what the game asked of it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backends/web/Page.h"
#include "backends/web/PageDrawList.h"

namespace mz::test {

class FakePage : public Page {
public:
    // Pictures by name; any other has arrived as `others` says (w = 0: still on its way).
    std::map<std::string, PagePicture> pictures;
    PagePicture others{-1, 64, 64};
    // The storage, by the game's keys. Transactions wait until finish(); transaction number
    // `failAt` (counted from 1 over the page's life) fails whole with `failWith`, as one that
    // meets a full quota.
    std::map<std::string, std::string> storage;
    bool storageUsable = true;
    int failAt = 0;
    PageStorage failWith = PageStorage::Full;
    int transactions = 0;
    std::map<int, StorageChanges> open;  // started, not finished, by number

    std::vector<std::vector<PageDrawOp>> frames;  // every frame drawn, decoded
    std::set<int> blocks;                         // text blocks the page holds now
    std::vector<std::string> failures, shared, opened;

    void draw(const std::uint8_t* bytes, std::size_t size) override {
        std::vector<PageDrawOp> ops;
        EXPECT_TRUE(readPageDraw(bytes, size, ops)) << "a frame the page cannot read";
        EXPECT_FALSE(ops.empty());
        if (!ops.empty()) {
            EXPECT_EQ(ops.front().kind, PageDrawOp::Kind::Begin) << "a frame starts with Begin";
        }
        for (const PageDrawOp& op : ops) {
            switch (op.kind) {
                case PageDrawOp::Kind::DefineBlock: EXPECT_TRUE(blocks.insert(op.id).second) << op.id; break;
                case PageDrawOp::Kind::FreeBlock: EXPECT_EQ(blocks.erase(op.id), 1u) << op.id; break;
                case PageDrawOp::Kind::Block: EXPECT_TRUE(blocks.count(op.id)) << "block " << op.id << " never defined"; break;
                case PageDrawOp::Kind::Picture: EXPECT_TRUE(handedOut_.count(op.id)) << "picture " << op.id; break;
                default: break;
            }
        }
        frames.push_back(std::move(ops));
    }
    PagePicture picture(const std::string& name) override {
        auto [it, added] = ids_.emplace(name, int(ids_.size()));
        handedOut_.insert(it->second);
        PagePicture p = others;
        if (auto known = pictures.find(name); known != pictures.end()) p = known->second;
        p.id = it->second;
        return p;
    }
    float advance(int px, char32_t cp) override { return cp < 0x80 ? px * 0.5f : float(px); }
    float runWidth(int px, const std::string& utf8) override {
        float w = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) w += c < 0x80 ? px * 0.5f : float(px);
        return w;
    }
    bool prepareScene(const std::string&) override { return true; }

    int voiceStart(const std::string&, float, float) override { return -1; }
    bool voicePlaying(int) override { return false; }
    void voiceStop(int, double) override {}
    void audioPause(bool) override {}

    bool storageLoad(std::vector<std::pair<std::string, std::string>>& out) override {
        if (!storageUsable) return false;
        out.assign(storage.begin(), storage.end());
        return true;
    }
    int storageWrite(const StorageChanges& changes) override {
        if (!storageUsable) return 0;
        open[++transactions] = changes;
        return transactions;
    }
    // Ends every open transaction, telling `done` how each went: a whole batch or nothing.
    template <class Done>
    void finish(Done&& done) {
        auto ended = std::move(open);
        open.clear();
        for (auto& [id, changes] : ended) {
            const PageStorage result = id == failAt ? failWith : PageStorage::Done;
            if (result == PageStorage::Done)
                for (auto& [key, value] : changes) {
                    if (value) storage[key] = *value;
                    else storage.erase(key);
                }
            done(id, result);
        }
    }

    void share(const std::string& text, const std::string&) override { shared.push_back(text); }
    void openUrl(const std::string& url) override { opened.push_back(url); }
    bool online() override { return true; }
    void fail(const std::string& message) override { failures.push_back(message); }

    // The number the page gave a picture, or -1.
    int pictureId(const std::string& name) const {
        auto it = ids_.find(name);
        return it == ids_.end() ? -1 : it->second;
    }

private:
    std::map<std::string, int> ids_;
    std::set<int> handedOut_;
};

}  // namespace mz::test
