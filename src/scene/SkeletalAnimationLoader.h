#pragma once
// Loads the engine's skeletal-animation node: its skeleton data and atlas files. A frame
// property only clears what plays; the frame's animation, progress and loop reach the node
// through the timeline. The authoring tool's preview switches are ignored.

#include "scene/NodeLoader.h"

class SkeletalAnimationLoader : public NodeLoader {
public:
    static SkeletalAnimationLoader* loader();
    ~SkeletalAnimationLoader() override;

protected:
    // None when the node cannot be initialised.
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeSpineSkel(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const char* skeletonFile, QORReader* reader) override;
    void onHandlePropTypeSpineAtlas(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    const char* atlasFile, QORReader* reader) override;
    void onHandlePropTypeSkelFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const SkelFrameData& skelFrame, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
};
