#include "app/StateDoc.h"

#include "app/HeadlessApp.h"

namespace mz {

using nlohmann::json;

static json colorJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

static void addFields(json& doc, const Controller& c) {
    std::string owner = c.ownerName();
    for (auto& f : c.elementFields()) {
        json vis = json::array(), spr = json::array(), txt = json::array(), col = json::array();
        bool anySprite = false, anyText = false, anyColor = false;
        for (View* v : f.views) {
            vis.push_back(v ? v->activeInHierarchy() : false);
            spr.push_back(v && v->image() ? json(v->image()->sprite) : json(nullptr));
            txt.push_back(v && v->text() ? json(v->text()->text) : json(nullptr));
            col.push_back(v && (v->image() || v->text()) ? colorJson(v->color()) : json(nullptr));
            anySprite |= v && v->image().has_value();
            anyText |= v && v->text().has_value();
            anyColor |= v && (v->image() || v->text());
        }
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

json buildStateDoc(HeadlessApp& app) {
    json doc = json::object();
    Engine& e = app.engine();
    doc["time"] = e.time();
    json prefs = json::object();
    for (auto& [k, v] : app.prefs().all())
        prefs[k] = std::holds_alternative<int>(v) ? json(std::get<int>(v)) : json(std::get<std::string>(v));
    doc["prefs"] = prefs;
    const Prefs& p = app.prefs();
    doc["save"] = {{"failed", p.problem() != SaveProblem::None},
                   {"reason", saveProblemName(p.problem())},
                   {"detail", p.problemDetail()},
                   {"unsaved", p.hasUnsaved()},
                   {"notice", e.saveNoticeText()}};
    doc["soundLog"] = app.audio().log();
    doc["opened"] = app.url().opened();
    json shared = json::array();
    for (auto& s : app.share().calls()) shared.push_back({{"text", s.text}, {"url", s.url}, {"image", s.image}});
    doc["shared"] = shared;
    doc["ads"] = {{"banner", app.ads().bannerRequested},
                  {"interstitials", app.ads().interstitialsShown},
                  {"videos", app.ads().videosShown}};
    doc["visible"] = json::object();
    if (Scene* s = e.scene()) {
        doc["scene"] = s->name();
        for (auto& c : s->controllers()) addFields(doc, *c);
        for (auto& c : s->controllers()) c->describe(doc);
    } else {
        doc["scene"] = "";
    }
    return doc;
}

const json* lookupPath(const json& doc, const std::string& path) {
    const json* cur = &doc;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t dot = path.find('.', at);
        std::string key = path.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        if (cur->is_object()) {
            auto it = cur->find(key);
            if (it == cur->end()) return nullptr;
            cur = &*it;
        } else if (cur->is_array()) {
            if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos)
                return nullptr;
            std::size_t i = std::stoul(key);
            if (i >= cur->size()) return nullptr;
            cur = &(*cur)[i];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
    return cur;
}

}  // namespace mz
