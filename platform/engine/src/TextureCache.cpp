/*
 * Loads pictures into textures and keeps one per key, usually the resolved file path. Synchronous
 * loads read and decode on the calling thread; asynchronous ones queue a job for a single worker
 * thread, whose result returns through the scheduler to be cached and reported on the engine
 * thread. The maps of textures, callbacks and handlers are not locked and belong to the engine
 * thread; the worker shares just the job queue and its running flag, under _jobMutex.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
const char kNullPicture[] = "(null).tiff";

// Runs the function on the engine thread in a later step than the current one: the first hop
// lands in the next queued-function phase (which may still belong to the running step), the
// second in the phase of the update after that.
void runInALaterStep(Scheduler* scheduler, std::function<void()> function) {
    scheduler->performFunctionInEngineThread([scheduler, function = std::move(function)]() mutable {
        scheduler->performFunctionInEngineThread(std::move(function));
    });
}

// Swaps the extension, so "hero.png" becomes "hero.webp"; a name without a dot gets ".webp"
// appended.
std::string webpName(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".webp";
}
} // namespace

// One picture for the worker: only plain data crosses the thread boundary.
struct TextureCache::Job {
    uint64_t id = 0;
    std::string fullPath;
    Scheduler* scheduler = nullptr;
};

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

// Tries the name itself, then its .webp variant if _pictureReplaceWebp is set, and for synchronous
// loads finally the default picture. The default goes through the same two tries, and kNullPicture
// never falls back to it. An empty result means nothing was found.
std::string TextureCache::resolvePicturePath(const std::string& path, bool synchronousLoad) const {
    FileUtils* files = FileUtils::getInstance();
    auto resolve = [&](const std::string& name) {
        std::string full = files->fullPathForFilename(name);
        if (full.empty() && _pictureReplaceWebp && !name.empty())
            full = files->fullPathForFilename(webpName(name));
        return full;
    };
    std::string full = resolve(path);
    if (full.empty() && synchronousLoad && !_defaultEmptyPic.empty() && path != kNullPicture)
        full = resolve(_defaultEmptyPic);
    return full;
}

// Takes over the pixels and returns a texture the cache owns, so callers must retain it to outlive
// its removal. Pixels that initWithPixels rejects give nullptr and leave the map alone.
Texture2D* TextureCache::insertDecoded(const std::string& key, Image::Pixels pixels) {
    auto* texture = new Texture2D();
    if (!texture->initWithPixels(std::move(pixels))) {
        texture->release();
        return nullptr;
    }
    texture->setPath(key);
    // The cache holds the one reference; a picture cached under the same key before (an empty
    // key is looked up by nobody) gives its reference up instead of being lost.
    Texture2D*& slot = _textures[key];
    if (slot) slot->release();
    slot = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string full = resolvePicturePath(path, true);
    if (full.empty()) return nullptr;
    // The key is the resolved path, so different names that lead to one file share a texture and a
    // cached file is not read again.
    auto it = _textures.find(full);
    if (it != _textures.end()) return it->second;
    Data bytes;
    if (FileUtils::getInstance()->getContents(full, bytes) != FileUtils::Status::OK) return nullptr;
    Image::Pixels pixels;
    std::string error;
    if (!Image::decode(bytes.data(), bytes.size(), pixels, true, &error)) {
        engine::log("TextureCache: cannot decode %s: %s", full.c_str(), error.c_str());
        return nullptr;
    }
    return insertDecoded(full, std::move(pixels));
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || image->getDataLen() == 0) return nullptr;
    // A non-empty key already in use wins over the new image, whose pixels are then ignored. An
    // empty key skips the lookup and replaces whatever that slot held.
    if (!key.empty()) {
        auto it = _textures.find(key);
        if (it != _textures.end()) return it->second;
    }
    return insertDecoded(key, image->getPixels());
}

void TextureCache::addImageAsync(const std::string& path, const Callback& callback,
                                 const std::string& callbackKey) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const uint64_t id = _nextRequest++;
    // Captured by value, so that work queued before a reset sees a different _generation
    // afterwards and drops out.
    const uint64_t generation = _generation;
    _pendingCallbacks[id] = callbackKey.empty() ? path : callbackKey;
    // Runs the callback once, on the engine thread, unless unbound or reset meanwhile.
    auto finish = [this, id, generation, callback](Texture2D* texture) {
        if (generation != _generation) return;
        auto it = _pendingCallbacks.find(id);
        if (it == _pendingCallbacks.end()) return;
        // Erased before the call, so the callback may itself unbind or start loads without
        // disturbing this iterator.
        _pendingCallbacks.erase(it);
        if (callback) callback(texture);
    };

    const std::string full = resolvePicturePath(path, false);
    if (full.empty()) {
        // Even a missing file is reported later, so the callback does not run inside
        // addImageAsync.
        runInALaterStep(scheduler, [finish] { finish(nullptr); });
        return;
    }
    auto cached = _textures.find(full);
    if (cached != _textures.end()) {
        Texture2D* texture = cached->second;
        // Keeps the texture alive until the queued step, even if it is removed from the cache
        // meanwhile. The release there is outside finish, so it also happens when the callback was
        // unbound.
        texture->retain();
        runInALaterStep(scheduler, [finish, texture] {
            finish(texture);
            texture->release();
        });
        return;
    }

    // The result comes back through this function; it is kept on the engine thread.
    auto onDecoded = [this, finish, generation, full](std::shared_ptr<Image::Pixels> pixels,
                                                      const std::string& error) {
        if (generation != _generation) return;
        Texture2D* texture = nullptr;
        auto it = _textures.find(full);
        if (it != _textures.end()) {
            texture = it->second; // loaded meanwhile by another request
        } else if (pixels) {
            texture = insertDecoded(full, std::move(*pixels));
        } else if (!error.empty()) {
            engine::log("TextureCache: cannot load %s: %s", full.c_str(), error.c_str());
        }
        // Comes after the insertion, so an unbound request still leaves its picture in the cache.
        finish(texture);
    };

    // The handler, with the caller's callback inside it, stays in this map; the job carries just
    // the id that finds it again.
    _decodedHandlers[id] = std::move(onDecoded);
    auto job = std::make_unique<Job>();
    job->id = id;
    job->fullPath = full;
    job->scheduler = scheduler;
    std::lock_guard<std::mutex> lock(_jobMutex);
    _jobs.push_back(std::move(job));
    if (!_workerRunning) {
        // Joining with _jobMutex held cannot deadlock: the worker clears _workerRunning under this
        // mutex as its last locked act. Assigning to a std::thread that is still joinable would
        // terminate the program.
        if (_worker.joinable()) _worker.join(); // an idle worker that has already returned
        _workerRunning = true;
        _worker = std::thread([this] { runWorker(); });
    }
}

void TextureCache::runWorker() {
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(_jobMutex);
            // The empty check and the cleared flag share one lock. A new request therefore either
            // adds its job before the check and has it picked up, or sees the flag down and starts
            // another thread.
            if (_jobs.empty()) {
                _workerRunning = false;
                _jobsDone.notify_all();
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        auto pixels = std::make_shared<Image::Pixels>();
        std::string error;
        Data bytes;
        FileUtils::Status status = FileUtils::getInstance()->getContents(job->fullPath, bytes);
        if (status != FileUtils::Status::OK) {
            error = "cannot read the file";
            // A null pointer marks failure; the handler then logs the error text and reports
            // nullptr, unless the picture was cached meanwhile.
            pixels.reset();
        } else if (!Image::decode(bytes.data(), bytes.size(), *pixels, true, &error)) {
            pixels.reset();
        }
        const uint64_t id = job->id;
        // From here on the engine thread takes over.
        runInALaterStep(job->scheduler, [this, id, pixels, error] {
            auto it = _decodedHandlers.find(id);
            // After a reset the id is gone, and the late result is discarded here.
            if (it == _decodedHandlers.end()) return;
            DecodedHandler handler = std::move(it->second);
            _decodedHandlers.erase(it);
            handler(pixels, error);
        });
    }
}

// Waits for the worker to finish reading and decoding, not for callbacks: those results still sit
// in the scheduler's queue when this returns.
void TextureCache::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(_jobMutex);
    _jobsDone.wait(lock, [this] { return !_workerRunning; });
    if (_worker.joinable()) _worker.join();
}

// Cancels every pending request under this key, which is the path given to addImageAsync if no
// callback key was passed. Decoding goes on regardless.
void TextureCache::unbindImageAsync(const std::string& callbackKey) {
    for (auto it = _pendingCallbacks.begin(); it != _pendingCallbacks.end();) {
        if (it->second == callbackKey)
            it = _pendingCallbacks.erase(it);
        else
            ++it;
    }
}

void TextureCache::unbindAllImageAsync() {
    _pendingCallbacks.clear();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = _textures.find(key);
    // Keys chosen by the caller match directly above; file names match here once resolved, without
    // the .webp and default picture fallbacks.
    if (it == _textures.end()) it = _textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return it == _textures.end() ? nullptr : it->second;
}

// Replaces the pixels inside the existing texture, so pointers held elsewhere stay valid and show
// the new picture. A read or decode failure keeps the old pixels. A file not cached yet is simply
// loaded.
bool TextureCache::reloadTexture(const std::string& fileName) {
    const std::string full = resolvePicturePath(fileName, false);
    if (full.empty()) return false;
    auto it = _textures.find(full);
    if (it == _textures.end()) return addImage(fileName) != nullptr;
    Data bytes;
    if (FileUtils::getInstance()->getContents(full, bytes) != FileUtils::Status::OK) return false;
    Image::Pixels pixels;
    std::string error;
    if (!Image::decode(bytes.data(), bytes.size(), pixels, true, &error)) {
        engine::log("TextureCache: cannot decode %s: %s", full.c_str(), error.c_str());
        return false;
    }
    return it->second->initWithPixels(std::move(pixels));
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) it = _textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    if (it == _textures.end()) return;
    Texture2D* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // The map is emptied before the first release, so nothing can look up a texture that is being
    // let go. A moved-from map has unspecified contents, hence the clear.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& kv : textures)
        kv.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of one means that the cache's own reference is the last.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Searches by value and returns the key, which for a texture added from an Image is the caller's
// key rather than a path.
std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    for (const auto& kv : _textures)
        if (kv.second == texture) return kv.first;
    return "";
}

// The worker must be finished first, because it reads jobs made under the old state. The new
// generation and the cleared maps then turn steps still in the scheduler's queue into no-ops,
// apart from releasing textures they retained.
void TextureCache::reset() {
    waitForAsyncLoads();
    ++_generation;
    _pendingCallbacks.clear();
    _decodedHandlers.clear();
    removeAllTextures();
    _pictureReplaceWebp = false;
    _defaultEmptyPic.clear();
}

} // namespace engine
