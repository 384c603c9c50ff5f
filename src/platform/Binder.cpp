/*
 * Fills a controller's members from two sources, reporting mismatches to the issue sink and
 * carrying on. Element overloads search the view tree below the controller and record what they
 * find in elementFields_. Value overloads go through value(), which looks a name up in the JSON
 * entry and marks it in consumed_. References to other controllers wait in deferred_ until
 * resolve() is given the scene. checkUnknownKeys() compares the entry with consumed_, so it must
 * run after the controller has declared its fields. Controller, entry and sink are held by
 * reference and must outlive the binder.
 */
#include "platform/Binder.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Scene.h"
#include "platform/SceneJson.h"

namespace mz {

using nlohmann::json;

Binder::Binder(Controller& c, const json& entry, SceneIssueSink& sink, const std::string& path)
    : c_(c), entry_(entry), sink_(sink), path_(path) {}

void Binder::error(const std::string& field, const std::string& message) {
    sink_.add(path_, field, message);
}

// The elements of that name in the controller's own part of the tree: the search does
// not enter elements that carry another controller.
static void collect(View* v, const Controller* self, const std::string& name, std::vector<View*>& out) {
    if (v->controller && v->controller != self) return;
    if (v->name() == name) out.push_back(v);
    for (auto& ch : v->children()) collect(ch.get(), self, name, out);
}

// Tests the root by name directly and starts the walk at its children, so the ownership test in
// collect() is not applied to the root itself. Matches come in tree order, the first one is
// returned, and count lets the caller report duplicates.
static View* findOwn(View* root, const Controller* self, const std::string& name, int& count) {
    std::vector<View*> found;
    if (root->name() == name) found.push_back(root);
    for (auto& ch : root->children()) collect(ch.get(), self, name, found);
    count = int(found.size());
    return found.empty() ? nullptr : found.front();
}

// Needs a non-null v. Need::Element takes the default branch, so mere existence is enough for it.
bool Binder::checkNeed(View* v, Need need, const std::string& field) {
    switch (need) {
        case Need::Image:
            if (!v->image()) { error(field, "element '" + v->name() + "' has no image"); return false; }
            break;
        case Need::Text:
            if (!v->text()) { error(field, "element '" + v->name() + "' has no text"); return false; }
            break;
        case Need::Button:
            if (!v->button()) { error(field, "element '" + v->name() + "' has no button"); return false; }
            break;
        default: break;
    }
    return true;
}

void Binder::field(const char* name, View*& v, Need need) {
    int count = 0;
    // The member is overwritten even when nothing is found, so a default set by the controller
    // does not survive. A missing element returns early and leaves no record in elementFields_.
    v = findOwn(c_.view_, &c_, name, count);
    if (!v) { error(name, "no element named '" + std::string(name) + "' for this field"); return; }
    if (count > 1) error(name, "several elements are named '" + std::string(name) + "'");
    // An element of the wrong kind becomes null but is still recorded below, unlike a missing one.
    if (!checkNeed(v, need, name)) v = nullptr;
    c_.elementFields_.push_back({name, {v}, false});
}

void Binder::field(const char* name, std::vector<View*>& v, Need need, int count) {
    v.clear();
    // Indices are probed from 0 until one is missing. With "slot[0]", "slot[1]" and "slot[3]" the
    // loop ends at 2 and v holds two entries.
    for (int i = 0;; ++i) {
        int n = 0;
        std::string el = std::string(name) + "[" + std::to_string(i) + "]";
        View* e = findOwn(c_.view_, &c_, el, n);
        if (!e) break;
        if (n > 1) error(name, "several elements are named '" + el + "'");
        // The null entry is kept so that later elements stay at the index in their name.
        if (!checkNeed(e, need, name)) e = nullptr;
        v.push_back(e);
    }
    // A negative count accepts whatever length was found.
    if (count >= 0 && int(v.size()) != count)
        error(name, "needs " + std::to_string(count) + " elements named '" + name + "[0]' ... '" + name + "[" +
                        std::to_string(count - 1) + "]', found " + std::to_string(v.size()));
    c_.elementFields_.push_back({name, v, true});
}

void Binder::fieldWithGaps(const char* name, std::vector<View*>& v, Need need, int count) {
    // Sized up front so that position i belongs to "name[i]" whether or not it exists. With count
    // 3 and only [0] and [2] present, v ends as element, null, element. An element lacking the
    // needed part also leaves its slot null, but with an error.
    v.assign(std::size_t(count > 0 ? count : 0), nullptr);
    for (int i = 0; i < count; ++i) {
        int n = 0;
        std::string el = std::string(name) + "[" + std::to_string(i) + "]";
        View* e = findOwn(c_.view_, &c_, el, n);
        if (!e) continue;
        if (n > 1) error(name, "several elements are named '" + el + "'");
        if (checkNeed(e, need, name)) v[std::size_t(i)] = e;
    }
    // Probes the index just past the end: with count 3, an element named "name[3]" is reported.
    int n = 0;
    std::string beyond = std::string(name) + "[" + std::to_string(count) + "]";
    if (findOwn(c_.view_, &c_, beyond, n))
        error(name, "has at most " + std::to_string(count) + " entries, found '" + beyond + "'");
    c_.elementFields_.push_back({name, v, true});
}

// Returns a pointer into entry_, or null when the key is absent. Callers do nothing on null, so an
// absent optional value leaves the member at its default.
const json* Binder::value(const char* name, Opt opt) {
    // Marked before the lookup and before any type check, so a key with a bad value gets its own
    // error and is not reported again as unknown.
    consumed_.insert(name);
    auto it = entry_.find(name);
    if (it == entry_.end()) {
        if (opt == Opt::Required) error(name, "missing");
        return nullptr;
    }
    return &*it;
}

void Binder::field(const char* name, std::string& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        if (j->is_string()) v = j->get<std::string>();
        else error(name, "must be a string");
    }
}

void Binder::field(const char* name, int& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        if (!readWhole(*j, v)) error(name, "must be a whole number");
    }
}

void Binder::field(const char* name, float& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        if (!readNumber(*j, -1e6, 1e6, v)) error(name, "must be a number within ±1000000");
    }
}

void Binder::field(const char* name, bool& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        if (j->is_boolean()) v = j->get<bool>();
        else error(name, "must be true or false");
    }
}

void Binder::field(const char* name, Color& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        std::string why;
        if (!parseColor(*j, v, why)) error(name, why);
    }
}

void Binder::field(const char* name, std::vector<std::string>& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        // Cleared once the key is known to be present, so an absent optional list keeps its
        // default entries. A bad element ends the reading but keeps those before it: ["a", 3]
        // leaves just "a".
        v.clear();
        if (!j->is_array()) { error(name, "must be a list of strings"); return; }
        for (auto& e : *j) {
            if (!e.is_string()) { error(name, "must be a list of strings"); return; }
            v.push_back(e.get<std::string>());
        }
    }
}

void Binder::field(const char* name, std::vector<int>& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        v.clear();
        if (!j->is_array()) { error(name, "must be a list of whole numbers"); return; }
        for (auto& e : *j) {
            int n = 0;
            if (!readWhole(e, n)) { error(name, "must be a list of whole numbers"); return; }
            v.push_back(n);
        }
    }
}

void Binder::field(const char* name, std::vector<Color>& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        v.clear();
        if (!j->is_array()) { error(name, "must be a list of colours"); return; }
        for (std::size_t i = 0; i < j->size(); ++i) {
            Color c;
            std::string why;
            // The index becomes part of the reported field, such as "name.2" for the third colour,
            // and reading stops there.
            if (!parseColor((*j)[i], c, why)) { error(std::string(name) + "." + std::to_string(i), why); return; }
            v.push_back(c);
        }
    }
}

void Binder::sprite(const char* name, std::string& v, Opt opt) {
    if (auto* j = value(name, opt)) {
        if (!j->is_string()) { error(name, "must be a sprite name"); return; }
        v = j->get<std::string>();
        // The existence check is skipped when the sink has no assets. A name without a picture is
        // reported but stays in v.
        if (sink_.assets && !sink_.assets->spriteExists(v)) error(name, "no picture '" + v + "'");
    }
}

void Binder::sprites(const char* name, std::vector<std::string>& v, int count) {
    field(name, v, Opt::Required);
    // Walks whatever v holds now, so entries left from before are checked too when the key is
    // absent.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (sink_.assets && !sink_.assets->spriteExists(v[i]))
            error(std::string(name) + "." + std::to_string(i), "no picture '" + v[i] + "'");
    // The contains() test avoids a second complaint about the count when field() has already
    // reported the key as missing.
    if (count >= 0 && entry_.contains(name) && int(v.size()) != count)
        error(name, "needs " + std::to_string(count) + " sprites, found " + std::to_string(v.size()));
}

void Binder::clips(const char* name, std::vector<std::string>& v, Opt opt) {
    // With an absent optional key v keeps its defaults, and the loop below checks those names as
    // well.
    field(name, v, opt);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (sink_.assets && !sink_.assets->clipExists(v[i]))
            error(std::string(name) + "." + std::to_string(i), "no sound clip '" + v[i] + "'");
}

void Binder::addHandler(const char* name, ButtonArg::Kind kind,
                        std::function<void(Controller*, const ButtonArg&)> fn) {
    // Keyed by name, so declaring the same name twice keeps the later handler.
    c_.handlers_[name] = {kind, std::move(fn)};
}

// Runs the lookups queued by ref(). They capture this binder, the name pointer and the address of
// the controller's member, so all three must still be alive here. Clearing afterwards keeps a
// second call from repeating them.
void Binder::resolve(Scene& s) {
    for (auto& d : deferred_) d(s);
    deferred_.clear();
}

void Binder::checkUnknownKeys() {
    for (auto it = entry_.begin(); it != entry_.end(); ++it) {
        // "class" is exempt because no field declares it. Element fields do not enter consumed_,
        // so an entry key that merely shares an element field's name is still reported.
        if (it.key() == "class" || consumed_.count(it.key())) continue;
        error(it.key(), "not a field of " + c_.className());
    }
}

}  // namespace mz
