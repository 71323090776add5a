/*
 * Loads a list of sheets and pictures through the texture cache and counts one completion per
 * entry. start gives each entry a key of its own and asks for its picture; the cache's answer
 * reaches loadResCallback, which drops the key, reports the percentage and, at the last entry,
 * schedules the finish on the owner. _pendingKeys holds the keys still awaited, so that the
 * destructor can unbind them. The list is set before start.
 */
#include "app/ResPreloader.h"

#include <cstdio>

#include "numbertext/NumberText.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

ResPreloader::ResPreloader(engine::Node* owner) : _owner(owner) {}

ResPreloader::~ResPreloader() {
    // The texture cache must not call back into a preloader that has gone.
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const std::string& key : _pendingKeys)
        textures->unbindImageAsync(key);
}

void ResPreloader::setProLoadRes(const std::vector<std::string>& list, bool useWebp) {
    _preloadList = list;
    _useWebp = useWebp;
}

std::string ResPreloader::sheetPicture(const std::string& entry, bool useWebp) {
    // Cuts "plist" and keeps the dot: "ingame.plist" becomes "ingame." and then "ingame.webp" or
    // "ingame.png". An entry under five characters leaves an empty stem instead of a wrapped
    // length.
    const std::string stem = entry.size() >= 5 ? entry.substr(0, entry.size() - 5) : std::string();
    return stem + (useWebp ? "webp" : "png");
}

std::string ResPreloader::progressText(double percent) {
    return numbertext::fixed(percent, 0) + "/100";
}

void ResPreloader::start(const ProgressCallback& onProgress, const FinishCallback& onFinished) {
    _onProgress = onProgress;
    _onFinished = onFinished;
    if (_preloadList.empty()) {
        if (_onFinished) _onFinished();
        return;
    }
    _loadedCount = 0;
    // Both counters are set before the loop, because an entry that completes at once already
    // divides by the total.
    _totalCount = static_cast<int>(_preloadList.size());
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // The address keeps two preloaders apart and the index keeps repeated names apart, so a sheet
    // listed at positions 2 and 11 has two keys and is counted twice.
    const std::string keyPrefix = "ResPreloader:" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ":";
    // A copy: an entry's completion must not see the list change under it.
    const std::vector<std::string> list = _preloadList;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& entry = list[i];
        const std::string key = keyPrefix + std::to_string(i);
        if (entry.find(".plist") != std::string::npos) {
            // Noted before the request, so that a completion finds its key to erase even if it
            // comes within the call.
            _pendingKeys.insert(key);
            textures->addImageAsync(
                sheetPicture(entry, _useWebp),
                [this, entry, key](engine::Texture2D* texture) {
                    if (texture)
                        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(entry, texture);
                    loadResCallback(entry, key);
                },
                key);
        } else if (entry.find(".png") != std::string::npos || entry.find(".jpg") != std::string::npos) {
            _pendingKeys.insert(key);
            textures->addImageAsync(
                entry, [this, entry, key](engine::Texture2D*) { loadResCallback(entry, key); }, key);
        } else {
            loadResCallback(entry, key);
        }
    }
}

void ResPreloader::loadResCallback(const std::string&, const std::string& callbackKey) {
    _pendingKeys.erase(callbackKey);
    ++_loadedCount;
    // With 14 entries the first completion gives 7.14, shown as "7/100", and the last gives
    // exactly 100.
    const double percent = static_cast<double>(_loadedCount) * 100.0 / static_cast<double>(_totalCount);
    if (_onProgress) _onProgress(percent);
    if (_loadedCount == _totalCount && _owner) {
        // The scheduled function holds its own copy of the callback and does not reach back into
        // the preloader.
        FinishCallback finished = _onFinished;
        _owner->scheduleOnce(
            [finished](float) {
                if (finished) finished();
            },
            0.1f, "_loadingFinished");
    }
}
