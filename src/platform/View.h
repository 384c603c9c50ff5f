#pragma once
// The view tree: named elements with a rect transform and optional image, text and button.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace mz {

class Controller;

// 2-D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;
    std::optional<Affine> inverse() const;
};

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct ImageComp {
    std::string sprite;  // "" draws a plain rectangle in `color` (alpha 0 = invisible)
    Color color{1, 1, 1, 1};
    bool raycast = true;
    bool preserveAspect = false;
};

struct TextComp {
    std::string text;
    float size = 28;
    Color color{1, 1, 1, 1};
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool outline = false;  // dark rim so light text reads on any picture
    Color backing{0, 0, 0, 0};  // band behind the lines, sized to them; fades with the text
    float lineSpacing = 1.0f;
    bool raycast = false;
};

// What a button passes to its handler: nothing, a number or a key.
struct ButtonArg {
    enum class Kind { None, Int, String } kind = Kind::None;
    int i = 0;
    std::string s;
    std::string text() const;  // "" for none
    static ButtonArg none() { return {}; }
    static ButtonArg of(int v) { ButtonArg a; a.kind = Kind::Int; a.i = v; return a; }
    static ButtonArg of(std::string v) { ButtonArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
};

struct ButtonComp {
    bool interactable = true;
    Controller* target = nullptr;
    std::string handler;
    ButtonArg arg;
};

// How an element looks when the player asks for larger text: a bigger box, font or plate.
struct LargeLook {
    std::optional<RectTransform> rect;
    float textSize = 0;  // 0 keeps the size
    std::string sprite;  // "" keeps the picture
};

class View {
public:
    explicit View(std::string name, std::uint64_t* revision = nullptr);
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const std::string& name() const { return name_; }
    View* parent() const { return parent_; }
    const std::vector<std::unique_ptr<View>>& children() const { return children_; }
    View* addChild(std::unique_ptr<View> child);
    // Depth-first search of the subtree (this element included).
    View* find(const std::string& name);
    std::string path() const;  // "/GameScene/main/roomRoot/A_1"

    bool shown() const { return shown_; }
    void setShown(bool v);
    bool activeInHierarchy() const;

    RectTransform& rect() { touch(); return rect_; }
    const RectTransform& rect() const { return rect_; }
    Vec2 size() const;  // current size in local units
    void setSize(Vec2 size);
    Vec2 localPosition() const;  // pivot relative to the parent's pivot
    void setLocalPosition(Vec2 p);
    Vec2 position() const;  // pivot in canvas units
    void setPosition(Vec2 p);
    Vec2 scale() const { return rect_.scale; }
    void setScale(Vec2 s) { touch(); rect_.scale = s; }
    float rotation() const { return rect_.rotation; }
    void setRotation(float deg) { touch(); rect_.rotation = deg; }

    // The rectangle in local units, pivot at the origin.
    Box localBox() const;
    Affine localToWorld() const;  // to canvas units
    Affine localTransform() const;
    bool containsWorld(Vec2 p) const;

    std::optional<ImageComp>& image() { touch(); return image_; }
    const std::optional<ImageComp>& image() const { return image_; }
    std::optional<TextComp>& text() { touch(); return text_; }
    const std::optional<TextComp>& text() const { return text_; }
    std::optional<ButtonComp>& button() { return button_; }
    const std::optional<ButtonComp>& button() const { return button_; }

    // Convenience used by controllers; each is a no-op without the component.
    void setSprite(const std::string& sprite);
    std::string sprite() const { return image_ ? image_->sprite : std::string(); }
    void setColor(Color c);  // image colour, else text colour
    Color color() const;
    void setText(const std::string& s);
    std::string textString() const { return text_ ? text_->text : std::string(); }
    void setInteractable(bool v) { if (button_) button_->interactable = v; }
    bool acceptsRays() const;

    // The larger look, if the scene data gives one; `useLarge` switches between it and the
    // look the element had when it was first switched.
    void setLargeLook(LargeLook look) { large_ = std::move(look); }
    bool hasLargeLook() const { return large_.has_value(); }
    void useLarge(bool on);

    Controller* controller = nullptr;  // owned by the scene

private:
    void touch() { if (revision_) ++*revision_; }
    void setRevision(std::uint64_t* r);
    Vec2 parentSize() const;
    Vec2 anchorReference() const;  // where anchoredPosition is measured from, parent-local

    std::string name_;
    std::uint64_t* revision_;
    View* parent_ = nullptr;
    std::vector<std::unique_ptr<View>> children_;
    bool shown_ = true;
    RectTransform rect_;
    std::optional<ImageComp> image_;
    std::optional<TextComp> text_;
    std::optional<ButtonComp> button_;
    std::optional<LargeLook> large_;
    std::optional<LargeLook> normal_;  // kept while the larger look is in use
};

// Every element under `root` with a larger look takes it (true) or gives it back (false).
void useLargeText(View& root, bool on);

// Top-most shown element under a canvas point that accepts rays, or nullptr.
View* hitTest(View& root, Vec2 canvasPoint);
// The button that acts for a hit element: itself or its nearest ancestor with a button.
View* buttonFor(View* hit);

}  // namespace mz
