/*
 * Builds a scene from its JSON file in two passes. The first walks the elements depth first,
 * following includes, and makes the views and controllers, while controller entries and button
 * wiring are queued because they may name things that come later in the file. The second binds the
 * queued controllers, resolves their references and wires the buttons. Problems are collected
 * rather than stopping at the first, and one is enough for the caller to get no scene. So the
 * readers may leave a half-read value behind once they have reported it.
 */
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Binder.h"
#include "platform/FileText.h"
#include "platform/Scene.h"
#include "platform/SceneJson.h"

namespace mz {

using nlohmann::json;

namespace {

// Deeper than any screen needs; past them a file is a mistake (or made to exhaust the stack).
constexpr int kMaxNesting = 64;
// Compared with the include stack before a file is pushed. The stack starts with the scene file
// itself, so 16 includes inside one another are accepted and the 17th is refused.
constexpr std::size_t kMaxIncludeDepth = 16;

// A controller made during the walk and bound after it. All three pointers are borrowed: the scene
// owns the controller, the element tree the view, and LoadContext::documents the JSON entry.
struct PendingController {
    Controller* c;
    View* v;
    const json* entry;
    std::string path, file;
};

// A button whose target is looked up only once every controller exists. The wiring points into a
// parsed document, so it must be read before load returns.
struct PendingButton {
    View* v;
    const json* wiring;
    std::string path, file;
};

// State shared by one load. It lives on load's stack and takes the parsed documents with it, so
// whatever the scene keeps from the JSON has to be copied out.
struct LoadContext {
    SceneIssueSink& sink;
    const AssetCatalog& assets;
    const ControllerRegistry& registry;
    Scene& scene;
    Engine* engine;
    // Which file each view came from, keyed by address; this works because views are heap objects
    // and moving their unique_ptr does not move them.
    std::unordered_map<const View*, std::string> fileOf;
    std::vector<PendingController> controllers;
    std::vector<PendingButton> buttons;
    // The files now being built, outermost first; a file leaves the list when its element is
    // finished.
    std::vector<std::string> includeStack;
    std::vector<std::unique_ptr<json>> documents;  // keep included files alive
    int depth = 0;  // elements being built, one inside the other

    void error(const std::string& file, const std::string& path, const std::string& field,
               const std::string& message) {
        // Goes past sink.add, which would stamp the sink's current file; during the walk the file
        // is passed along by hand, since it changes with each include.
        sink.issues.push_back({file, path, field, message});
    }
};

// Reads and parses one file and keeps it in ctx.documents; the returned pointer is good for the
// rest of the load. Null means the problem has already been reported, so callers just give up on
// that branch.
const json* readDocument(LoadContext& ctx, const std::string& file, const std::string& fromFile,
                         const std::string& fromPath) {
    // A test on the text alone: ".." is refused wherever it stands, so a name like "a..b.json"
    // fails too.
    if (file.find("..") != std::string::npos || (!file.empty() && file[0] == '/')) {
        ctx.error(fromFile, fromPath, "include", "must name a file inside the scenes folder");
        return nullptr;
    }
    std::string text;
    if (!readWholeFile(ctx.assets.scenePath(file), text)) {
        // A missing include is reported at the element that asked for it. The scene file has no
        // such element, so there the error names the file itself.
        ctx.error(fromFile.empty() ? file : fromFile, fromPath, fromFile.empty() ? "" : "include",
                  "cannot open scene file '" + file + "'");
        return nullptr;
    }
    auto doc = std::make_unique<json>();
    try {
        *doc = json::parse(text);
    } catch (const std::exception& e) {
        ctx.error(file, "", "", std::string("not valid JSON: ") + e.what());
        return nullptr;
    }
    // The vector holds pointers to the documents, not the documents, so growing it leaves earlier
    // json addresses valid for the queued entries.
    ctx.documents.push_back(std::move(doc));
    return ctx.documents.back().get();
}

// Leaves h and v untouched when the name is unknown. A bare "left", "center" or "right" is centred
// vertically: "left" gives Left and Middle, "upper-left" gives Left and Top.
bool parseAlign(const std::string& s, HAlign& h, VAlign& v) {
    static const std::map<std::string, std::pair<HAlign, VAlign>> table = {
        {"left", {HAlign::Left, VAlign::Middle}},           {"center", {HAlign::Center, VAlign::Middle}},
        {"right", {HAlign::Right, VAlign::Middle}},         {"upper-left", {HAlign::Left, VAlign::Top}},
        {"upper-center", {HAlign::Center, VAlign::Top}},    {"upper-right", {HAlign::Right, VAlign::Top}},
        {"lower-left", {HAlign::Left, VAlign::Bottom}},     {"lower-center", {HAlign::Center, VAlign::Bottom}},
        {"lower-right", {HAlign::Right, VAlign::Bottom}},
    };
    auto it = table.find(s);
    if (it == table.end()) return false;
    h = it->second.first;
    v = it->second.second;
    return true;
}

// Fills a fresh ImageComp and stores it whole at the end, so keys that are left out keep the
// component's defaults. A bad key is reported and the loop goes on, to find the other mistakes in
// one run.
void readImage(LoadContext& ctx, const json& j, View& v, const std::string& file, const std::string& path) {
    if (!j.is_object()) { ctx.error(file, path, "image", "must be an object"); return; }
    ImageComp img;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        std::string why;
        if (k == "sprite") {
            if (!it->is_string()) { ctx.error(file, path, "image.sprite", "must be a sprite name"); continue; }
            img.sprite = it->get<std::string>();
            if (!img.sprite.empty() && !ctx.assets.spriteExists(img.sprite))
                ctx.error(file, path, "image.sprite", "no picture '" + img.sprite + "'");
        } else if (k == "color") {
            if (!parseColor(*it, img.color, why)) ctx.error(file, path, "image.color", why);
        } else if (k == "raycast") {
            if (!it->is_boolean()) ctx.error(file, path, "image.raycast", "must be true or false");
            else img.raycast = it->get<bool>();
        } else if (k == "preserveAspect") {
            if (!it->is_boolean()) ctx.error(file, path, "image.preserveAspect", "must be true or false");
            else img.preserveAspect = it->get<bool>();
        } else {
            ctx.error(file, path, "image." + k, "unknown key");
        }
    }
    v.image() = img;
}

// Works as readImage does: defaults first, then the keys present, then one assignment to the view.
void readText(LoadContext& ctx, const json& j, View& v, const std::string& file, const std::string& path) {
    if (!j.is_object()) { ctx.error(file, path, "text", "must be an object"); return; }
    TextComp t;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        std::string f = "text." + k, why;
        if (k == "string") {
            if (!it->is_string()) ctx.error(file, path, f, "must be a string");
            else t.text = it->get<std::string>();
        } else if (k == "size") {
            if (!readNumber(*it, 1, 1000, t.size)) ctx.error(file, path, f, "must be a number from 1 to 1000");
        } else if (k == "lineSpacing") {
            if (!readNumber(*it, 0.1, 10, t.lineSpacing) )
                ctx.error(file, path, f, "must be a number from 0.1 to 10");
        } else if (k == "color") {
            if (!parseColor(*it, t.color, why)) ctx.error(file, path, f, why);
        } else if (k == "backing") {
            if (!parseColor(*it, t.backing, why)) ctx.error(file, path, f, why);
        } else if (k == "align") {
            if (!it->is_string() || !parseAlign(it->get<std::string>(), t.halign, t.valign))
                ctx.error(file, path, f, "must be left, center, right, upper-left, ... or lower-right");
        } else if (k == "wrap" || k == "outline" || k == "raycast") {
            if (!it->is_boolean()) { ctx.error(file, path, f, "must be true or false"); continue; }
            // The three flags share the boolean check above; the chained conditional picks the
            // member that b is written to.
            bool b = it->get<bool>();
            (k == "wrap" ? t.wrap : k == "outline" ? t.outline : t.raycast) = b;
        } else {
            ctx.error(file, path, f, "unknown key");
        }
    }
    v.text() = t;
}

std::unique_ptr<View> buildElement(LoadContext& ctx, const json& j, const std::string& parentPath,
                                   const std::string& file);

// The element's look at the larger text size; read after its own rect, text and image.
void readLargeLook(LoadContext& ctx, const json& j, View& v, const std::string& file, const std::string& path) {
    if (!j.is_object()) { ctx.error(file, path, "large", "must be an object"); return; }
    LargeLook look;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        std::string f = "large." + k, why;
        if (k == "rect") {
            // Parsed into a copy that starts from the normal rect, so the element's own rect stays
            // as it was and the look gets a rect only if parsing succeeds.
            RectTransform r = v.rect();
            if (!parseRect(*it, r, why)) ctx.error(file, path, f, why);
            else look.rect = r;
        } else if (k == "size") {
            // Whether the view has a text can be asked here only because buildElement calls this
            // after all its other keys are read.
            if (!v.text()) ctx.error(file, path, f, "only a text has a size");
            else if (!readNumber(*it, 1, 1000, look.textSize)) ctx.error(file, path, f, "must be a number from 1 to 1000");
        } else if (k == "sprite") {
            if (!v.image()) { ctx.error(file, path, f, "only an image has a sprite"); continue; }
            if (!it->is_string() || it->get<std::string>().empty()) { ctx.error(file, path, f, "must be a sprite name"); continue; }
            look.sprite = it->get<std::string>();
            if (!ctx.assets.spriteExists(look.sprite))
                ctx.error(file, path, f, "no picture '" + look.sprite + "'");
        } else {
            ctx.error(file, path, f, "unknown key");
        }
    }
    v.setLargeLook(std::move(look));
}

// Builds the element held by another file in place of the include object. The parent path is
// passed on unchanged, so paths read as if the element were written here, while errors inside it
// name the included file.
std::unique_ptr<View> buildInclude(LoadContext& ctx, const json& j, const std::string& parentPath,
                                   const std::string& file) {
    // The key must be present: operator[] on a const json does not add a missing one, and reading
    // it is undefined. buildElement checks with contains first.
    const json& inc = j["include"];
    if (!inc.is_string()) {
        ctx.error(file, parentPath, "include", "must be a file name");
        return nullptr;
    }
    std::string target = inc.get<std::string>();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "include" && it.key() != "shown")
            ctx.error(file, parentPath, it.key(), "only \"shown\" may stand beside \"include\"");
    // Only files still being built count. A including B including A is refused, but two siblings
    // may include the same file; each gets its own parse and its own views.
    for (auto& f : ctx.includeStack)
        if (f == target) {
            ctx.error(file, parentPath, "include", "'" + target + "' includes itself");
            return nullptr;
        }
    if (ctx.includeStack.size() > kMaxIncludeDepth) {
        ctx.error(file, parentPath, "include",
                  "includes nested deeper than " + std::to_string(kMaxIncludeDepth) + " files");
        return nullptr;
    }
    const json* doc = readDocument(ctx, target, file, parentPath);
    if (!doc) return nullptr;
    ctx.includeStack.push_back(target);
    auto v = buildElement(ctx, *doc, parentPath, target);
    ctx.includeStack.pop_back();
    // Applied after the build, so it wins over a "shown" in the included file. With includes
    // inside includes the outermost one wins.
    if (v && j.contains("shown")) {
        if (j["shown"].is_boolean()) v->setShown(j["shown"].get<bool>());
        else ctx.error(file, parentPath, "shown", "must be true or false");
    }
    return v;
}

// Makes a view and its whole subtree, or returns null after reporting why. Once the view exists it
// is always returned, even with errors in its keys, and callers add it to the tree; the raw
// pointers queued below rely on that.
std::unique_ptr<View> buildElement(LoadContext& ctx, const json& j, const std::string& parentPath,
                                   const std::string& file) {
    if (!j.is_object()) {
        ctx.error(file, parentPath, "children", "an element must be an object");
        return nullptr;
    }
    // The 64th level is built and the 65th refused. An include uses two levels, one for the
    // include object and one for the element in the other file.
    if (ctx.depth >= kMaxNesting) {
        ctx.error(file, parentPath, "children", "elements nested deeper than " + std::to_string(kMaxNesting) + " levels");
        return nullptr;
    }
    // Counts this element for as long as the call runs; the destructor takes it back on every
    // return path, including the early ones below.
    struct Level {
        int& d;
        explicit Level(int& depth) : d(depth) { ++d; }
        ~Level() { --d; }
    } level(ctx.depth);
    if (j.contains("include")) return buildInclude(ctx, j, parentPath, file);
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        ctx.error(file, parentPath + "/?", "name", "every element needs a name");
        return nullptr;
    }
    std::string name = nameIt->get<std::string>();
    std::string path = parentPath + "/" + name;
    auto v = std::make_unique<View>(name);
    ctx.fileOf[v.get()] = file;
    // Elements fill their parent unless they say otherwise.
    std::string unused;
    // Has to come before the key loop, where an explicit "rect" overwrites it.
    parseRect(json("fill"), v->rect(), unused);
    const json* children = nullptr;
    const json* large = nullptr;
    // nlohmann::json keeps object keys sorted, so they arrive alphabetically and not as written.
    // "large" would come before "rect" and "text", and "children" before "controller", which is
    // why those two are only noted here and handled after the loop.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        std::string why;
        // Accepted and skipped: the name is already read and a comment is for people. Without this
        // branch both would be reported as unknown keys.
        if (k == "name" || k == "comment") {
        } else if (k == "large") {
            large = &*it;
        } else if (k == "rect") {
            if (!parseRect(*it, v->rect(), why)) ctx.error(file, path, "rect", why);
        } else if (k == "shown") {
            if (!it->is_boolean()) ctx.error(file, path, "shown", "must be true or false");
            else v->setShown(it->get<bool>());
        } else if (k == "scale") {
            float sx = 0, sy = 0;
            // One number scales both axes, so 1.5 becomes {1.5, 1.5}; a pair such as [-1, 1] sets
            // them apart. Negative values are within the range.
            if (readNumber(*it, -kMaxScale, kMaxScale, sx)) v->setScale({sx, sx});
            else if (it->is_array() && it->size() == 2 && readNumber((*it)[0], -kMaxScale, kMaxScale, sx) &&
                     readNumber((*it)[1], -kMaxScale, kMaxScale, sy))
                v->setScale({sx, sy});
            else ctx.error(file, path, "scale", "must be a number or [x, y], within ±1000");
        } else if (k == "rotation") {
            float deg = 0;
            if (!readNumber(*it, -kMaxDegrees, kMaxDegrees, deg))
                ctx.error(file, path, "rotation", "must be a number of degrees within ±36000");
            else v->setRotation(deg);
        } else if (k == "image") {
            readImage(ctx, *it, *v, file, path);
        } else if (k == "text") {
            readText(ctx, *it, *v, file, path);
        } else if (k == "button") {
            if (!it->is_object()) { ctx.error(file, path, "button", "must be an object"); continue; }
            // The component exists from now on, but its target may be a controller further down
            // the file, so wiring waits for wireButton.
            v->button() = ButtonComp{};
            ctx.buttons.push_back({v.get(), &*it, path, file});
        } else if (k == "controller") {
            if (!it->is_object() || !it->contains("class") || !(*it)["class"].is_string()) {
                ctx.error(file, path, "controller.class", "a controller needs its class name");
                continue;
            }
            std::string cls = (*it)["class"].get<std::string>();
            auto c = ctx.registry.create(cls);
            if (!c) { ctx.error(file, path, "controller.class", "unknown controller class '" + cls + "'"); continue; }
            // The view gets a plain pointer and the scene takes ownership two lines on. Both uses
            // of c.get() must stay ahead of the move, which leaves c null.
            v->controller = c.get();
            ctx.controllers.push_back({c.get(), v.get(), &*it, path, file});
            ctx.scene.controllers().push_back(std::move(c));
            ctx.scene.controllers().back()->started = false;
        } else if (k == "children") {
            if (!it->is_array()) ctx.error(file, path, "children", "must be a list");
            else children = &*it;
        } else {
            ctx.error(file, path, k, "unknown key");
        }
    }
    if (large) readLargeLook(ctx, *large, *v, file, path);
    // Children come after this element's own controller is queued, so a parent is bound before its
    // descendants. A child that fails is left out and its siblings are still built, to gather
    // their errors too.
    if (children)
        for (auto& ch : *children)
            if (auto child = buildElement(ctx, ch, path, file)) v->addChild(std::move(child));
    return v;
}

// Copies the wiring into the button, finds the controller it calls, then checks that the handler
// exists and takes this kind of argument. A wrong name thus fails the load instead of a later tap.
void wireButton(LoadContext& ctx, PendingButton& pb) {
    const json& wiring = *pb.wiring;
    ButtonComp& b = *pb.v->button();
    std::string targetName;
    for (auto it = wiring.begin(); it != wiring.end(); ++it) {
        const std::string& k = it.key();
        if (k == "target") {
            if (!it->is_string()) ctx.error(pb.file, pb.path, "button.target", "must be a controller name");
            else targetName = it->get<std::string>();
        } else if (k == "call") {
            if (!it->is_string()) ctx.error(pb.file, pb.path, "button.call", "must be a handler name");
            else b.handler = it->get<std::string>();
        } else if (k == "arg") {
            int n = 0;
            // The JSON type decides the kind: 3 is a whole number and "3" a string. They are not
            // converted into each other, so "3" fails for a handler that takes a whole number.
            if (readWhole(*it, n)) b.arg = ButtonArg::of(n);
            else if (it->is_string()) b.arg = ButtonArg::of(it->get<std::string>());
            else ctx.error(pb.file, pb.path, "button.arg", "must be a whole number or a string");
        } else if (k == "interactable") {
            if (!it->is_boolean()) ctx.error(pb.file, pb.path, "button.interactable", "must be true or false");
            else b.interactable = it->get<bool>();
        } else {
            ctx.error(pb.file, pb.path, "button." + k, "unknown key");
        }
    }
    if (b.handler.empty()) {
        ctx.error(pb.file, pb.path, "button.call", "missing");
        return;
    }
    if (!targetName.empty()) {
        b.target = ctx.scene.findController(targetName);
        if (!b.target) {
            ctx.error(pb.file, pb.path, "button.target", "no controller '" + targetName + "' in the scene");
            return;
        }
    } else {
        // Without a target the nearest controller wins, starting with the button's own element and
        // going up to the root. For /main/A_1/doorBtn that is doorBtn, then A_1, then main.
        for (View* p = pb.v; p && !b.target; p = p->parent()) b.target = p->controller;
        if (!b.target) {
            ctx.error(pb.file, pb.path, "button.target", "no controller owns this button; name its target");
            return;
        }
    }
    const Controller::Handler* h = b.target->handler(b.handler);
    if (!h) {
        ctx.error(pb.file, pb.path, "button.call",
                  "'" + b.handler + "' is not a handler of " + b.target->className());
        return;
    }
    // Must match exactly, so an argument given to a handler that takes none is an error as much as
    // a missing one.
    if (h->arg != b.arg.kind) {
        const char* need = h->arg == ButtonArg::Kind::Int ? "a whole number"
                         : h->arg == ButtonArg::Kind::String ? "a string" : "no argument";
        ctx.error(pb.file, pb.path, "button.arg", "'" + b.handler + "' takes " + std::string(need));
    }
}

}  // namespace

// Runs the walk, then bind, resolve and wiring in that order, and hands the scene over only if no
// step reported anything. When the file can't be read the queues are empty and the later steps do
// nothing.
std::unique_ptr<Scene> SceneLoader::load(const std::string& name, Engine* engine,
                                         std::vector<SceneIssue>& issues) const {
    SceneIssueSink sink;
    sink.assets = &assets_;
    std::string file = name + ".json";
    sink.file = file;
    auto scene = std::make_unique<Scene>(name);
    // The include stack starts with the scene's own file, so an element that includes it is
    // refused as a loop.
    LoadContext ctx{sink, assets_, registry_, *scene, engine, {}, {}, {}, {file}, {}};
    const json* doc = readDocument(ctx, file, "", "");
    if (doc) {
        if (!doc->is_object()) {
            ctx.error(file, "", "", "a scene file must be an object");
        } else {
            for (auto it = doc->begin(); it != doc->end(); ++it) {
                const std::string& k = it.key();
                if (k == "scene") {
                    if (!it->is_string() || it->get<std::string>() != name)
                        ctx.error(file, "", "scene", "must be \"" + name + "\"");
                } else if (k == "canvas") {
                    const json& c = *it;
                    if (c.contains("reference")) {
                        const json& r = c["reference"];
                        Vec2 ref;
                        // Stored only if both numbers are good; otherwise the scaler keeps its
                        // default reference.
                        if (r.is_array() && r.size() == 2 && readNumber(r[0], 16, 16384, ref.x) &&
                            readNumber(r[1], 16, 16384, ref.y))
                            scene->canvas().reference = ref;
                        else ctx.error(file, "", "canvas.reference", "must be [width, height], 16 to 16384");
                    }
                    if (c.contains("match")) {
                        std::string m = c["match"].is_string() ? c["match"].get<std::string>() : "";
                        if (m == "width") scene->canvas().mode = CanvasScaler::Mode::MatchWidth;
                        else if (m == "expand") scene->canvas().mode = CanvasScaler::Mode::Expand;
                        else ctx.error(file, "", "canvas.match", "must be \"width\" or \"expand\"");
                    }
                } else if (k == "elements") {
                    if (!it->is_array()) { ctx.error(file, "", "elements", "must be a list"); continue; }
                    // Paths start at the scene name: element "A_1" in scene "main" is reported as
                    // "/main/A_1".
                    for (auto& e : *it)
                        if (auto v = buildElement(ctx, e, "/" + name, file)) scene->root().addChild(std::move(v));
                } else if (k != "comment") {
                    ctx.error(file, "", k, "unknown key");
                }
            }
        }
    }
    // The root is not made by buildElement, so it is entered here; the upward search in fileOf
    // below then ends at the scene file for a view in this tree.
    ctx.fileOf[&scene->root()] = file;
    // Controllers: bind in scene-file order, then references, then buttons.
    std::vector<std::unique_ptr<Binder>> binders;
    for (auto& pc : ctx.controllers) {
        // These are set before bind so that it runs with its view, scene and engine in place. The
        // class entry can be read unchecked, as only controllers with a string class were queued.
        pc.c->view_ = pc.v;
        pc.c->scene_ = scene.get();
        pc.c->engine_ = engine;
        pc.c->className_ = (*pc.entry)["class"].get<std::string>();
        // The sink is shared, so issues added through it during bind carry the file that holds
        // this controller's entry, which may be an include.
        sink.file = pc.file;
        auto b = std::make_unique<Binder>(*pc.c, (*pc.entry), sink, pc.path + ":controller");
        pc.c->bind(*b);
        b->checkUnknownKeys();
        binders.push_back(std::move(b));
    }
    // A separate loop, since a reference may lead to a controller that is bound later than the one
    // naming it.
    for (auto& b : binders) b->resolve(*scene);
    for (auto& pb : ctx.buttons) wireButton(ctx, pb);
    // Controllers cross-check only a scene that loaded without issues, so validate need not cope
    // with references or buttons that failed. What it reports still counts, as the issues are read
    // afterwards.
    if (sink.issues.empty()) {
        // Captures ctx by reference, so the check must not be kept beyond this call. A view
        // without an entry of its own takes the file of its nearest ancestor that has one.
        SceneCheck check{sink, [&ctx](const View* v) {
                             for (const View* p = v; p; p = p->parent()) {
                                 auto it = ctx.fileOf.find(p);
                                 if (it != ctx.fileOf.end()) return it->second;
                             }
                             return std::string();
                         },
                         *scene};
        for (auto& c : scene->controllers()) c->validate(check);
    }
    // Replaces whatever the caller's list held, so it is empty after a success.
    issues = sink.issues;
    // Returning here destroys the partly built scene along with its views and controllers.
    if (!issues.empty()) return nullptr;
    return scene;
}

}  // namespace mz
