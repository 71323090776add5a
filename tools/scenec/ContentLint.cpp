/*
 * Checks JSON scene sources against a list of the timelines that the code plays. checkFolder turns
 * the list into a map, walks the folder and hands a source with its listed timelines to
 * checkScene. That parses the JSON, walks the node tree once for the animated sequence ids and
 * once for the controls, and then judges the played timelines. Findings go to the shared
 * Diagnostics, and the checks carry on after one, so a single run can report several problems.
 */
#include "ContentLint.h"

#include <set>
#include <sstream>

#include <rapidjson/document.h>

#include "SceneTool.h"
#include "SourceJson.h"

namespace scenec {

namespace fs = std::filesystem;
using Json = rapidjson::Value;

namespace {

// Handlers whose press machine needs several events, with what it needs.
struct PressMachine {
    // A bit mask of control events; for the row below it is 1 | 32 = 33.
    const char* handler;
    int needsAll;
};
constexpr PressMachine kPressMachines[] = {
    {"OnClickCCBButton", ContentLint::kTouchDown | ContentLint::kUpInside},
};

// Gives null for a non-object as well as for a missing key, so lookups can be chained on input of
// unknown shape. The pointer leads into the parsed document and is valid only as long as that
// lives.
const Json* member(const Json& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A missing value, a value of another type and an empty string look the same to callers.
std::string text(const Json* value) {
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : "";
}

// A number outside the range of int, or one written with a fraction, gives the fallback too.
int integer(const Json* value, int fallback = 0) {
    return value && value->IsInt() ? value->GetInt() : fallback;
}

// What the node tree does with each sequence id: the ids with at least one keyframe.
void collectAnimated(const Json& node, std::set<int>* animated) {
    if (const Json* list = member(node, "animatedProperties"); list && list->IsArray()) {
        for (const Json& entry : list->GetArray()) {
            const Json* properties = member(entry, "properties");
            if (!properties || !properties->IsArray()) continue;
            for (const Json& property : properties->GetArray()) {
                const Json* keyframes = member(property, "keyframes");
                // An empty keyframe list does not count as animation, so a timeline that has only
                // such lists is still reported as animating nothing.
                if (keyframes && keyframes->IsArray() && !keyframes->Empty())
                    animated->insert(integer(member(entry, "sequenceId"), -1));
            }
        }
    }
    if (const Json* children = member(node, "children"); children && children->IsArray())
        for (const Json& child : children->GetArray())
            collectAnimated(child, animated);
}

std::string eventsText(int events) {
    std::ostringstream out;
    out << events;
    return out.str();
}

// The path grows with the recursion, so a control two levels down is reported at a place like
// "/root/children/0/children/2".
void checkControls(const std::string& scene, const Json& node, const std::string& where, Diagnostics& diag) {
    if (const Json* properties = member(node, "properties"); properties && properties->IsArray()) {
        for (const Json& property : properties->GetArray()) {
            const Json* value = member(property, "value");
            const Json* control = value ? member(*value, "block_control") : nullptr;
            if (!control) continue;
            const std::string handler = text(member(*control, "selectorName"));
            // A control with no handler name has no press to complete, whatever its events are.
            if (handler.empty()) continue;
            const int events = integer(member(*control, "controlEvents"));
            const int all = ContentLint::eventsNeededAll(handler);
            const std::string controlName = text(member(node, "memberVarAssignmentName"));
            const std::string place =
                scene + ": " + where + (controlName.empty() ? "" : " (" + controlName + ")");
            // With a mask of 33, events 1 give 1 & 33 = 1 and fail, while 33 and 35 both pass:
            // extra events do no harm.
            if (all != 0 && (events & all) != all) {
                // The words in brackets describe the mask 33; a table row with another mask needs
                // other words here.
                diag.error(place, "handler \"" + handler + "\" needs control events " + eventsText(all) +
                                      " (touch down and up inside) to complete a press; the control sends " +
                                      eventsText(events));
            } else if (all == 0 && (events & (ContentLint::kTouchDown | ContentLint::kUpInside)) == 0) {
                // One of the two bits is enough here: events 32 pass, events 4 give 4 & 33 = 0 and
                // end up in this error.
                diag.error(place,
                           "handler \"" + handler +
                               "\" is never reached by a tap: the control sends neither touch down nor "
                               "up inside (events " +
                               eventsText(events) + ")");
            }
        }
    }
    if (const Json* children = member(node, "children"); children && children->IsArray()) {
        int i = 0;
        for (const Json& child : children->GetArray())
            checkControls(scene, child, where + "/children/" + std::to_string(i++), diag);
    }
}

} // namespace

// The name must match exactly. Since 0 means that no row was found, a row's mask must not be 0.
int ContentLint::eventsNeededAll(const std::string& handler) {
    for (const PressMachine& machine : kPressMachines)
        if (handler == machine.handler) return machine.needsAll;
    return 0;
}

std::map<std::string, std::vector<std::string>>
ContentLint::readPlayed(const std::string& listText, const std::string& listName, Diagnostics& diag) {
    std::map<std::string, std::vector<std::string>> played;
    std::istringstream lines(listText);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the list.
        ++number;
        // The comment is cut before the colon is looked for, so a colon inside a comment does not
        // make a scene line.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const size_t colon = line.find(':');
        std::istringstream sceneWords(line.substr(0, colon == std::string::npos ? 0 : colon));
        std::string scene, extra;
        // Exactly one word must stand before the colon: "a b: t" and ": t" are both refused, so a
        // scene name with a space cannot be listed.
        if (colon == std::string::npos || !(sceneWords >> scene) || (sceneWords >> extra)) {
            diag.error(listName + ":" + std::to_string(number), "expected \"scene: timeline ...\"");
            continue;
        }
        std::istringstream names(line.substr(colon + 1));
        // The entry is created even when no timeline follows, so "menu:" is accepted and still
        // requires that the scene has a source. A scene listed on several lines collects the
        // timelines of them all.
        std::vector<std::string>& timelines = played[scene];
        for (std::string name; names >> name;)
            timelines.push_back(name);
    }
    return played;
}

void ContentLint::checkScene(const std::string& sceneName, const std::string& json,
                             const std::vector<std::string>& played, Diagnostics& diag) {
    rapidjson::Document doc;
    doc.Parse<SourceJson::kParseFlags>(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        diag.error(sceneName, "not a scene source");
        return;
    }
    // Must be complete before the timelines are judged, because the keyframes of one sequence can
    // be spread over many nodes.
    std::set<int> animated;
    if (const Json* root = member(doc, "root")) {
        collectAnimated(*root, &animated);
        checkControls(sceneName, *root, "/root", diag);
    }
    const Json* sequences = member(doc, "sequences");
    for (const std::string& name : played) {
        const Json* found = nullptr;
        // The search runs to the end, so of several sequences with the same name the last one is
        // judged.
        if (sequences && sequences->IsArray())
            for (const Json& sequence : sequences->GetArray())
                if (text(member(sequence, "name")) == name) found = &sequence;
        if (!found) {
            diag.error(sceneName, "the code plays timeline \"" + name + "\", which the scene does not have");
            continue;
        }
        const Json* callbacks = member(*found, "callbackKeyframes");
        const bool hasCallback = callbacks && callbacks->IsArray() && !callbacks->Empty();
        const bool animates = animated.count(integer(member(*found, "sequenceId"), -1)) != 0;
        if (animates || hasCallback) continue;
        // The reason has to be a non-empty string; true or "" does not excuse the timeline.
        if (!text(member(*found, "intentionallyEmpty")).empty()) continue;
        diag.error(sceneName, "timeline \"" + name +
                                  "\" is played by the code but animates nothing and has no callback "
                                  "(author it, or say why with \"intentionallyEmpty\")");
    }
}

// The result is that of the whole diag, so errors it held before the call also make it false.
bool ContentLint::checkFolder(const fs::path& scenes, const fs::path& playedList, Diagnostics& diag) {
    std::string listText;
    if (!SceneTool::readFile(playedList, &listText, diag)) return false;
    std::map<std::string, std::vector<std::string>> played =
        readPlayed(listText, playedList.filename().string(), diag);
    std::error_code ec;
    std::set<std::string> seen;
    for (fs::recursive_directory_iterator it(scenes, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // "ui/Shop.scene.json" loses ".json" here and ".scene" on the next line; the list must
        // call that scene "ui/Shop".
        std::string name = fs::relative(it->path(), scenes).replace_extension().string();
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".scene") == 0) name.resize(name.size() - 6);
        std::string json;
        if (!SceneTool::readFile(it->path(), &json, diag)) continue;
        // Done before the parse, so a source with broken JSON still counts as present and is not
        // also reported as missing.
        seen.insert(name);
        auto listed = played.find(name);
        checkScene(name, json, listed == played.end() ? std::vector<std::string>() : listed->second, diag);
    }
    // A failed walk ends the loop early, and listed scenes it did not reach are then reported
    // below as having no source.
    if (ec) diag.error(scenes.string(), "cannot be listed: " + ec.message());
    for (const auto& entry : played)
        if (!seen.count(entry.first))
            diag.error(playedList.filename().string(), "scene \"" + entry.first + "\" has no source");
    return diag.ok();
}

} // namespace scenec
