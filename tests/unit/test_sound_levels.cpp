// The clips on one loudness scale: the answers to the player stand out, the clicks stay soft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Level {
    // A file too short to hold one sample keeps these defaults. A silent clip reads lower still,
    // because measure floors its values at -180 dB for the peak and -120 dB for the loudness.
    double peak = -99;  // dBFS
    double loud = -99;  // dB: RMS of the loudest 400 ms, a shorter clip counted over 400 ms
};

// The clips are 16-bit mono PCM behind a 44-byte header.
Level measure(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 46) return {};
    std::uint32_t rate = 0;
    for (int k = 0; k < 4; ++k) rate |= std::uint32_t(std::uint8_t(bytes[24 + k])) << (8 * k);
    std::vector<double> x;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        auto v = std::int16_t(std::uint16_t(std::uint8_t(bytes[i])) | std::uint16_t(std::uint8_t(bytes[i + 1]) << 8));
        x.push_back(v / 32768.0);
    }
    // sum[i] is the energy of the first i samples, so the energy of a stretch is one subtraction,
    // however long the window is.
    std::vector<double> sum(x.size() + 1, 0);
    double peak = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum[i + 1] = sum[i] + x[i] * x[i];
        peak = std::max(peak, std::fabs(x[i]));
    }
    const std::size_t win = rate * 4 / 10, hop = rate / 100;
    double best = 0;
    // The window's end moves in 10 ms steps and runs past the last sample, with both bounds
    // clamped to the clip. Dividing by the full window makes short clips count as softer: a steady
    // 100 ms tone fills a quarter of it and reads about 6 dB below the same tone held for 400 ms.
    for (std::size_t e = hop; e < x.size() + win; e += hop) {
        std::size_t hi = std::min(e, x.size()), lo = e > win ? e - win : 0;
        best = std::max(best, (sum[hi] - sum[std::min(lo, hi)]) / double(win));
    }
    return {20 * std::log10(std::max(peak, 1e-9)), 10 * std::log10(std::max(best, 1e-12))};
}

TEST(SoundLevels, FeedbackStandsOutAndClicksStaySoft) {
    const std::set<std::string> feedback = {"GAME_CORRECT", "GAME_INCORRECT", "GAME_FIND", "END1_LAST"};
    const std::set<std::string> clicks = {"GAME_CLICK", "TITLE_CLICK", "END1_CLICK", "GAME_CHANGE"};
    std::map<std::string, Level> clips;
    for (auto& e : fs::directory_iterator(fs::path(MZ_TEST_ASSETS) / "sounds"))
        if (e.path().extension() == ".wav") clips[e.path().stem().string()] = measure(e.path());
    ASSERT_GE(clips.size(), 35u);
    for (auto& [id, l] : clips) {
        SCOPED_TRACE(id);
        EXPECT_LE(l.peak, -0.9) << "no clip touches full scale";
        if (clicks.count(id)) {
            EXPECT_LE(l.peak, -11.5) << "a click is soft, by its peak as well";
            // A feedback clip missing from the folder is inserted here at -99 dB, so ordinary
            // clips fail against it instead of passing unnoticed. Inserting into a std::map leaves
            // the running loop's iterators valid.
            for (auto& f : feedback) EXPECT_LE(l.loud, clips[f].loud - 10) << "against " << f;
        }
        if (feedback.count(id)) continue;
        for (auto& f : feedback) {
            EXPECT_LT(l.loud, clips[f].loud - 1) << f << " must be louder";
            if (clicks.count(id)) {
                EXPECT_LT(l.peak, clips[f].peak) << f << " must peak higher";
            }
        }
    }
}

}  // namespace
