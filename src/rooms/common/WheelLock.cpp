/*
 * Keeps a row of values and the views that show them in step, working on vectors the owner holds,
 * which must outlive the lock. A turn parses the key, advances one value within that wheel's
 * count, redraws the wheel and then reports the full reading through onTurn.
 */
#include "rooms/common/WheelLock.h"

#include "platform/View.h"

namespace mz {

int wheelIndex(const std::string& key, int count) {
    // Four digits at most keep i at 9999 or below, so it cannot overflow. With a count of 5, "3"
    // and "03" both give 3, while "5" gives -1.
    if (key.empty() || key.size() > 4) return -1;
    int i = 0;
    for (char ch : key) {
        if (ch < '0' || ch > '9') return -1;
        i = i * 10 + (ch - '0');
    }
    return i < count ? i : -1;
}

WheelLock::WheelLock(std::vector<View*>& wheels, std::vector<std::string>& faces, std::vector<int>& values)
    : wheels_(wheels), pictures_(&faces), values_(values) {}

WheelLock::WheelLock(std::vector<View*>& wheels, std::vector<Color>& faces, std::vector<int>& values)
    : wheels_(wheels), colors_(&faces), values_(values) {}

WheelLock::WheelLock(std::vector<View*>& wheels, std::vector<Color>& faces, std::vector<std::string>& signs,
                     std::vector<int>& values)
    : wheels_(wheels), pictures_(&signs), colors_(&faces), values_(values) {}

void WheelLock::setWheelFaces(int wheel, std::vector<std::string> faces) {
    if (wheel < 0) return;
    // Growing the list leaves any skipped wheels with empty entries, which picturesOf reads as
    // using the shared pictures.
    if (int(ownFaces_.size()) <= wheel) ownFaces_.resize(std::size_t(wheel) + 1);
    ownFaces_[std::size_t(wheel)] = std::move(faces);
}

const std::vector<std::string>* WheelLock::picturesOf(int wheel) const {
    if (wheel >= 0 && wheel < int(ownFaces_.size()) && !ownFaces_[std::size_t(wheel)].empty())
        return &ownFaces_[std::size_t(wheel)];
    return pictures_;
}

int WheelLock::valueCount(int wheel) const {
    if (wheel < 0 || wheel >= wheelCount()) return 0;
    // Colours take precedence: where they are set, their number fixes the cycle, whatever signs or
    // own faces a wheel has.
    if (colors_) return int(colors_->size());
    auto* p = picturesOf(wheel);
    return p ? int(p->size()) : 0;
}

void WheelLock::reset(const std::vector<int>& start, bool redraw) {
    // Sized by the wheels, not by start: wheels beyond the end of start get 0 and surplus start
    // values are ignored.
    values_.assign(wheels_.size(), 0);
    for (std::size_t k = 0; k < values_.size() && k < start.size(); ++k) values_[k] = start[k];
    if (redraw)
        for (int k = 0; k < wheelCount(); ++k) draw(k);
}

void WheelLock::draw(int wheel) {
    View* v = wheels_[std::size_t(wheel)];
    int value = values_[std::size_t(wheel)];
    if (!v || value < 0 || value >= valueCount(wheel)) return;
    if (colors_) {
        v->setColor((*colors_)[std::size_t(value)]);
        if (pictures_ && value < int(pictures_->size())) {
            // A child layer named "sign" carries it untinted, so a sign may sit on a white badge.
            View* sign = v->find("sign");
            (sign ? sign : v)->setSprite((*pictures_)[std::size_t(value)]);
        }
    } else {
        // picturesOf cannot be null here, since valueCount would have been 0 and the check above
        // would have returned.
        v->setSprite((*picturesOf(wheel))[std::size_t(value)]);
    }
}

bool WheelLock::turn(const std::string& key) {
    int i = wheelIndex(key, wheelCount());
    if (i < 0) return false;
    int n = valueCount(i);
    if (n <= 0) return false;
    // The owner's array may be shorter than the row of wheels when reset has not run since they
    // were bound; the added wheels count from 0.
    if (values_.size() < wheels_.size()) values_.resize(wheels_.size(), 0);
    int v = values_[std::size_t(i)] + 1;
    // With six values, 5 becomes 6 and wraps to 0.
    if (v >= n || v < 0) v = 0;  // also a start value beyond the list comes back to 0
    values_[std::size_t(i)] = v;
    draw(i);
    if (onTurn) onTurn(values_);
    return true;
}

}  // namespace mz
