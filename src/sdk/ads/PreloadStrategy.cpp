/*
 * Reads a load strategy from JSON and walks it one entry at a time. After init() has filled root
 * and entries, start() goes to the root, and each reported success or failure leads through
 * moveTo() to the next entry or ends the walk. The entry reached is in current, and running tells
 * whether the walk goes on; nothing is loaded here.
 */
#include "sdk/ads/PreloadStrategy.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"

namespace ad {

PreloadStrategy* PreloadStrategy::create() {
    auto* strategy = new (std::nothrow) PreloadStrategy();
    if (strategy) strategy->autorelease();
    return strategy;
}

PreloadStrategy* PreloadStrategy::createWithJson(const json11::Json& object) {
    // The object is already autoreleased, so a failed init() needs no release here.
    PreloadStrategy* strategy = create();
    if (!strategy || !strategy->init(object)) return nullptr;
    return strategy;
}

bool PreloadStrategy::init(const json11::Json& object) {
    root.clear();
    entries.clear();
    if (!object.is_object() || !object["root"].is_string() || !object["strategy"].is_object()) {
        KorvathTool::AdLog("PreloadStrategy::加载策略缺少root或strategy");
        return false;
    }
    // Entries are gathered aside and swapped in at the end, so a bad entry halfway leaves the
    // strategy empty rather than half filled.
    std::map<std::string, Preload_Strategy_Item> read;
    for (const auto& member : object["strategy"].object_items()) {
        const json11::Json& entry = member.second;
        if (!entry.is_object() || !entry["platform"].is_string()) {
            KorvathTool::AdLog("PreloadStrategy::加载策略[%s]缺少platform", member.first.c_str());
            return false;
        }
        Preload_Strategy_Item item;
        item.adapterKey = member.first; // the key suffix is always empty
        item.entryKey = member.first;
        item.platform = entry["platform"].string_value();
        const auto& fields = entry.object_items();
        if (fields.count("suc")) {
            // int_value() gives 0 for a value that is not a number, so true or "1" leaves the
            // branch off.
            item.suc = entry["suc"].int_value() == 1;
            if (fields.count("suc_next")) item.sucNext = entry["suc_next"].string_value();
        }
        if (fields.count("fail")) {
            item.fail = entry["fail"].int_value() == 1;
            if (fields.count("fail_next")) item.failNext = entry["fail_next"].string_value();
        }
        read.emplace(member.first, item);
    }
    root = object["root"].string_value();
    entries.swap(read);
    return true;
}

void PreloadStrategy::moveTo(const std::string& name) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        KorvathTool::AdLog("PreloadStrategy::没有此加载项:%s", name.c_str());
        running = false;
        return;
    }
    // If A leads to B on success and B back to A on failure, the second visit to A is refused
    // here, leaving current at B and running false.
    if (!_tried.insert(name).second) {
        KorvathTool::AdLog("PreloadStrategy::加载项本次已尝试过:%s", name.c_str());
        running = false;
        return;
    }
    // name may refer to current's own sucNext or failNext, which this assignment overwrites, so it
    // must not be read afterwards.
    current = found->second;
    running = true;
}

void PreloadStrategy::start() {
    _tried.clear();
    current = Preload_Strategy_Item();
    moveTo(root);
}

void PreloadStrategy::onAdPreloadSuccess(const std::string& /*adKey*/) {
    if (!current.suc) {
        running = false;
        return;
    }
    moveTo(current.sucNext);
}

void PreloadStrategy::onAdPreloadFailed(const std::string& /*adKey*/) {
    if (!current.fail) {
        running = false;
        return;
    }
    moveTo(current.failNext);
}

} // namespace ad
