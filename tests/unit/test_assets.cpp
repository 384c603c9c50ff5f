// The asset catalog: pictures and sounds found as files, or named by the folder's list (the
// browser build, whose folder holds no pictures), and lines of a list that do not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "platform/Assets.h"
#include "platform/FileText.h"

using namespace mz;

namespace {

void write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kPngHead = "\x89PNG\r\n\x1a\n";

// 1 s of 8 kHz mono 8-bit: byte rate 8000, 8000 data bytes (the data itself left out).
std::string wavHead() {
    static const char h[] = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x40\x1f\0\0";
    return std::string(h, sizeof h - 1);
}

}  // namespace

TEST(AssetCatalog, WithoutAListTheFilesAreLookedAt) {
    mz::test::TempFolder dir("mz_assets");
    write(dir.path() + "/images/title/bg.png", kPngHead);
    write(dir.path() + "/images/title/svg_only.svg", "<svg/>");
    write(dir.path() + "/images/title/not_png.png", "GIF89a..");
    write(dir.path() + "/sounds/CLICK.wav", wavHead());
    AssetCatalog c(dir.path());
    EXPECT_TRUE(c.spriteExists("title/bg"));
    EXPECT_FALSE(c.spriteExists("title/svg_only"));
    EXPECT_FALSE(c.spriteExists("title/not_png"));
    EXPECT_TRUE(c.clipExists("CLICK"));
    EXPECT_NEAR(c.clipLength("CLICK"), 1.0, 1e-9);
    EXPECT_FALSE(c.clipExists("NONE"));
}

TEST(AssetCatalog, AListNamesWhatIsThereAndItsLengths) {
    mz::test::TempFolder dir("mz_assets");
    // A PNG beside the list that the list does not name is not the game's: the list holds.
    write(dir.path() + "/images/stray.png", kPngHead);
    write(dir.path() + "/" + AssetCatalog::kListFile,
          "picture title/bg\n"
          "sound TITLE_CLICK 0.25\n"
          "sound LONG 12.5\n"
          "picture with extra words\n"
          "sound NO_LENGTH\n"
          "sound NEGATIVE -1\n"
          "sound TRAILING 1.5 x\n"
          "sound HUGE 1e9\n"
          "picture ../outside\n"
          "music THEME 3\n"
          "\n"
          "picture game/ui/slot\r\n");
    AssetCatalog c(dir.path());
    struct Row { const char* name; bool picture, sound; double seconds; };
    const Row rows[] = {
        {"title/bg", true, false, 0},     {"game/ui/slot", true, false, 0},  // a CRLF line reads too
        {"stray", false, false, 0},       {"with", false, false, 0},
        {"../outside", false, false, 0},  {"TITLE_CLICK", false, true, 0.25},
        {"LONG", false, true, 12.5},      {"NO_LENGTH", false, false, 0},
        {"NEGATIVE", false, false, 0},    {"TRAILING", false, false, 0},
        {"HUGE", false, false, 0},        {"THEME", false, false, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(c.spriteExists(r.name), r.picture) << r.name;
        EXPECT_EQ(c.clipExists(r.name), r.sound) << r.name;
        EXPECT_DOUBLE_EQ(c.clipLength(r.name), r.seconds) << r.name;
    }
}

// Scene files, the asset list and the files the game reads whole all come through here: a
// folder or a missing file is no content, and the bytes come back as they are.
TEST(FileText, AWholeFileReadsAsItIsAndAFolderOrNothingDoesNot) {
    mz::test::TempFolder dir("mz_assets");
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(40000, 'x');
    write(dir.path() + "/f.bin", bytes);
    std::string out = "old";
    ASSERT_TRUE(readWholeFile(dir.path() + "/f.bin", out));
    EXPECT_EQ(out, bytes);
    write(dir.path() + "/empty", "");
    ASSERT_TRUE(readWholeFile(dir.path() + "/empty", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(readWholeFile(dir.path(), out));
    EXPECT_FALSE(readWholeFile(dir.path() + "/none", out));
    std::string_view words[3];
    ASSERT_EQ(splitWords(" a\tbb  c\r\n", words, 3), 3u);
    EXPECT_EQ(words[0], "a");
    EXPECT_EQ(words[1], "bb");
    EXPECT_EQ(words[2], "c");
    EXPECT_EQ(splitWords("a b c d", words, 2), 4u);  // every word counted, only two kept
    EXPECT_EQ(splitWords(" \t\n", words, 3), 0u);
}
