/*
 * Works out where the elements of a tree sit on the canvas, which of them a point hits, and how
 * they switch to a larger look. Sizes and positions are not stored: each query derives them from
 * the parent's current size, the anchors and the pivot, so a change to a parent shows in its
 * descendants at once. Local transforms are chained up to the root to reach canvas units, and
 * inverted to bring a canvas point back. Changes add to a revision counter that a parent hands
 * down to its whole subtree.
 */
#include "platform/View.h"

#include <cmath>
#include <numbers>

namespace mz {

// The right operand acts first: (m * o).apply(p) equals m.apply(o.apply(p)).
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine> Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis makes the determinant 0, and no inverse exists; callers must
    // handle the empty result.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

std::string ButtonArg::text() const {
    switch (kind) {
        case Kind::Int: return std::to_string(i);
        case Kind::String: return s;
        default: return "";
    }
}

View::View(std::string name, std::uint64_t* revision) : name_(std::move(name)), revision_(revision) {}

View* View::addChild(std::unique_ptr<View> child) {
    child->parent_ = this;
    // The whole added subtree takes this view's counter, replacing the one it was built with, even
    // when this view has none.
    child->setRevision(revision_);
    children_.push_back(std::move(child));
    touch();
    return children_.back().get();
}

void View::setRevision(std::uint64_t* r) {
    revision_ = r;
    for (auto& c : children_) c->setRevision(r);
}

View* View::find(const std::string& name) {
    if (name_ == name) return this;
    // The view itself comes first, then children in order, so with duplicate names the first in
    // depth-first order wins.
    for (auto& c : children_)
        if (View* v = c->find(name)) return v;
    return nullptr;
}

std::string View::path() const {
    return (parent_ ? parent_->path() : std::string()) + "/" + name_;
}

void View::setShown(bool v) {
    if (shown_ != v) { shown_ = v; touch(); }
}

bool View::activeInHierarchy() const {
    for (const View* v = this; v; v = v->parent_)
        if (!v->shown_) return false;
    return true;
}

Vec2 View::parentSize() const {
    return parent_ ? parent_->size() : Vec2{0, 0};
}

Vec2 View::size() const {
    Vec2 p = parentSize();
    // With both anchors at one point the size is sizeDelta alone; stretched from 0 to 1 in a
    // parent 300 wide, a sizeDelta of -20 gives 280. Scale is not counted.
    return {(rect_.anchorMax.x - rect_.anchorMin.x) * p.x + rect_.sizeDelta.x,
            (rect_.anchorMax.y - rect_.anchorMin.y) * p.y + rect_.sizeDelta.y};
}

void View::setSize(Vec2 s) {
    touch();
    Vec2 p = parentSize();
    rect_.sizeDelta = {s.x - (rect_.anchorMax.x - rect_.anchorMin.x) * p.x,
                       s.y - (rect_.anchorMax.y - rect_.anchorMin.y) * p.y};
}

Vec2 View::anchorReference() const {
    if (!parent_) return {0, 0};
    Vec2 ps = parent_->size();
    Vec2 pp = parent_->rect_.pivot;
    Vec2 lo{(rect_.anchorMin.x - pp.x) * ps.x, (rect_.anchorMin.y - pp.y) * ps.y};
    Vec2 hi{(rect_.anchorMax.x - pp.x) * ps.x, (rect_.anchorMax.y - pp.y) * ps.y};
    // The view's own pivot picks the point between its anchors: in a parent 200 wide with pivot
    // 0.5, anchors 0 and 1 lie at -100 and 100, and a pivot of 0.25 gives -50.
    return {lerp(lo.x, hi.x, rect_.pivot.x), lerp(lo.y, hi.y, rect_.pivot.y)};
}

Vec2 View::localPosition() const { return anchorReference() + rect_.anchoredPosition; }

void View::setLocalPosition(Vec2 p) {
    touch();
    rect_.anchoredPosition = p - anchorReference();
}

Vec2 View::position() const { return localToWorld().apply({0, 0}); }

void View::setPosition(Vec2 p) {
    if (!parent_) { setLocalPosition(p); return; }
    auto inv = parent_->localToWorld().inverse();
    // A parent chain scaled to zero cannot be inverted, and the view then stays where it is.
    if (inv) setLocalPosition(inv->apply(p));
}

Box View::localBox() const {
    Vec2 s = size();
    return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

Affine View::localTransform() const {
    Vec2 t = localPosition();
    float rad = rect_.rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scale applies first, then rotation, then the move to the local position.
    return {cs * rect_.scale.x, sn * rect_.scale.x, -sn * rect_.scale.y, cs * rect_.scale.y, t.x, t.y};
}

Affine View::localToWorld() const {
    Affine m = localTransform();
    for (const View* v = parent_; v; v = v->parent_) m = v->localTransform() * m;
    return m;
}

bool View::containsWorld(Vec2 p) const {
    // Testing in local units keeps the box upright whatever the rotation or scale.
    auto inv = localToWorld().inverse();
    return inv && localBox().contains(inv->apply(p));
}

void View::setSprite(const std::string& sprite) {
    if (image_ && image_->sprite != sprite) { image_->sprite = sprite; touch(); }
}

void View::setColor(Color c) {
    if (image_) { if (image_->color != c) { image_->color = c; touch(); } }
    else if (text_ && text_->color != c) { text_->color = c; touch(); }
}

Color View::color() const {
    if (image_) return image_->color;
    if (text_) return text_->color;
    return {};
}

void View::setText(const std::string& s) {
    if (text_ && text_->text != s) { text_->text = s; touch(); }
}

bool View::acceptsRays() const {
    return (image_ && image_->raycast) || (text_ && text_->raycast);
}

static View* hitRec(View& v, Vec2 p) {
    if (!v.shown()) return nullptr;
    auto& kids = v.children();
    // Later children lie on top, so they are tried first, and all children before the view itself.
    // A child may be hit outside its parent's box, but a hidden view rules out its whole subtree.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (View* h = hitRec(**it, p)) return h;
    if (v.acceptsRays() && v.containsWorld(p)) return &v;
    return nullptr;
}

View* hitTest(View& root, Vec2 canvasPoint) { return hitRec(root, canvasPoint); }

View* buttonFor(View* hit) {
    for (View* v = hit; v; v = v->parent())
        if (v->button()) return v;
    return nullptr;
}

void View::useLarge(bool on) {
    if (!large_ || on == normal_.has_value()) return;
    if (on) {
        LargeLook keep;
        keep.rect = rect_;
        if (text_) keep.textSize = text_->size;
        if (image_) keep.sprite = image_->sprite;
        normal_ = keep;
    }
    const LargeLook& to = on ? *large_ : *normal_;
    touch();
    if (to.rect) rect_ = *to.rect;
    if (text_ && to.textSize > 0) text_->size = to.textSize;
    if (image_ && !to.sprite.empty()) image_->sprite = to.sprite;
    // `to` refers into normal_ on the way back, so this must stay the last step.
    if (!on) normal_.reset();
}

void useLargeText(View& root, bool on) {
    root.useLarge(on);
    for (auto& c : root.children()) useLargeText(*c, on);
}

}  // namespace mz
