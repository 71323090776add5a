/*
 * Drives the shared TextureCache with pictures that the tests write below the fixture's root. A
 * synchronous load returns its texture directly. An asynchronous one answers through a callback,
 * so those tests start the load, mostly wait for the decoding, and then advance the engine by
 * steps before they look at what the callback left in local variables. The cache keeps its
 * settings and textures between calls, so tests that compare several loads empty it or set it up
 * again in between.
 */
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/ResourceFixture.h"

using namespace engine;

namespace {

class TextureCacheTest : public enginetest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        cache = TextureCache::getInstance();
    }
    TextureCache* cache = nullptr;
};

// Gives every pixel of a small picture its own red and green, so a swapped or shifted pixel shows
// in a comparison. The pixels are opaque, so premultiplying leaves them unchanged. The largest
// picture here is 5 wide, which gives 4 * 40 = 160; from 7 on, the product would no longer fit a
// byte.
engine::Color4B gradient(int x, int y) {
    return engine::Color4B(x * 40, y * 40, 200, 255);
}

} // namespace

TEST_F(TextureCacheTest, PngLoadsWithItsSizesAndPremultipliedAlpha) {
    // The first column is opaque and the others are half transparent, so one picture shows both a
    // pixel that premultiplying must leave alone and one that it must change.
    putPng("half.png", 3, 2, [](int x, int) { return solid(200, 100, 50, x == 0 ? 255 : 128); });
    Texture2D* texture = cache->addImage("half.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getContentSize(), Size(3, 2));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getPixel(0, 0), solid(200, 100, 50, 255));
    // The integer division cuts the fraction: 200 gives 25727 / 255 = 100, 100 gives 12927 / 255 =
    // 50 and 50 gives 6527 / 255 = 25. Alpha itself stays 128.
    EXPECT_EQ(texture->getPixel(2, 1), solid(100, 50, 25, 128)); // (c * 128 + 127) / 255
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPath(), root + "half.png");
    EXPECT_EQ(cache->addImage("half.png"), texture); // once per full path
    // The relative name and the full path must lead to the same entry.
    EXPECT_EQ(cache->getTextureForKey("half.png"), texture);
    EXPECT_EQ(cache->getTextureForKey(root + "half.png"), texture);
}

TEST_F(TextureCacheTest, WebpAndOpaquePngDecodeExactly) {
    putWebp("g.webp", 5, 4, gradient);
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(Image::encodePNG(enginetest::makePixels(5, 4, gradient).data(), 5, 4, rgb, false));
    put("g.png", rgb);
    Texture2D* webp = cache->addImage("g.webp");
    Texture2D* png = cache->addImage("g.png");
    ASSERT_NE(webp, nullptr);
    ASSERT_NE(png, nullptr);
    EXPECT_NE(webp->getName(), png->getName());
    // Whole pictures are compared for equality, which holds only while putWebp encodes without
    // loss.
    EXPECT_EQ(webp->getPixels(), enginetest::makePixels(5, 4, gradient));
    EXPECT_EQ(png->getPixels(), enginetest::makePixels(5, 4, gradient));
    EXPECT_FALSE(png->hasPremultipliedAlpha());
}

TEST_F(TextureCacheTest, ThreeAsyncLoadsCallBackOnTheEngineThreadInLaterSteps) {
    putPng("a.png", 2, 2, gradient);
    putPng("b.png", 4, 4, gradient);
    putWebp("c.webp", 3, 3, gradient);
    std::map<std::string, Texture2D*> got;
    std::vector<std::thread::id> threads;
    // The inner callback copies the name because it runs long after this call, when the temporary
    // string passed in is gone. The map and the thread list are taken by reference and live until
    // the end of the test.
    auto callbackFor = [&](const std::string& name) {
        return [&, name](Texture2D* t) {
            got[name] = t;
            threads.push_back(std::this_thread::get_id());
        };
    };
    // The missing picture is requested along with the real ones, so four callbacks are due but
    // only three textures.
    for (const char* name : {"a.png", "b.png", "c.webp", "missing.png"})
        cache->addImageAsync(name, callbackFor(name));
    EXPECT_TRUE(got.empty()); // never inside addImageAsync
    cache->waitForAsyncLoads();
    // Decoded, but nothing of the engine was touched by the worker: no texture yet, no callback.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(cache->getTextureCount(), 0u);
    // Even with all pictures decoded, the first step must still answer nothing; the four answers
    // come together in the second.
    steps(1);
    EXPECT_TRUE(got.empty());
    steps(1);
    ASSERT_EQ(got.size(), 4u);
    // Indexing the map would add a null entry for a name that was never answered. The size check
    // above rules that out, so this null was really delivered by a callback.
    EXPECT_EQ(got["missing.png"], nullptr);
    ASSERT_NE(got["a.png"], nullptr);
    ASSERT_NE(got["b.png"], nullptr);
    ASSERT_NE(got["c.webp"], nullptr);
    EXPECT_EQ(got["b.png"]->getPixelsWide(), 4);
    EXPECT_EQ(got["c.webp"]->getPixel(2, 2), gradient(2, 2));
    EXPECT_EQ(cache->getTextureForKey("a.png"), got["a.png"]);
    EXPECT_EQ(cache->getTextureCount(), 3u);
    // The steps run on the test's own thread, so a callback made by a decoding thread would leave
    // a different id here.
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    steps(3);
    EXPECT_EQ(got.size(), 4u); // each callback once
}

TEST_F(TextureCacheTest, RequestMadeDuringAStepIsAnsweredInALaterStep) {
    putPng("a.png", 2, 2, gradient);
    // Loaded beforehand so that the two requests below take different ways, one answered from the
    // cache and one failing. Both must still be answered one frame later.
    cache->addImage("a.png");
    auto* scene = Scene::create();
    director->runWithScene(scene);
    std::vector<std::pair<std::string, uint64_t>> answered;
    scene->scheduleOnce(
        [&](float) {
            // The frame number is copied into both callbacks, since this local ends with the
            // scheduled function, before either callback runs.
            const uint64_t frame = director->getTotalFrames();
            cache->addImageAsync("a.png", [&, frame](Texture2D* t) {
                answered.emplace_back(t ? "cached" : "none", director->getTotalFrames() - frame);
            });
            cache->addImageAsync("missing.png", [&, frame](Texture2D* t) {
                answered.emplace_back(t ? "cached" : "none", director->getTotalFrames() - frame);
            });
        },
        0.0f, "load");
    steps(3);
    EXPECT_EQ(answered, (std::vector<std::pair<std::string, uint64_t>>{{"cached", 1}, {"none", 1}}));
}

TEST_F(TextureCacheTest, AsyncLoadOfACachedOrDuplicatePictureStillWaitsForAStep) {
    putPng("a.png", 2, 2, gradient);
    Texture2D* loaded = cache->addImage("a.png");
    int calls = 0;
    Texture2D* got = nullptr;
    cache->addImageAsync("a.png", [&](Texture2D* t) {
        ++calls;
        got = t;
    });
    EXPECT_EQ(calls, 0);
    // Nothing has to be decoded for a cached picture, so this goes straight to the steps without
    // waiting for loads.
    steps(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, loaded);

    putPng("b.png", 2, 2, gradient);
    std::vector<Texture2D*> twice;
    // The second request comes before the first has been answered. Both callbacks must run, and
    // with one shared texture rather than two copies.
    cache->addImageAsync("b.png", [&](Texture2D* t) { twice.push_back(t); });
    cache->addImageAsync("b.png", [&](Texture2D* t) { twice.push_back(t); });
    cache->waitForAsyncLoads();
    steps(2);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_NE(twice[0], nullptr);
    EXPECT_EQ(twice[0], twice[1]);
}

TEST_F(TextureCacheTest, UndecodablePictureGivesNoTextureAndALogLine) {
    // Starts like a PNG but holds no picture, so the failure comes from the decoder and not from a
    // missing file.
    put("broken.png", "\x89PNG\r\n\x1a\n not really");
    LogCapture log;
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_TRUE(log.contains("cannot decode"));
    bool called = false;
    // Starts with a pointer that no load returns, so the null at the end proves that the callback
    // wrote it. It is only compared, never followed.
    Texture2D* got = reinterpret_cast<Texture2D*>(1);
    cache->addImageAsync("broken.png", [&](Texture2D* t) {
        called = true;
        got = t;
    });
    cache->waitForAsyncLoads();
    steps(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
}

TEST_F(TextureCacheTest, UnboundCallbackIsDroppedButThePictureIsStillCached) {
    putPng("a.png", 2, 2, gradient);
    bool called = false;
    cache->addImageAsync(
        "a.png", [&](Texture2D*) { called = true; }, "screen1");
    // Callbacks run only inside a step and none has run yet, so the unbinding comes in time
    // however fast the decoding was. It drops the callback and leaves the load going.
    cache->unbindImageAsync("screen1");
    cache->waitForAsyncLoads();
    steps(2);
    EXPECT_FALSE(called);
    EXPECT_NE(cache->getTextureForKey("a.png"), nullptr);
}

TEST_F(TextureCacheTest, WebpRetryFindsTheWebpFormOfAMissingPicture) {
    putWebp("ingame.webp", 2, 2, gradient);
    // Without the setting, a missing png stays missing even though its webp form is there.
    EXPECT_EQ(cache->addImage("ingame.png"), nullptr);
    cache->setPictureReplaceWebp(true);
    Texture2D* texture = cache->addImage("ingame.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPath(), root + "ingame.webp");
    EXPECT_EQ(cache->resolvePicturePath("ingame", false), root + "ingame.webp"); // no extension at all
    Texture2D* async = nullptr;
    // Empties the cache so that the asynchronous request has to find and decode the file itself.
    // The texture from above must not be used after this.
    cache->removeAllTextures();
    cache->addImageAsync("ingame.png", [&](Texture2D* t) { async = t; });
    cache->waitForAsyncLoads();
    steps(2);
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(async->getPath(), root + "ingame.webp");
}

TEST_F(TextureCacheTest, PlaceholderStandsInForMissingPicturesOfSynchronousLoads) {
    putPng("empty_pic.png", 1, 1, gradient);
    putPng("real.png", 2, 2, gradient);
    struct Case {
        const char* name;
        const char* placeholder;
        const char* request;
        const char* expectedPath; // below the root; nullptr for no texture
    };
    // The rows that expect nullptr mark the limits: no placeholder is set, the request is
    // "(null)", the placeholder itself is missing, or it is named by a webp form that does not
    // exist although the png does.
    const Case cases[] = {
        {"no placeholder", "", "missing.png", nullptr},
        {"placeholder", "empty_pic.png", "missing.png", "empty_pic.png"},
        {"existing picture", "empty_pic.png", "real.png", "real.png"},
        {"the null picture", "empty_pic.png", "(null).tiff", nullptr},
        {"missing placeholder", "gone.png", "missing.png", nullptr},
        {"placeholder by its webp form", "empty_pic.webp", "missing.png", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A texture left from the row before could answer the request and hide a wrong
        // placeholder, so each row starts with an empty cache.
        cache->removeAllTextures();
        cache->setDefaultEmptyPic(c.placeholder);
        Texture2D* texture = cache->addImage(c.request);
        if (!c.expectedPath) {
            EXPECT_EQ(texture, nullptr);
            continue;
        }
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPath(), root + c.expectedPath);
        // The placeholder is cached under its own path.
        EXPECT_EQ(cache->getTextureForKey(root + c.expectedPath), texture);
    }
    // Asynchronous loads never take the placeholder.
    cache->setDefaultEmptyPic("empty_pic.png");
    Texture2D* async = reinterpret_cast<Texture2D*>(1);
    cache->addImageAsync("missing.png", [&](Texture2D* t) { async = t; });
    steps(2);
    EXPECT_EQ(async, nullptr);
}

TEST_F(TextureCacheTest, RemovalReloadAndImagesUnderAKey) {
    putPng("a.png", 2, 2, gradient);
    Texture2D* a = cache->addImage("a.png");
    ASSERT_NE(a, nullptr);
    const unsigned int name = a->getName();
    // Replaces the file behind the cached texture. The reload must then change the pixels within
    // the same object and the same texture name, so everyone who holds the pointer sees the new
    // picture.
    putPng("a.png", 2, 2, [](int, int) { return solid(1, 2, 3); });
    EXPECT_TRUE(cache->reloadTexture("a.png"));
    EXPECT_EQ(cache->getTextureForKey("a.png"), a);
    EXPECT_EQ(a->getName(), name);
    EXPECT_EQ(a->getPixel(1, 1), solid(1, 2, 3));

    auto* image = new Image();
    const auto rgba = enginetest::makePixels(2, 1, gradient);
    ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 2, 1, false));
    Texture2D* keyed = cache->addImage(image, "generated");
    // The test created the image with new and so owns a reference, which it gives up once the
    // cache has built the texture.
    image->release();
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->getTextureForKey("generated"), keyed);
    // A texture made from an image has no file, so its key is reported in place of a path.
    EXPECT_EQ(cache->getTextureFilePath(keyed), "generated");

    a->retain(); // someone still uses it
    // Unused means that only the cache still holds the texture. The retain above saves the first
    // one, while the generated one goes, and its pointer must not be used from here on.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("generated"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("a.png"), a);
    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    // The cache gave up its reference and only the test's own is left; the release below ends the
    // texture.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a->release();
    EXPECT_TRUE(cache->reloadTexture("a.png")); // not cached: loaded
    EXPECT_FALSE(cache->reloadTexture("nothing.png"));
}
