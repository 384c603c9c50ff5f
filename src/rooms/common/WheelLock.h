#pragma once
// A row of code wheels. Each tap turns one wheel to its next value, wrapping from the
// last back to 0, redraws it and hands the new reading to the room's check.
//
// The lock works on the room's own fields (its images, its value pictures or colours and
// its value array), so the rooms keep the names their views are built with.
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace mz {

class View;

class WheelLock {
public:
    using Check = std::function<void(const std::vector<int>& values)>;

    // Wheel k shows faces[value] as its picture.
    WheelLock(std::vector<View*>& wheels, std::vector<std::string>& faces, std::vector<int>& values);
    // Wheel k is tinted faces[value].
    WheelLock(std::vector<View*>& wheels, std::vector<Color>& faces, std::vector<int>& values);
    // Wheel k is tinted faces[value] and, where `signs` has a picture for the value, shows it:
    // a shape that tells the colour without colour vision (on the wheel's child "sign" where it
    // has one, else as the wheel's own picture). Fewer signs leave the picture as is.
    WheelLock(std::vector<View*>& wheels, std::vector<Color>& faces, std::vector<std::string>& signs,
              std::vector<int>& values);

    // A wheel with values of its own (for example a letter wheel beside digit wheels).
    void setWheelFaces(int wheel, std::vector<std::string> faces);

    // Puts every wheel at `start`; with `redraw` the images are set to match as well
    // (otherwise the scene's pictures are trusted to show the start already).
    void reset(const std::vector<int>& start, bool redraw);

    // Turns the wheel named by `key` ("0" .. "N-1") and runs the check. Any other key,
    // or a wheel without values, changes nothing and returns false.
    bool turn(const std::string& key);

    const std::vector<int>& values() const { return values_; }
    int wheelCount() const { return int(wheels_.size()); }
    // How many values wheel k cycles through (0 for no such wheel).
    int valueCount(int wheel) const;
    bool reads(const std::vector<int>& answer) const { return values_ == answer; }

    // Runs after every turn, with the values as they now stand.
    Check onTurn;

private:
    void draw(int wheel);
    const std::vector<std::string>* picturesOf(int wheel) const;

    std::vector<View*>& wheels_;
    std::vector<std::string>* pictures_ = nullptr;
    std::vector<Color>* colors_ = nullptr;
    std::vector<int>& values_;
    std::vector<std::vector<std::string>> ownFaces_;  // per wheel; empty = the shared list
};

// Parses a wheel key: a plain decimal index below `count`, or -1.
int wheelIndex(const std::string& key, int count);

}  // namespace mz
