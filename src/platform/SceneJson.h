#pragma once
// Small readers for values of the scene files.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Geometry.h"
#include "platform/View.h"

namespace mz {

// Limits of the numbers scene data may hold: beyond them a value is a mistake, and would
// overflow a float or the drawing's integer pixels.
constexpr double kMaxCoordinate = 100000;  // positions and sizes, canvas units
constexpr double kMaxScale = 1000;
constexpr double kMaxDegrees = 36000;

// A finite number within [lo, hi], read without converting out of range first.
bool readNumber(const nlohmann::json& j, double lo, double hi, float& out);
// A whole number that fits an int.
bool readWhole(const nlohmann::json& j, int& out);

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with 0..1 floats.
bool parseColor(const nlohmann::json& j, Color& out, std::string& why);
// HTML colour text to a colour; false when it does not parse.
bool parseHtmlColor(const std::string& text, Color& out);
// [x, y, w, h] from the parent's upper-left corner, y down; "fill"; or
// {"anchorMin", "anchorMax", "pivot", "pos", "size"}.
bool parseRect(const nlohmann::json& j, RectTransform& out, std::string& why);

}  // namespace mz
