/*
 * Builds one JSON document from the running game's state, then prints it or looks values up in it.
 * The engine-level buildStateDoc collects the generic parts and the scene's controllers, and the
 * headless overload adds what its backends recorded. jsonLine turns a document into text and
 * rewrites strings only when the writer rejects them. lookupPath returns a pointer into the
 * document it was given, so that document must stay alive and unchanged while the pointer is used.
 */
#include "app/StateDoc.h"

#include "app/HeadlessApp.h"

namespace mz {

using nlohmann::json;

static json colorJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

// Writes each field as part, owner, field name, with one more index for array fields, so a script
// can read visible.Owner.field or visible.Owner.field.2.
static void addFields(json& doc, const Controller& c) {
    std::string owner = c.ownerName();
    for (auto& f : c.elementFields()) {
        json vis = json::array(), spr = json::array(), txt = json::array(), col = json::array();
        bool anySprite = false, anyText = false, anyColor = false;
        for (View* v : f.views) {
            // A null view still adds an entry to all four lists, so an index means the same view
            // in each of them.
            vis.push_back(v ? v->activeInHierarchy() : false);
            spr.push_back(v && v->image() ? json(v->image()->sprite) : json(nullptr));
            txt.push_back(v && v->text() ? json(v->text()->text) : json(nullptr));
            col.push_back(v && (v->image() || v->text()) ? colorJson(v->color()) : json(nullptr));
            anySprite |= v && v->image().has_value();
            anyText |= v && v->text().has_value();
            anyColor |= v && (v->image() || v->text());
        }
        // A part that no view of the field has is left out, not written as nulls. A field that is
        // not an array needs at least one view, because at(0) throws on an empty list.
        auto put = [&](const char* part, json& list, bool any) {
            if (!any) return;
            doc[part][owner][f.name] = f.array ? list : list.at(0);
        };
        put("visible", vis, true);
        put("sprite", spr, anySprite);
        put("text", txt, anyText);
        put("color", col, anyColor);
    }
}

json buildStateDoc(Engine& e, const Prefs& p) {
    json doc = json::object();
    doc["time"] = e.time();
    json prefs = json::object();
    for (auto& [k, v] : p.all())
        prefs[k] = std::holds_alternative<int>(v) ? json(std::get<int>(v)) : json(std::get<std::string>(v));
    doc["prefs"] = prefs;
    doc["save"] = {{"failed", p.problem() != SaveProblem::None},
                   {"reason", saveProblemName(p.problem())},
                   {"detail", p.problemDetail()},
                   {"unsaved", p.hasUnsaved()},
                   {"notice", e.saveNoticeText()}};
    doc["focus"] = e.focusText();
    // Present even without a scene, while sprite, text and color appear only once some view has
    // them.
    doc["visible"] = json::object();
    if (Scene* s = e.scene()) {
        doc["scene"] = s->name();
        for (auto& c : s->controllers()) addFields(doc, *c);
        // A second loop, so that describe() finds the generic fields of all controllers in place
        // and whatever it writes over them stays.
        for (auto& c : s->controllers()) c->describe(doc);
    } else {
        doc["scene"] = "";
    }
    return doc;
}

json buildStateDoc(HeadlessApp& app) {
    json doc = buildStateDoc(app.engine(), app.prefs());
    doc["soundLog"] = app.audio().log();
    doc["opened"] = app.url().opened();
    json shared = json::array();
    for (auto& s : app.share().calls()) shared.push_back({{"text", s.text}, {"url", s.url}, {"image", s.image}});
    doc["shared"] = shared;
    doc["ads"] = {{"banner", app.ads().bannerRequested},
                  {"interstitials", app.ads().interstitialsShown},
                  {"videos", app.ads().videosShown}};
    return doc;
}

namespace {

// Length of the UTF-8 character at s[i], or 0 when the bytes there are not one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The high bits of the first byte give the length: 0 is one byte, 110 two, 1110 three, 11110
    // four. A continuation byte (10) cannot start a character and gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Keeps the payload bits of the first byte; the loop adds six from each further byte. E3 81 82
    // goes 0x3, 0xC1, 0x3042.
    std::uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so this overlong form is refused, as are surrogates and values past 0x10ffff.
    static const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

// Copies the value recursively, rewriting object keys as well as strings, since either can make
// dump() throw. Numbers, booleans and null pass through unchanged.
json escaped(const json& j) {
    if (j.is_string()) return escapeNonUtf8(j.get<std::string>());
    if (j.is_array()) {
        json out = json::array();
        for (auto& e : j) out.push_back(escaped(e));
        return out;
    }
    if (j.is_object()) {
        json out = json::object();
        for (auto it = j.begin(); it != j.end(); ++it) out[escapeNonUtf8(it.key())] = escaped(it.value());
        return out;
    }
    return j;
}

}  // namespace

std::string escapeNonUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8Length(s, i);
        if (n) {
            out.append(s, i, n);
            i += n;
        } else {
            static const char* hex = "0123456789abcdef";
            // Only one byte is consumed, so a valid character right after a bad byte is still
            // recognized: 41 FF 42 becomes A\xffB. When dumped as JSON, the backslash is itself
            // doubled.
            const auto c = static_cast<unsigned char>(s[i++]);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}

std::string jsonLine(const json& j) {
    // A JSON writer refuses text that is not UTF-8: only such text is rewritten.
    try {
        return j.dump();
    } catch (const json::type_error&) {
        return escaped(j).dump();
    }
}

const json* lookupPath(const json& doc, const std::string& path) {
    const json* cur = &doc;
    std::size_t at = 0;
    // The comparison includes the end, so an empty path or a trailing dot looks up an empty key
    // instead of being ignored. A key that itself contains a dot cannot be reached.
    while (at <= path.size()) {
        std::size_t dot = path.find('.', at);
        std::string key = path.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        if (cur->is_object()) {
            auto it = cur->find(key);
            if (it == cur->end()) return nullptr;
            cur = &*it;
        } else if (cur->is_array()) {
            // Nine digits at most keep the index below one billion, so stoul cannot overflow even
            // where unsigned long has 32 bits. Signs are refused, leading zeros accepted.
            if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos)
                return nullptr;
            std::size_t i = std::stoul(key);
            if (i >= cur->size()) return nullptr;
            cur = &(*cur)[i];
        } else {
            // The path goes on, but a plain value has nothing below it.
            return nullptr;
        }
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
    return cur;
}

}  // namespace mz
