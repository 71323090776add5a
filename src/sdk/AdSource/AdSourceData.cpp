/*
 * Reads and writes attribution records, flags and log text in UserDefault. Records travel as JSON
 * text through writeSource and readSource, under one key per kind or the single best-record key.
 * Saving the best record compares nothing, so the caller has to pick the winner first. Appending
 * to the log also marks it as not synched.
 */
#include "sdk/AdSource/AdSourceData.h"

#include <cstdio>
#include <new>

#include <json11.hpp>

#include "engine/UserDefault.h"
#include "sdk/AdSource/AdSource.h"

namespace adsource {

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

} // namespace

AdSourceData* AdSourceData::getInstance() {
    static AdSourceData* instance = new (std::nothrow) AdSourceData(); // lives as long as the process
    return instance;
}

std::string AdSourceData::kindKey(const char* base, int fromType) {
    char key[64];
    // Base "asd213_b1" with kind 3 gives "asd213_b1_3". The bases used here have 9 characters, so
    // even the longest int stays well inside the buffer.
    std::snprintf(key, sizeof key, "%s_%d", base, fromType);
    return key;
}

std::string AdSourceData::_key_isSourceReuestFinished(int fromType) const {
    return kindKey(kRequestFinishedKey, fromType);
}

bool AdSourceData::isSourceRequestFinished(int fromType) const {
    return store()->getBoolForKey(_key_isSourceReuestFinished(fromType).c_str(), false);
}

void AdSourceData::setSourceReuestFinished(int fromType) {
    store()->setBoolForKey(_key_isSourceReuestFinished(fromType).c_str(), true);
}

bool AdSourceData::isIgnoreS2SRequestSent() const {
    return store()->getBoolForKey(kIgnoreS2SSentKey, false);
}

void AdSourceData::onIgnoreS2SRequestSent() {
    store()->setBoolForKey(kIgnoreS2SSentKey, true);
}

bool AdSourceData::isLogSynched() const {
    return store()->getBoolForKey(kLogSynchedKey, true);
}

void AdSourceData::setLogSynched(bool synched) {
    store()->setBoolForKey(kLogSynchedKey, synched);
}

void AdSourceData::writeSource(const std::string& key, const AdSource* source) {
    if (!source) return;
    store()->setStringForKey(key.c_str(), json11::Json(source->toJson()).dump());
}

AdSource* AdSourceData::readSource(const std::string& key) {
    AdSource* source = AdSource::create();
    if (!source) return nullptr;
    std::string error;
    // A key never stored yields "{}", an empty object that leaves the new record unset with kind
    // 99; text that fails to parse ends the same way.
    const json11::Json stored = json11::Json::parse(store()->getStringForKey(key.c_str(), "{}"), error);
    if (error.empty() && stored.is_object()) source->initWithJsonObject(stored.object_items());
    return source;
}

void AdSourceData::saveAdSource(const AdSource* source) {
    // The null check comes first because the record's own kind builds the key. A later record of
    // the same kind replaces the earlier one.
    if (source) writeSource(kindKey(kSourceKey, source->fromType), source);
}

void AdSourceData::saveMaxPrioritySource(const AdSource* source) {
    writeSource(kMaxPrioritySourceKey, source);
}

AdSource* AdSourceData::getSource(int fromType) const {
    return readSource(kindKey(kSourceKey, fromType));
}

AdSource* AdSourceData::getMaxPrioritySource() const {
    return readSource(kMaxPrioritySourceKey);
}

std::string AdSourceData::getSourceLogString() const {
    return store()->getStringForKey(kLogKey, "");
}

void AdSourceData::addAndSaveLog(const std::string& entry) {
    std::string log = getSourceLogString();
    // The cap is tested before appending, so the log can pass it once: 1999 characters, a
    // 5-character separator and a 506-character entry make 2510. After that, entries are dropped
    // and the synched flag is left alone.
    if (log.size() >= kLogCap) return;
    log += kLogSeparator;
    log += entry;
    store()->setStringForKey(kLogKey, log);
    setLogSynched(false);
}

void AdSourceData::addAndSaveLog(const std::string& tag, const std::string& text) {
    std::string entry = tag + kTagSeparator + text;
    // An entry of exactly 500 characters passes uncut; a longer one becomes 499 plus 7, 506 in
    // all.
    if (entry.size() > kMaxTaggedEntry) entry = entry.substr(0, kMaxTaggedEntry - 1) + "_cutted";
    addAndSaveLog(entry);
}

} // namespace adsource
