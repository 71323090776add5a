#pragma once
// A ".ccbi" file decoded into plain records, exactly as stored: names are string-table
// indexes and typed values are still their blobs (decoded by the loaders through a
// ByteReader). DocumentParser fills one from bytes, checking everything; DocumentWriter turns
// one back into bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace ccb {

struct CallbackKeyframeRecord {
    float time = 0;
    uint32_t selector = 0; // string index
    uint8_t target = 0;    // TargetType
};

struct SoundKeyframeRecord {
    float time = 0;
    uint32_t file = 0; // string index
    float pitch = 1, pan = 0, gain = 1;
};

struct SequenceRecord {
    float duration = 0;
    uint32_t name = 0; // string index
    int32_t id = 0;
    int32_t chainedId = -1;
    std::vector<CallbackKeyframeRecord> callbacks;
    std::vector<SoundKeyframeRecord> sounds;
};

struct KeyframeRecord {
    float time = 0;
    uint8_t easing = 0;
    float easingOption = 0; // only stored for easings 2 to 7
    std::vector<uint8_t> value;
};

struct AnimatedPropertyRecord {
    uint32_t name = 0; // string index
    uint32_t type = 0;
    std::vector<KeyframeRecord> keyframes;
};

struct NodeAnimationRecord {
    int32_t sequenceId = 0;
    std::vector<AnimatedPropertyRecord> properties;
};

struct PropertyRecord {
    uint32_t name = 0; // string index
    uint32_t type = 0;
    std::vector<uint8_t> value;
};

struct NodeRecord {
    uint32_t className = 0;  // string index
    uint8_t memberType = 0;  // TargetType
    uint32_t memberName = 0; // string index, when memberType is not 0
    std::vector<NodeAnimationRecord> animations;
    std::vector<PropertyRecord> properties;
    std::vector<PropertyRecord> customProperties; // types Integer, Float, Check, String
    std::vector<NodeRecord> children;
};

struct Document {
    uint32_t version = 0;
    std::vector<std::string> strings;
    std::vector<SequenceRecord> sequences;
    int32_t autoPlaySequenceId = -1;
    NodeRecord root;

    // The index of a string, added to the table when new (for writers).
    uint32_t intern(const std::string& text);
};

} // namespace ccb
} // namespace engine
