/*
 * Turns single JSON values into the numbers, colours and rectangles of a scene, refusing those of
 * the wrong type or out of range. The readers return false on refusal, and those that take a why
 * string leave a message there for the caller to report beside the field. Colour arrays and
 * rectangles go through readNumber, so its finite and range checks cover their entries too.
 */
#include "platform/SceneJson.h"

#include <cctype>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

namespace mz {

using nlohmann::json;

bool readNumber(const json& j, double lo, double hi, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // NaN compares false against both limits, so the finite check has to catch it.
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = float(v);
    return true;
}

bool readWhole(const json& j, int& out) {
    // Read as unsigned first: a value above the int64 range would turn negative in the signed read
    // below and could pass its check, as 18446744073709551615 would become -1.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > std::uint64_t(INT_MAX)) return false;
        out = int(j.get<std::uint64_t>());
        return true;
    }
    if (!j.is_number_integer()) return false;
    const std::int64_t v = j.get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

bool parseHtmlColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Checked before converting, because stoi throws on "zz" and accepts a sign, as in "+f".
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](std::size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    // "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1 because no fourth pair is
    // there.
    out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
    return true;
}

bool parseColor(const json& j, Color& out, std::string& why) {
    if (j.is_string()) {
        if (parseHtmlColor(j.get<std::string>(), out)) return true;
        why = "colour must be \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha stays 1 when the array has only three entries.
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!readNumber(j[i], 0, 1, v[i])) { why = "colour entries must be numbers from 0 to 1"; return false; }
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    why = "colour must be \"#RRGGBB\" or [r, g, b, a]";
    return false;
}

static bool vec2(const json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && readNumber(j[0], -kMaxCoordinate, kMaxCoordinate, out.x) &&
           readNumber(j[1], -kMaxCoordinate, kMaxCoordinate, out.y);
}

bool parseRect(const json& j, RectTransform& r, std::string& why) {
    if (j.is_string() && j.get<std::string>() == "fill") {
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        r.anchoredPosition = {0, 0};
        return true;
    }
    if (j.is_array()) {
        if (j.size() != 4) { why = "must be [x, y, w, h]"; return false; }
        float v[4];
        for (int i = 0; i < 4; ++i) {
            if (!readNumber(j[i], -kMaxCoordinate, kMaxCoordinate, v[i])) {
                why = "must be [x, y, w, h], numbers within ±100000";
                return false;
            }
        }
        if (v[2] < 0 || v[3] < 0) { why = "width and height must not be negative"; return false; }
        // Measured from the parent's upper-left corner with y down, like the pictures.
        r.anchorMin = r.anchorMax = {0, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = {v[2], v[3]};
        // The pivot is the centre and y points up here, so [10, 20, 100, 40] gives the position
        // (60, -40).
        r.anchoredPosition = {v[0] + v[2] / 2, -(v[1] + v[3] / 2)};
        return true;
    }
    if (j.is_object()) {
        // Keys that are absent leave their part of r as the caller had it.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            Vec2* target = k == "anchorMin" ? &r.anchorMin : k == "anchorMax" ? &r.anchorMax
                         : k == "pivot" ? &r.pivot : k == "pos" ? &r.anchoredPosition
                         : k == "size" ? &r.sizeDelta : nullptr;
            if (!target) { why = "unknown key '" + k + "'"; return false; }
            if (!vec2(*it, *target)) { why = k + " must be [x, y], numbers within ±100000"; return false; }
        }
        return true;
    }
    why = "must be [x, y, w, h], \"fill\" or an object";
    return false;
}

}  // namespace mz
