#pragma once
// Binds a controller's declared fields to the scene data, by name.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Controller.h"
#include "platform/Geometry.h"

namespace mz {

class Scene;
struct SceneIssueSink;

class Binder {
public:
    enum class Need { Element, Image, Text, Button };
    enum class Opt { Required, Optional };

    Binder(Controller& c, const nlohmann::json& entry, SceneIssueSink& sink, const std::string& path);

    // Elements: the element of that name inside the controller's subtree.
    void field(const char* name, View*& v, Need need = Need::Element);
    // Element arrays: elements named "name[0]", "name[1]", ... (count checked when given).
    void field(const char* name, std::vector<View*>& v, Need need = Need::Element, int count = -1);
    // Element arrays with gaps: always `count` entries, a missing "name[i]" is a null
    // entry (a list slot that needs no element of its own).
    void fieldWithGaps(const char* name, std::vector<View*>& v, Need need, int count);
    // Values from the controller's entry.
    void field(const char* name, std::string& v, Opt opt = Opt::Required);
    void field(const char* name, int& v, Opt opt = Opt::Required);
    void field(const char* name, float& v, Opt opt = Opt::Required);
    void field(const char* name, bool& v, Opt opt = Opt::Required);
    void field(const char* name, Color& v, Opt opt = Opt::Required);
    void field(const char* name, std::vector<std::string>& v, Opt opt = Opt::Required);
    void field(const char* name, std::vector<int>& v, Opt opt = Opt::Required);
    void field(const char* name, std::vector<Color>& v, Opt opt = Opt::Required);
    // Pictures and sound clips: must exist among the assets.
    void sprite(const char* name, std::string& v, Opt opt = Opt::Required);
    void sprites(const char* name, std::vector<std::string>& v, int count = -1);
    void clips(const char* name, std::vector<std::string>& v, Opt opt = Opt::Required);
    // A value of the controller's entry read by the controller itself (a block of rows);
    // nullptr when absent.
    const nlohmann::json* block(const char* name) { return value(name, Opt::Optional); }
    // Another controller of the scene, found by its type.
    template <class T>
    void ref(const char* name, T*& ptr) {
        consumed_.insert(name);
        deferred_.push_back([this, name, &ptr](Scene& s) {
            ptr = findController<T>(s);
            if (!ptr) error(name, "no controller of the needed kind in the scene");
        });
    }

    template <class C>
    void handler(const char* name, void (C::*fn)()) {
        addHandler(name, ButtonArg::Kind::None,
                   [fn](Controller* c, const ButtonArg&) { (static_cast<C*>(c)->*fn)(); });
    }
    template <class C>
    void handler(const char* name, void (C::*fn)(int)) {
        addHandler(name, ButtonArg::Kind::Int,
                   [fn](Controller* c, const ButtonArg& a) { (static_cast<C*>(c)->*fn)(a.i); });
    }
    template <class C>
    void handler(const char* name, void (C::*fn)(const std::string&)) {
        addHandler(name, ButtonArg::Kind::String,
                   [fn](Controller* c, const ButtonArg& a) { (static_cast<C*>(c)->*fn)(a.s); });
    }
    template <class C>
    void handler(const char* name, void (C::*fn)(std::string)) {
        addHandler(name, ButtonArg::Kind::String,
                   [fn](Controller* c, const ButtonArg& a) { (static_cast<C*>(c)->*fn)(a.s); });
    }

    void resolve(Scene& s);
    // Entries of the controller that no field took: misspellings, left-overs.
    void checkUnknownKeys();
    void error(const std::string& field, const std::string& message);

private:
    template <class T>
    static T* findController(Scene& s);
    void addHandler(const char* name, ButtonArg::Kind kind,
                    std::function<void(Controller*, const ButtonArg&)> fn);
    const nlohmann::json* value(const char* name, Opt opt);
    bool checkNeed(View* v, Need need, const std::string& field);

    Controller& c_;
    const nlohmann::json& entry_;
    SceneIssueSink& sink_;
    std::string path_;
    std::vector<std::function<void(Scene&)>> deferred_;
    std::set<std::string> consumed_;
};

}  // namespace mz

#include "platform/Scene.h"

namespace mz {
template <class T>
T* Binder::findController(Scene& s) {
    for (auto& c : s.controllers())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
}  // namespace mz
