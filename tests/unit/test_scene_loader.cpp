// Scene files: what a good one binds, and how a broken one is reported (file, element
// path, field), never by a crash or a silent gap.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SceneTestKit.h"
#include "app/SceneChecker.h"
#include "platform/Assets.h"
#include "platform/Scene.h"

using namespace mz;
using mz::test::Probe;
using mz::test::TempAssets;
using nlohmann::json;

namespace {

// Paths here start at the asset root, as TempAssets reads and edits them. Names inside "include"
// and in reported issues start at the scenes folder instead, so the same lamps file is
// "sample/lamps.json" there.
const char* kScene = "scenes/SampleScene.json";
const char* kLamps = "scenes/sample/lamps.json";
// This has to match the element's text in the sample scene character for character, because the
// edits find their place by searching for it. The cases below swap it for something else, repeat
// it, or wrap it in another controller's element.
const std::string kDone = R"({ "name": "doneImg", "rect": [260, 320, 120, 120], "image": { "sprite": "sample/done" } })";

// Builds a new catalog and loader for one load, so edits a test made to its temporary folder
// beforehand are what gets read. Both are locals and are gone when this returns, so the tests use
// the scene after its loader has been destroyed. Problems are added to `issues`, and a null result
// means the scene was refused.
std::unique_ptr<Scene> load(const TempAssets& a, std::vector<SceneIssue>& issues,
                            const std::string& name = "SampleScene") {
    AssetCatalog catalog(a.root());
    SceneLoader loader(mz::test::testRegistry(), catalog);
    return loader.load(name, nullptr, issues);
}

// Joins the issues one to a line, for the text of a failed assertion; without it a refused scene
// would show up as a bare null pointer.
std::string listed(const std::vector<SceneIssue>& issues) {
    std::string s;
    for (auto& i : issues) s += "  " + i.str() + "\n";
    return s;
}

TEST(SceneLoader, TheSampleSceneBindsByName) {
    TempAssets a("sample");
    std::vector<SceneIssue> issues;
    auto scene = load(a, issues);
    ASSERT_TRUE(scene) << listed(issues);
    // The lookup gives a base type, so the cast also proves that the registry built the class
    // named in the file. The ASSERT after it stops the test before a null pointer is used.
    auto* m = dynamic_cast<SampleMgr*>(scene->findController("SampleMgr"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->view()->path(), "/SampleScene/main");
    EXPECT_EQ(m->countText->path(), "/SampleScene/main/countText");
    EXPECT_EQ(m->label, "カウント");
    EXPECT_EQ(m->step, 1);
    EXPECT_FLOAT_EQ(m->glowSeconds, 2.0f);
    // The file gives this colour as "#FFCC66": CC is 204, and 204 / 255 = 0.8; 66 is 102, and 102
    // / 255 = 0.4. The comparison allows a small difference because the channels are floating
    // point.
    EXPECT_NEAR(m->glowColor.g, 0.8f, 1e-6);
    EXPECT_NEAR(m->glowColor.b, 0.4f, 1e-6);
    EXPECT_EQ(m->lampSps, (std::vector<std::string>{"sample/lamp_off", "sample/lamp_on"}));
    // The size has to be settled with an ASSERT, since the loop below indexes three entries.
    ASSERT_EQ(m->lamps.size(), 3u);
    for (int i = 0; i < 3; ++i)  // from the included file, in index order
        EXPECT_EQ(m->lamps[i]->path(), "/SampleScene/main/lampsPanel/lamps[" + std::to_string(i) + "]");
    // Buttons without a target go to the controller that owns their part of the tree.
    View* btn = scene->root().find("countBtn");
    EXPECT_EQ(btn->button()->target, m);
    EXPECT_EQ(btn->button()->arg.kind, ButtonArg::Kind::Int);
    // The scene file sets "shown": false on this element. It can still be found by name, so being
    // hidden does not take it out of the tree.
    EXPECT_FALSE(scene->root().find("secretPanel")->shown());
}

// An element with a "controller" starts a new part of the tree. Field lookup for the outer
// controller stops there, and a button inside it without a target goes to the inner controller.
TEST(SceneLoader, FieldsBindOnlyInTheControllersOwnPartOfTheTree) {
    // The edit puts a Probe element beside the lamps include, with a doneImg of its own. If the
    // search for SampleMgr's fields went into it, there would be two candidates and the load would
    // fail with "several elements are named 'doneImg'".
    TempAssets a("sample");
    // A second controller's part with an element of the same name, and a button of its own.
    a.edit(kScene, R"({ "include": "sample/lamps.json" })",
           R"({ "include": "sample/lamps.json", "shown": false },
              { "name": "probe", "controller": { "class": "Probe" }, "children": [
                { "name": "doneImg", "image": {} },
                { "name": "pingBtn", "image": {}, "button": { "call": "Ping" } } ] })");
    std::vector<SceneIssue> issues;
    auto scene = load(a, issues);
    ASSERT_TRUE(scene) << listed(issues);
    auto* m = dynamic_cast<SampleMgr*>(scene->findController("SampleMgr"));
    EXPECT_EQ(m->doneImg->path(), "/SampleScene/main/doneImg");
    EXPECT_EQ(scene->root().find("pingBtn")->button()->target, scene->findController("Probe"));
    EXPECT_FALSE(scene->root().find("lampsPanel")->shown());  // "shown" beside "include"
}

// One change to the temporary assets: `from` is replaced by `to` in `file`, whose path starts at
// the asset root. A case may hold several, and they are applied in order.
struct Edit {
    std::string file, from, to;  // no `from`: the file is written whole
};

// An element with `depth` elements inside each other.
std::string nested(int depth) {
    // The innermost element has no children and comes on top of `depth`, so nested(2) is three
    // elements: two with a "children" list and one inside them. The second loop closes exactly as
    // many brackets as the first one opened, which keeps the JSON valid, so the depth is the fault
    // that gets reported.
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({ "name": "n", "children": [ )";
    s += R"({ "name": "n" })";
    for (int i = 0; i < depth; ++i) s += " ] }";
    return s;
}
// The path below main that nested() leads to: deepPath(3) is "/n/n/n". The case for deep nesting
// uses 63, because main and 63 elements named n fill the 64 levels that are allowed. The
// "children" of the last of them are the first to be too deep.
std::string deepPath(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "/n";
    return s;
}
// The scene includes c0.json, which includes c1.json, ... up to `count` files.
std::vector<Edit> chainedIncludes(const std::string& scene, int count) {
    // The first edit turns the scene's own include towards c0.json; the loop then writes the
    // files, each naming the next. The last one names a file that is not written, which does not
    // matter as long as the depth limit stops the loader first. c0 to c15 are sixteen files, so
    // the include inside c15.json is the one refused. It is reported at main because an include
    // entry has no name of its own to add to the path.
    std::vector<Edit> edits{{scene, R"("sample/lamps.json")", R"("sample/c0.json")"}};
    for (int i = 0; i < count; ++i)
        edits.push_back({"scenes/sample/c" + std::to_string(i) + ".json", "",
                         R"({ "include": "sample/c)" + std::to_string(i + 1) + R"(.json" })"});
    return edits;
}
// One way to damage the sample, with the issue it must produce. `file` starts at the scenes
// folder, and `path` ends in ":controller" when the fault is in a controller's fields. `field`
// uses dots for nested keys and list positions, as in "image.sprite" or "lampSps.1".
struct Broken {
    const char* what;
    std::vector<Edit> edits;
    // The first three are compared whole, so an empty string demands that the issue leaves that
    // part empty too, as for JSON that cannot be parsed. `says` needs only to occur somewhere in
    // the message.
    std::string file, path, field, says;
};

// Goes through a table of faults and looks for the expected issue among those reported. Other
// issues beside it are accepted, since one mistake can cause two: a misspelt "label" is both an
// unknown field and a missing one.
TEST(SceneLoader, BrokenScenesNameTheFileTheElementAndTheField) {
    // These are std::string rather than char pointers so that the table can join them with +.
    const std::string S = kScene, L = kLamps, main = "/SampleScene/main", ctl = "/SampleScene/main:controller";
    // The numbers are picked to fail at different stages. 1e400 does not fit a double, so the JSON
    // parser refuses it and no element can be named. 1e308 fits a double but not a float, and
    // 99999999999 is beyond a 32-bit int, so those get as far as the checks on the field. A fault
    // is reported where it has to be mended: renaming lamps[2] in the included file leaves two
    // matching elements, but the issue names the scene file, where the controller that needs three
    // is declared.
    const Broken cases[] = {
        {"bad JSON", {{S, R"("canvas":)", R"("canvas")"}}, "SampleScene.json", "", "", "not valid JSON"},
        {"bad JSON in an included file", {{L, R"("children": [)", R"("children": [,)"}},
         "sample/lamps.json", "", "", "not valid JSON"},
        {"not an object", {{S, "", "[]"}}, "SampleScene.json", "", "", "must be an object"},
        {"unknown top-level key", {{S, R"("canvas":)", R"("canvass":)"}}, "SampleScene.json", "", "canvass", "unknown key"},
        {"wrong scene name", {{S, R"("scene": "SampleScene")", R"("scene": "Sample")"}}, "SampleScene.json", "", "scene", "SampleScene"},
        {"unknown element key", {{S, R"("name": "doneImg", "rect")", R"("name": "doneImg", "rectt")"}},
         "SampleScene.json", main + "/doneImg", "rectt", "unknown key"},
        {"unknown image key", {{S, R"("image": { "sprite": "sample/done" })", R"("image": { "sprit": "sample/done" })"}},
         "SampleScene.json", main + "/doneImg", "image.sprit", "unknown key"},
        {"element without a name", {{S, R"("name": "bg", )", ""}}, "SampleScene.json", main + "/?", "name", "needs a name"},
        {"an element that is not an object", {{S, R"({ "name": "bg", "image": { "color": "#203040" } })", "7"}},
         "SampleScene.json", main, "children", "must be an object"},
        {"rect with three numbers", {{S, "[260, 320, 120, 120]", "[260, 320, 120]"}},
         "SampleScene.json", main + "/doneImg", "rect", "[x, y, w, h]"},
        {"shown that is not true or false", {{S, R"("shown": false)", R"("shown": "no")"}},
         "SampleScene.json", main + "/secretPanel", "shown", "true or false"},
        {"text size below zero", {{S, R"("size": 48)", R"("size": -4)"}}, "SampleScene.json", main + "/countText",
         "text.size", "from 1 to 1000"},
        // Numbers beyond any screen: a float overflow or a button nobody can reach.
        {"a rect far off the canvas", {{S, "[260, 320, 120, 120]", "[-1e20, 320, 120, 120]"}},
         "SampleScene.json", main + "/doneImg", "rect", "within ±100000"},
        {"a number past a double", {{S, "[260, 320, 120, 120]", "[260, 1e400, 120, 120]"}},
         "SampleScene.json", "", "", "number overflow"},
        {"a canvas reference past a float", {{S, "[640, 1136]", "[1e308, 1136]"}},
         "SampleScene.json", "", "canvas.reference", "16 to 16384"},
        {"a colour past 1", {{S, R"("color": "#203040")", R"("color": [2, 0, 0])"}},
         "SampleScene.json", main + "/bg", "image.color", "from 0 to 1"},
        {"a scale past reason", {{S, R"("name": "bg", )", R"("name": "bg", "scale": 1e30, )"}},
         "SampleScene.json", main + "/bg", "scale", "within ±1000"},
        {"a rotation past reason", {{S, R"("name": "bg", )", R"("name": "bg", "rotation": -1e39, )"}},
         "SampleScene.json", main + "/bg", "rotation", "within ±36000"},
        {"a whole number past an int", {{S, R"("step": 1)", R"("step": 99999999999)"}}, "SampleScene.json", ctl,
         "step", "whole number"},
        {"an argument past an int", {{S, R"("call": "PushCount", "arg": 1 })", R"("call": "PushCount", "arg": 99999999999 })"}},
         "SampleScene.json", main + "/countBtn", "button.arg", "whole number or a string"},
        {"a number field past reason", {{S, R"("glowSeconds": 2.0)", R"("glowSeconds": 1e300)"}}, "SampleScene.json", ctl,
         "glowSeconds", "within ±1000000"},
        // Nesting that would exhaust the stack.
        {"elements nested too deep", {{S, kDone, nested(15000)}},
         "SampleScene.json", main + deepPath(63), "children", "deeper than 64 levels"},
        {"includes chained too deep", chainedIncludes(S, 10000), "sample/c15.json", main, "include",
         "deeper than 16 files"},
        // The larger look for the bigger text setting.
        {"a larger text size below one", {{S, R"("string": "", "size": 48 } })", R"("string": "", "size": 48 }, "large": { "size": 0 } })"}},
         "SampleScene.json", main + "/countText", "large.size", "from 1 to 1000"},
        {"a larger size on a picture", {{S, R"("sprite": "sample/done" } })", R"("sprite": "sample/done" }, "large": { "size": 30 } })"}},
         "SampleScene.json", main + "/doneImg", "large.size", "only a text has a size"},
        {"a larger picture that does not exist",
         {{S, R"("sprite": "sample/done" } })", R"("sprite": "sample/done" }, "large": { "sprite": "sample/gone" } })"}},
         "SampleScene.json", main + "/doneImg", "large.sprite", "no picture 'sample/gone'"},
        {"a larger rect with three numbers",
         {{S, R"("sprite": "sample/done" } })", R"("sprite": "sample/done" }, "large": { "rect": [1, 2, 3] } })"}},
         "SampleScene.json", main + "/doneImg", "large.rect", "[x, y, w, h]"},
        {"an unknown key in a larger look", {{S, R"("string": "", "size": 48 } })", R"("string": "", "size": 48 }, "large": { "sise": 60 } })"}},
         "SampleScene.json", main + "/countText", "large.sise", "unknown key"},
        {"a larger look that is not an object", {{S, R"("string": "", "size": 48 } })", R"("string": "", "size": 48 }, "large": 60 })"}},
         "SampleScene.json", main + "/countText", "large", "must be an object"},
        {"a sprite that does not exist", {{S, R"("sprite": "sample/done")", R"("sprite": "sample/gone")"}},
         "SampleScene.json", main + "/doneImg", "image.sprite", "no picture 'sample/gone'"},
        {"a sprite in an included file", {{L, R"("name": "lamps[1]", "rect": [200, 20, 80, 80], "image": { "sprite": "sample/lamp_off" })",
                                           R"("name": "lamps[1]", "rect": [200, 20, 80, 80], "image": { "sprite": "sample/lamp_of" })"}},
         "sample/lamps.json", main + "/lampsPanel/lamps[1]", "image.sprite", "no picture 'sample/lamp_of'"},
        {"a misspelt handler", {{S, R"("call": "PushTimer")", R"("call": "PushTimmer")"}},
         "SampleScene.json", main + "/timerBtn", "button.call", "'PushTimmer' is not a handler of SampleMgr"},
        {"a button without a call", {{S, R"("button": { "call": "PushTimer" })", R"("button": {})"}},
         "SampleScene.json", main + "/timerBtn", "button.call", "missing"},
        {"a string for a number argument", {{S, R"("call": "PushCount", "arg": 1 })", R"("call": "PushCount", "arg": "1" })"}},
         "SampleScene.json", main + "/countBtn", "button.arg", "'PushCount' takes a whole number"},
        {"an argument for a handler that takes none",
         {{S, R"("call": "PushTimer")", R"("call": "PushTimer", "arg": 2)"}},
         "SampleScene.json", main + "/timerBtn", "button.arg", "takes no argument"},
        {"a fractional argument", {{S, R"("call": "PushCount", "arg": 1 })", R"("call": "PushCount", "arg": 1.5 })"}},
         "SampleScene.json", main + "/countBtn", "button.arg", "whole number or a string"},
        {"a button target that does not exist",
         {{S, R"("call": "PushGlow", "arg": "stop")", R"("target": "GlowMgr", "call": "PushGlow", "arg": "stop")"}},
         "SampleScene.json", main + "/glowStopBtn", "button.target", "no controller 'GlowMgr'"},
        {"an unknown controller class", {{S, R"("class": "SampleMgr")", R"("class": "SampleMgx")"}},
         "SampleScene.json", main, "controller.class", "unknown controller class 'SampleMgx'"},
        {"a missing field", {{S, R"("step": 1, )", ""}}, "SampleScene.json", ctl, "step", "missing"},
        {"a misspelt field", {{S, R"("label":)", R"("lable":)"}}, "SampleScene.json", ctl, "lable", "not a field of SampleMgr"},
        {"a string for a whole number", {{S, R"("step": 1)", R"("step": "1")"}}, "SampleScene.json", ctl, "step", "whole number"},
        {"a fraction for a whole number", {{S, R"("step": 1)", R"("step": 1.5)"}}, "SampleScene.json", ctl, "step", "whole number"},
        {"a string for a number", {{S, R"("glowSeconds": 2.0)", R"("glowSeconds": "2")"}}, "SampleScene.json", ctl,
         "glowSeconds", "must be a number"},
        {"a bad colour", {{S, R"("#FFCC66")", R"("#FFCC6")"}}, "SampleScene.json", ctl, "glowColor", "colour"},
        {"a sprite field naming no picture", {{S, R"("sample/lamp_on"])", R"("sample/lamp_onn"])"}},
         "SampleScene.json", ctl, "lampSps.1", "no picture 'sample/lamp_onn'"},
        {"a sprite list of the wrong length", {{S, R"(["sample/lamp_off", "sample/lamp_on"])", R"(["sample/lamp_off"])"}},
         "SampleScene.json", ctl, "lampSps", "needs 2 sprites, found 1"},
        {"a sprite list that is not a list", {{S, R"(["sample/lamp_off", "sample/lamp_on"])", R"("sample/lamp_off")"}},
         "SampleScene.json", ctl, "lampSps", "list of strings"},
        {"an element array with the wrong count", {{L, R"("lamps[2]")", R"("lamps[3]")"}},
         "SampleScene.json", ctl, "lamps", "needs 3 elements named 'lamps[0]' ... 'lamps[2]', found 2"},
        {"no element for a field", {{S, R"("name": "doneImg")", R"("name": "doneImage")"}},
         "SampleScene.json", ctl, "doneImg", "no element named 'doneImg'"},
        {"an element without the needed part", {{S, R"("text": { "string": "", "size": 48 })", R"("image": {})"}},
         "SampleScene.json", ctl, "countText", "has no text"},
        {"the element only in another controller's part",
         {{S, kDone, R"({ "name": "probe", "controller": { "class": "Probe" }, "children": [ )" + kDone + " ] }"}},
         "SampleScene.json", ctl, "doneImg", "no element named 'doneImg'"},
        {"two elements of one name", {{S, kDone, kDone + ", " + kDone}}, "SampleScene.json", ctl, "doneImg",
         "several elements are named 'doneImg'"},
        {"an include that does not exist", {{S, R"("sample/lamps.json")", R"("sample/lamp.json")"}},
         "SampleScene.json", main, "include", "cannot open scene file 'sample/lamp.json'"},
        {"an include that names a folder", {{S, R"("sample/lamps.json")", R"("sample")"}},
         "SampleScene.json", main, "include", "cannot open scene file 'sample'"},
        {"an include outside the scenes folder", {{S, R"("sample/lamps.json")", R"("../lamps.json")"}},
         "SampleScene.json", main, "include", "inside the scenes folder"},
        {"a key beside include", {{S, R"({ "include": "sample/lamps.json" })", R"({ "include": "sample/lamps.json", "rect": "fill" })"}},
         "SampleScene.json", main, "rect", "only \"shown\""},
        {"an include cycle", {{L, R"("children": [)", R"("children": [ { "include": "sample/more.json" },)"},
                              {"scenes/sample/more.json", "", R"({ "include": "sample/lamps.json" })"}},
         "sample/more.json", main + "/lampsPanel", "include", "'sample/lamps.json' includes itself"},
        {"a scene that includes itself", {{S, R"("sample/lamps.json")", R"("SampleScene.json")"}},
         "SampleScene.json", main, "include", "includes itself"},
    };
    for (const Broken& tc : cases) {
        SCOPED_TRACE(tc.what);
        // A fresh copy of the sample for every case, so one case's damage cannot reach the next.
        TempAssets a("sample");
        for (const Edit& e : tc.edits) {
            // An empty `from` has nothing to search for and means that the whole file is written.
            // This also creates files the sample does not have, such as sample/more.json for the
            // include cycle.
            if (e.from.empty()) a.write(e.file, e.to);
            else a.edit(e.file, e.from, e.to);
        }
        std::vector<SceneIssue> issues;
        auto scene = load(a, issues);
        // A scene with a fault must not come back half built; the loader returns null together
        // with its issues.
        EXPECT_FALSE(scene);
        bool found = false;
        for (auto& i : issues) {
            // The place must match in full before the message is looked at, so the right words
            // reported at the wrong element do not count.
            if (i.file != tc.file || i.path != tc.path || i.field != tc.field) continue;
            if (i.message.find(tc.says) == std::string::npos) continue;
            found = true;
            // The one line a player or a developer sees names all three.
            std::string line = i.str();
            // The line reads "file: path: field: message", and parts that are empty are left out.
            // That is why the path and the field are looked for only when the case has them.
            EXPECT_NE(line.find(tc.file + ": "), std::string::npos) << line;
            if (!tc.path.empty()) {
                EXPECT_NE(line.find(tc.path), std::string::npos) << line;
            }
            if (!tc.field.empty()) {
                // The separators on both sides belong to the search. A field such as "doneImg"
                // also occurs in messages, and would be found there even if the field itself were
                // missing from the line.
                EXPECT_NE(line.find(": " + tc.field + ": "), std::string::npos) << line;
            }
        }
        // EXPECT rather than ASSERT, so that the remaining cases still run after one fails.
        EXPECT_TRUE(found) << "wanted " << tc.file << " | " << tc.path << " | " << tc.field << " | " << tc.says
                           << "\ngot:\n" << listed(issues);
    }
}

TEST(SceneLoader, AMissingSceneFileIsReported) {
    TempAssets a("sample");
    std::vector<SceneIssue> issues;
    EXPECT_FALSE(load(a, issues, "NoScene"));
    // Exactly one issue: a file that cannot be opened must not lead to further complaints about
    // its contents. It is an ASSERT because the next lines read issues[0].
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].file, "NoScene.json");
    EXPECT_NE(issues[0].message.find("cannot open"), std::string::npos);
}

// Every value of the sample replaced by values of every other kind, and the file cut short
// everywhere: the loader reports or accepts, and never crashes.
TEST(SceneLoader, NoValueOfAnyKindCrashesTheLoader) {
    // One folder serves all the variants below. That works because check() writes the scene file
    // whole each time, so nothing of the previous variant remains.
    TempAssets a("sample");
    const std::string original = a.read(kScene);
    const json doc = json::parse(original);
    // Besides plain values of the wrong type, these include empty containers and lists with
    // unsuitable contents, which pass a first test of type and fail further in.
    const json others[] = {nullptr, 1, -3.5, "x", "", json::array(), json::array({1, 2}), json::object(),
                           json::array({json::object()})};
    std::vector<json::json_pointer> pointers;
    // Collects a pointer to each value in the document, containers as well as the values inside
    // them, starting with the root. It is a std::function because the lambda calls itself by name,
    // and it captures by reference because it is not yet assigned when the capture is made.
    std::function<void(const json&, const json::json_pointer&)> walk = [&](const json& j, const json::json_pointer& p) {
        pointers.push_back(p);
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it) walk(*it, p / it.key());
        else if (j.is_array())
            for (std::size_t i = 0; i < j.size(); ++i) walk(j[i], p / i);
    };
    walk(doc, json::json_pointer());
    auto check = [&](const std::string& text, const std::string& what) {
        a.write(kScene, text);
        std::vector<SceneIssue> issues;
        auto scene = load(a, issues);
        // The contract in both directions: a null scene comes with at least one issue, and a scene
        // that loads comes with none. Either result is fine here, since some replacements are
        // valid, such as putting 1 where "step" already holds 1.
        EXPECT_EQ(scene == nullptr, !issues.empty()) << what;
        // Even when the text cannot be parsed at all, the issue has to say which file it came
        // from.
        for (auto& i : issues) EXPECT_FALSE(i.file.empty()) << what;
    };
    for (auto& p : pointers)
        for (const json& o : others) {
            // Starts from the undamaged document each time, so a failure belongs to a single
            // value.
            json d = doc;
            // The pointer to the root is empty, and there this replaces the whole document, so the
            // scene file may be just `null` or `[]`.
            d[p] = o;
            // The second argument names the variant in a failure, for example "/scene = null".
            check(d.dump(), p.to_string() + " = " + o.dump());
        }
    // Cuts after 0, 5, 10 bytes and so on. The first leaves an empty file, and the full length is
    // never reached, so every text is shorter than the original. The cuts count bytes, not
    // characters, and can fall inside a multibyte character of a label.
    for (std::size_t n = 0; n < original.size(); n += 5) check(original.substr(0, n), "cut at " + std::to_string(n));
}

// Takes one folder through a series of faults. Each is put right before the next is made, so that
// the result of every run can be traced to the fault just added. Exit code 0 means that all scenes
// are in order, and 3 that there was at least one problem.
TEST(CheckScenes, ReportsEveryProblemWithFileAndFieldAndExitsThree) {
    TempAssets a("sample");
    const std::string sample = a.read(kScene);
    auto at = sample.find(R"("scene": "SampleScene")");
    // Without this a changed sample would make `at` npos, and replace() would throw instead of
    // giving a clear failure.
    ASSERT_NE(at, std::string::npos);
    // Every scene the game loads must be there.
    for (const char* name : {"TitleScene", "GameScene", "EndingScene"}) {
        // replace() changes the string in place, so each scene starts from its own copy and `at`
        // stays right for all three.
        std::string copy = sample;
        // 22 is the length of the text found above, "scene": "SampleScene" with its quotes: 7 + 1
        // + 1 + 13. The name inside has to be changed along with the file name, because a scene
        // whose "scene" differs from its file is refused.
        a.write(std::string("scenes/") + name + ".json", copy.replace(at, 22, std::string(R"("scene": ")") + name + "\""));
    }
    {
        std::ostringstream out, err;
        EXPECT_EQ(checkScenes(a.root(), out, err), 0) << err.str();
        // The folder still holds SampleScene.json as well, but it is not among the three that are
        // counted.
        EXPECT_NE(out.str().find("scene data ok (3 scenes)"), std::string::npos);
    }
    std::filesystem::remove(a.path("scenes/EndingScene.json"));
    {
        std::ostringstream out, err;
        EXPECT_EQ(checkScenes(a.root(), out, err), 3);
        EXPECT_NE(err.str().find("EndingScene.json: cannot open scene file 'EndingScene.json'"), std::string::npos)
            << err.str();
    }
    // Restores the removed scene from GameScene, which has to happen before GameScene is damaged
    // below, or the copy would carry the same fault.
    a.write("scenes/EndingScene.json", a.read("scenes/GameScene.json"));
    a.edit("scenes/EndingScene.json", R"("scene": "GameScene")", R"("scene": "EndingScene")");
    // A button no tap can reach.
    a.edit("scenes/GameScene.json", "[340, 180, 260, 100]", "[3000, 180, 260, 100]");
    {
        std::ostringstream out, err;
        EXPECT_EQ(checkScenes(a.root(), out, err), 3);
        // An x of 3000 lies within the ±100000 that a rect may hold, so the range check lets it
        // pass. The canvas is 640 wide, though, so the whole button is to the right of it.
        EXPECT_NE(err.str().find("GameScene.json: /GameScene/main/timerBtn: rect: the button lies off the canvas"),
                  std::string::npos) << err.str();
    }
    a.edit("scenes/GameScene.json", "[3000, 180, 260, 100]", "[340, 180, 260, 100]");
    // A picture whose PNG the build did not make, though its SVG is there.
    const std::string png = a.read("images/sample/done.png");
    // The contents were read first so that the picture can be written back afterwards.
    std::filesystem::remove(a.path("images/sample/done.png"));
    {
        std::ostringstream out, err;
        EXPECT_EQ(checkScenes(a.root(), out, err), 3);
        EXPECT_NE(err.str().find("TitleScene.json: /TitleScene/main/doneImg: image.sprite: no picture 'sample/done'"),
                  std::string::npos) << err.str();
    }
    // With the picture back, the folder has no faults again, which the exact count further down
    // depends on.
    a.write("images/sample/done.png", png);
    // One renamed key makes two problems: the field glowColor is missing, and glowColour is not a
    // field.
    a.edit("scenes/TitleScene.json", R"("glowColor":)", R"("glowColour":)");
    // lamps[1] uses the same sprite, so the closing brackets are part of the search text to single
    // out the last lamp in the list.
    a.edit(kLamps, R"("sprite": "sample/lamp_off" } } ])", R"("sprite": "sample/lamp" } } ])");
    std::ostringstream out, err;
    EXPECT_EQ(checkScenes(a.root(), out, err), 3);
    const std::string e = err.str();
    // The total of five is two for the renamed key in TitleScene, plus three for the one bad
    // sprite, which is reported once for each of the three scenes that include the lamps file. It
    // also shows that checking goes on after the first scene with a problem.
    for (const char* says : {"TitleScene.json: /TitleScene/main:controller: glowColor: missing",
                             "TitleScene.json: /TitleScene/main:controller: glowColour: not a field of SampleMgr",
                             "sample/lamps.json: /TitleScene/main/lampsPanel/lamps[2]: image.sprite: no picture 'sample/lamp'",
                             "5 problem(s)"})
        EXPECT_NE(e.find(says), std::string::npos) << says << "\n" << e;

    // A folder without any scenes must count as a failure. Otherwise a wrong asset path would pass
    // as having nothing to complain about.
    TempAssets empty;
    std::ostringstream out2, err2;
    EXPECT_EQ(checkScenes(empty.root(), out2, err2), 3);
    EXPECT_NE(err2.str().find("no scene files"), std::string::npos);
}

}  // namespace
