#pragma once
// The texture cache: pictures loaded once and kept under their full path (or the key they were
// added under), owned by the cache until removed.
//
// Picture lookup (both loads; resolvePicturePath):
//   1. The requested name is resolved through the file layer's full-path lookup.
//   2. Not found and the ".webp" retry is on: the name cut at its last "." (the whole name when
//      it has none) followed by ".webp" is resolved.
//   3. Synchronous loads only, still not found and a placeholder picture set: the request
//      "(null).tiff" still finds nothing; any other request resolves the placeholder instead
//      (with the same ".webp" retry), so the placeholder's texture is cached and answered under
//      the placeholder's own full path.
// The switches of steps 2 and 3 are read at every load; the system's engine switches set them.
//
// Asynchronous loads: addImageAsync resolves the name on the engine thread, then a worker thread
// reads the bytes through the file layer (its read hook included) and decodes them; the worker
// touches nothing else. The callback runs on the engine thread in a director step after the one
// in which the request was made and its result became ready (never inside addImageAsync, never
// later in the step that made the request), handed over through the scheduler's queue of
// functions from other threads. It gets the texture, or nullptr when the picture is missing or
// cannot be decoded; a picture already cached is answered the same way. For a request made
// between two steps whose result is ready, the callback runs in the second step after it. The
// texture belongs to the cache: a receiver that keeps it beyond the callback retains it.
//
// Everything but the worker runs on the engine thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace engine {

class Scheduler;

class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();

    // Synchronous load (with the lookup above); nullptr when missing or undecodable (logged).
    Texture2D* addImage(const std::string& path);
    // A decoded picture under a key; an existing texture under the key is answered unchanged.
    Texture2D* addImage(Image* image, const std::string& key);

    // Asynchronous load; callbackKey (the path when empty) lets unbindImageAsync drop the
    // callback of a load still under way (the texture is still cached when it arrives).
    void addImageAsync(const std::string& path, const Callback& callback,
                       const std::string& callbackKey = "");
    void unbindImageAsync(const std::string& callbackKey);
    void unbindAllImageAsync();
    // Blocks until the worker has decoded every queued picture and handed its result to the
    // engine thread (the callbacks still wait for later steps). Hosts at shutdown, tests.
    void waitForAsyncLoads();

    // The texture under a key or the full path the key resolves to; nullptr when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Reads the picture again into its cached texture (same id), or loads it when not cached.
    bool reloadTexture(const std::string& fileName);

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    void removeUnusedTextures(); // textures nobody but the cache holds
    size_t getTextureCount() const { return _textures.size(); }
    std::string getTextureFilePath(Texture2D* texture) const;

    // Lookup switches (see above).
    void setPictureReplaceWebp(bool on) { _pictureReplaceWebp = on; }
    bool isPictureReplaceWebp() const { return _pictureReplaceWebp; }
    void setDefaultEmptyPic(const std::string& name) { _defaultEmptyPic = name; }
    const std::string& getDefaultEmptyPic() const { return _defaultEmptyPic; }
    // The full path a load of the name would read ("" for none).
    std::string resolvePicturePath(const std::string& path, bool synchronousLoad) const;

    // Back to the state of a new process (tests): loads under way are waited for and their
    // callbacks dropped, every texture removed, the switches off.
    void reset();

private:
    struct Job;
    // Takes a worker's result on the engine thread: the pixels, or none and the reason.
    using DecodedHandler = std::function<void(std::shared_ptr<Image::Pixels>, const std::string&)>;
    TextureCache() = default;
    void runWorker();
    Texture2D* insertDecoded(const std::string& key, Image::Pixels pixels);

    std::unordered_map<std::string, Texture2D*> _textures;
    bool _pictureReplaceWebp = false;
    std::string _defaultEmptyPic;

    // Engine thread: callbacks still to run, by request id, with their keys; handlers of the
    // pictures given to the worker.
    std::map<uint64_t, std::string> _pendingCallbacks;
    std::unordered_map<uint64_t, DecodedHandler> _decodedHandlers;
    uint64_t _nextRequest = 1;
    uint64_t _generation = 0;

    // Shared with the worker.
    std::mutex _jobMutex;
    std::condition_variable _jobsDone;
    std::deque<std::unique_ptr<Job>> _jobs;
    std::thread _worker;
    bool _workerRunning = false;
};

} // namespace engine
