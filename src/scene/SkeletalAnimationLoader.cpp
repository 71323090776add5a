/*
 * Creates a skeletal-animation node and feeds it the skeleton and atlas files named by the scene.
 * The two files arrive through separate handlers, and each rebuilds the skeleton after storing its
 * path. A frame property resets the node to an empty animation, and the names listed as ignored
 * are swallowed. Other properties continue to NodeLoader.
 */
#include "scene/SkeletalAnimationLoader.h"

#include "engine/SkeletonAnimation.h"
#include "scene/LoaderNames.h"

using engine::SkeletonAnimation;

namespace {
// The skeleton is always rebuilt at its authored size.
constexpr float kSkeletonScale = 1.0f;

// Check properties that are accepted and discarded whatever the node's type, so they do not reach
// NodeLoader.
const char* const kIgnoredChecks[] = {"autoPlay", "debugBones", "debugSlots", "debugBoundingRect"};
} // namespace

SkeletalAnimationLoader* SkeletalAnimationLoader::loader() {
    auto* loader = new (std::nothrow) SkeletalAnimationLoader();
    if (loader) loader->autorelease();
    return loader;
}

SkeletalAnimationLoader::~SkeletalAnimationLoader() = default;

engine::Node* SkeletalAnimationLoader::createNode(engine::Node*, QORReader*) {
    return SkeletonAnimation::create();
}

void SkeletalAnimationLoader::onHandlePropTypeSpineSkel(engine::Node* node, engine::Node* parent,
                                                        const char* propertyName, const char* skeletonFile,
                                                        QORReader* reader) {
    auto* skeleton = dynamic_cast<SkeletonAnimation*>(node);
    if (skeleton && isPropertyName(propertyName, "dataFile")) {
        // An empty name keeps the present skeleton but still counts as handled. The first
        // character is read directly, so the pointer must not be null.
        if (*skeletonFile) {
            skeleton->setSkeletonDataFile(skeletonFile);
            // Both file handlers reload, so the order of the two properties does not matter:
            // whichever comes second rebuilds with both paths set.
            skeleton->reloadSkeleton(kSkeletonScale);
        }
        return;
    }
    NodeLoader::onHandlePropTypeSpineSkel(node, parent, propertyName, skeletonFile, reader);
}

void SkeletalAnimationLoader::onHandlePropTypeSpineAtlas(engine::Node* node, engine::Node* parent,
                                                         const char* propertyName, const char* atlasFile,
                                                         QORReader* reader) {
    auto* skeleton = dynamic_cast<SkeletonAnimation*>(node);
    if (skeleton && isPropertyName(propertyName, "atlasFile")) {
        if (*atlasFile) {
            skeleton->setAtlasFile(atlasFile);
            skeleton->reloadSkeleton(kSkeletonScale);
        }
        return;
    }
    NodeLoader::onHandlePropTypeSpineAtlas(node, parent, propertyName, atlasFile, reader);
}

void SkeletalAnimationLoader::onHandlePropTypeSkelFrame(engine::Node* node, engine::Node* parent,
                                                        const char* propertyName,
                                                        const SkelFrameData& skelFrame, QORReader* reader) {
    auto* skeleton = dynamic_cast<SkeletonAnimation*>(node);
    if (skeleton && isPropertyName(propertyName, "frame")) {
        // A mix time of 0 clears the tracks without a fade, and update(0) then applies the empty
        // state without advancing time. The contents of skelFrame are not read here.
        skeleton->setEmptyAnimations(0);
        skeleton->update(0);
        return;
    }
    NodeLoader::onHandlePropTypeSkelFrame(node, parent, propertyName, skelFrame, reader);
}

void SkeletalAnimationLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                    const char* propertyName, bool check, QORReader* reader) {
    // "debugSlots" with true, for example, matches the third entry and returns with nothing set on
    // the node.
    for (const char* ignored : kIgnoredChecks)
        if (isPropertyName(propertyName, ignored)) return;
    NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}
