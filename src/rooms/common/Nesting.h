#pragma once
// Scene checks for pictures and buttons that must lie inside another picture, so that
// hiding the outer one is what hides them (a key inside the open safe, a saw behind a door).
#include <string>

#include "platform/Scene.h"
#include "platform/View.h"

namespace mz {

inline bool sitsInside(const View* v, const View* container) {
    for (const View* p = v ? v->parent() : nullptr; p; p = p->parent())
        if (p == container) return true;
    return false;
}

inline void requireInside(SceneCheck& check, const View* v, const View* container, const std::string& field,
                          const std::string& containerField) {
    if (v && container && !sitsInside(v, container))
        check.error(v, field, "must sit inside " + containerField);
}

}  // namespace mz
