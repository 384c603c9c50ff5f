/*
 * Chooses the font file for run-time text. A file named by the user wins and is only tested for
 * being readable; otherwise fontconfig is asked for each known family in turn, and the first true
 * match is taken. out is written only on success and error only on failure.
 */
#include "backends/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <strings.h>

namespace mz {

namespace {

// fontconfig always answers with some font; only a face of the asked family will do.
bool matchFamily(const char* family, FontFile& out) {
    FcPattern* pat = FcPatternCreate();
    if (!pat) return false;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions complete the pattern with configured rules and defaults; FcFontMatch
    // expects them to have been done.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;
    bool ok = false;
    FcChar8* name = nullptr;
    // A face can carry several family names, for instance one per language, so each is compared,
    // ignoring case.
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) {
            ok = true;
            break;
        }
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        // The string belongs to match, so it has to be copied before the pattern is destroyed.
        out.path = reinterpret_cast<const char*>(file);
        out.index = index;
    } else {
        ok = false;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace

bool findJapaneseFont(const std::string& chosen, FontFile& out, std::string& error) {
    if (!chosen.empty()) {
        std::FILE* f = std::fopen(chosen.c_str(), "rb");
        if (!f) {
            error = "cannot read the font file " + chosen;
            return false;
        }
        std::fclose(f);
        // A named file is used with its first face, even if it is a collection.
        out = {chosen, 0};
        return true;
    }
    // If fontconfig cannot start, the search ends in the same message as when neither family is
    // found.
    if (FcInit()) {
        for (const char* family : {"Noto Sans CJK JP", "IPAexGothic"})
            if (matchFamily(family, out)) return true;
    }
    error = "no Japanese font found (looked for Noto Sans CJK JP and IPAexGothic); install the Debian "
            "package fonts-noto-cjk or fonts-ipaexfont-gothic, or name a font with --font FILE";
    return false;
}

}  // namespace mz
