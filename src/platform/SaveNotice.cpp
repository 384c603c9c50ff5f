/*
 * Shows the settings' save notices as a line of text on a plate in the current scene. Each update
 * takes a waiting notice, restarts the timer, and then places, fades and fills the line. The view
 * is built on first need and belongs to the scene's tree, so line_ is a borrowed pointer that
 * lasts only as long as that scene.
 */
#include "platform/SaveNotice.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace mz {

void SaveNotice::update(Engine& engine, Prefs& prefs) {
    now_ = engine.time();
    Prefs::Notice n = prefs.takeNotice();
    if (n != Prefs::Notice::None) {
        // problem() fits the notice here because takeNotice() has already settled late writes.
        text_ = saveNoticeText(n, prefs.problem());
        shownUntil_ = now_ + kShownSeconds;
    }
    // Must come before lineFor(), which returns line_ unchecked. A notice still running gets a new
    // line in the new scene.
    if (engine.sceneSerial() != sceneSerial_) {
        sceneSerial_ = engine.sceneSerial();
        line_ = nullptr;  // the scene that held it is gone
    }
    const bool showing = shownUntil_ > now_;
    if (!showing && !line_) return;
    View* line = lineFor(engine);
    if (!line) return;
    line->setShown(showing);
    if (!showing) return;
    const float top = -engine.scene()->noticeTop();
    if (std::as_const(*line).rect().anchoredPosition.y != top) line->rect().anchoredPosition.y = top;
    // Opaque until the last half second: with 0.25 s left alpha is 0.5, and the plate's is 0.4.
    const float alpha = float(std::clamp((shownUntil_ - now_) / kFadeSeconds, 0.0, 1.0));
    line->setColor({0, 0, 0, 0.8f * alpha});
    // Relies on lineFor() adding the text as the line's first child.
    View* words = line->children().front().get();
    if (words->text()->text != text_) words->text()->text = text_;
    const float size = engine.largeText() ? kLargeSize : kSize;
    if (words->text()->size != size) words->text()->size = size;
    words->setColor({1, 1, 1, alpha});
}

View* SaveNotice::lineFor(Engine& engine) {
    if (line_) return line_;
    Scene* scene = engine.scene();
    if (!scene) return nullptr;
    // Near the top of the canvas, under the corner buttons (update places it), over everything
    // the scene draws.
    auto line = std::make_unique<View>("saveNotice");
    RectTransform& r = line->rect();
    r.anchorMin = r.anchorMax = {0.5f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.anchoredPosition = {0, -96};
    r.sizeDelta = {560, 96};
    ImageComp plate;
    plate.raycast = false;
    line->image() = plate;
    auto words = std::make_unique<View>("text");
    words->rect().anchorMin = {0, 0};
    words->rect().anchorMax = {1, 1};
    words->rect().sizeDelta = {-24, 0};
    TextComp t;
    t.size = kSize;
    words->text() = t;
    line->addChild(std::move(words));
    line_ = scene->root().addChild(std::move(line));
    return line_;
}

}  // namespace mz
