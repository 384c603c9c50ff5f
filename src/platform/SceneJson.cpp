#include "platform/SceneJson.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace mz {

using nlohmann::json;

bool parseHtmlColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](std::size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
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
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) { why = "colour entries must be numbers"; return false; }
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    why = "colour must be \"#RRGGBB\" or [r, g, b, a]";
    return false;
}

static bool vec2(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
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
            if (!j[i].is_number()) { why = "must be [x, y, w, h] numbers"; return false; }
            v[i] = j[i].get<float>();
        }
        if (v[2] < 0 || v[3] < 0) { why = "width and height must not be negative"; return false; }
        // Measured from the parent's upper-left corner with y down, like the pictures.
        r.anchorMin = r.anchorMax = {0, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = {v[2], v[3]};
        r.anchoredPosition = {v[0] + v[2] / 2, -(v[1] + v[3] / 2)};
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            Vec2* target = k == "anchorMin" ? &r.anchorMin : k == "anchorMax" ? &r.anchorMax
                         : k == "pivot" ? &r.pivot : k == "pos" ? &r.anchoredPosition
                         : k == "size" ? &r.sizeDelta : nullptr;
            if (!target) { why = "unknown key '" + k + "'"; return false; }
            if (!vec2(*it, *target)) { why = k + " must be [x, y]"; return false; }
        }
        return true;
    }
    why = "must be [x, y, w, h], \"fill\" or an object";
    return false;
}

}  // namespace mz
