/*
 * Checks the in-memory settings store in two ways. A table of stored values is read back through
 * both typed getters, with a fresh store for each row. Then one key is switched between int and
 * string to show that it holds a single value at a time.
 */
#include "platform/Prefs.h"

#include <gtest/gtest.h>

namespace {

using mz::MemoryPrefs;
using mz::PrefValue;

// A value is read only with its own type; anything else falls back to the default, and text
// that looks like a number is never parsed.
struct TypedRead {
    const char* name;
    std::optional<PrefValue> stored;
    int expectInt;
    std::string expectString;
};

const TypedRead kReads[] = {
    {"int", PrefValue(5), 5, "def"},
    {"zero int", PrefValue(0), 0, "def"},
    {"numeric text", PrefValue(std::string("12")), -1, "12"},
    {"empty text", PrefValue(std::string()), -1, ""},
    {"absent", std::nullopt, -1, "def"},
};

TEST(MemoryPrefs, ReadsOnlyWithTheStoredType) {
    for (const TypedRead& r : kReads) {
        MemoryPrefs prefs;
        if (r.stored) {
            // get_if gives null when the row holds text, so std::get in the else branch cannot
            // throw.
            if (const int* i = std::get_if<int>(&*r.stored))
                prefs.setInt("K", *i);
            else
                prefs.setString("K", std::get<std::string>(*r.stored));
        }
        EXPECT_EQ(prefs.getInt("K", -1), r.expectInt) << r.name;
        EXPECT_EQ(prefs.getString("K", "def"), r.expectString) << r.name;
        EXPECT_EQ(prefs.hasKey("K"), r.stored.has_value()) << r.name;
    }
}

TEST(MemoryPrefs, SettingTheOtherTypeReplacesTheValue) {
    MemoryPrefs prefs;
    prefs.setInt("K", 3);
    prefs.setString("K", "3");
    EXPECT_EQ(prefs.getInt("K", -1), -1);
    EXPECT_EQ(prefs.get("K"), std::optional<PrefValue>(std::string("3")));
    prefs.setInt("K", 4);
    EXPECT_EQ(prefs.getString("K", "def"), "def");
    // Three writes to one key leave one entry, not one per type.
    EXPECT_EQ(prefs.all().size(), 1u);
}

}  // namespace
