/*
 * Serialises an in-memory document into one flat byte buffer: magic, version, string table,
 * sequences, auto-play id, then the node tree. Lists are preceded by their length, and names go
 * out as the integers held in the records, not as text. Nothing in the output tags a field, so the
 * order of the writes is the format: moving, adding or dropping one shifts everything after it.
 */
#include "engine/ccb/DocumentWriter.h"

#include "engine/ccb/ByteWriter.h"
#include "engine/ccb/Format.h"

namespace engine {
namespace ccb {
namespace {

// Values arrive already encoded and are copied as blobs, so no knowledge of property types is
// needed here. An empty list still writes its zero count.
void writeProperties(ByteWriter& out, const std::vector<PropertyRecord>& props) {
    out.writeVarUInt(static_cast<uint32_t>(props.size()));
    for (const PropertyRecord& prop : props) {
        out.writeVarUInt(prop.name);
        out.writeVarUInt(prop.type);
        out.writeBlob(prop.value);
    }
}

// Writes the tree depth first: a node's own data, its child count, then each child in full. A root
// with two leaves gives root, 2, leaf, 0, leaf, 0. Recursion goes as deep as the tree.
void writeNode(ByteWriter& out, const NodeRecord& node) {
    out.writeVarUInt(node.className);
    out.writeU8(node.memberType);
    // The name is present only for a non-zero member type, so the type byte has to come first.
    if (node.memberType != 0) out.writeVarUInt(node.memberName);
    out.writeVarUInt(static_cast<uint32_t>(node.animations.size()));
    for (const NodeAnimationRecord& anim : node.animations) {
        out.writeVarSInt(anim.sequenceId);
        out.writeVarUInt(static_cast<uint32_t>(anim.properties.size()));
        for (const AnimatedPropertyRecord& prop : anim.properties) {
            out.writeVarUInt(prop.name);
            out.writeVarUInt(prop.type);
            out.writeVarUInt(static_cast<uint32_t>(prop.keyframes.size()));
            for (const KeyframeRecord& kf : prop.keyframes) {
                out.writeF32(kf.time);
                out.writeU8(kf.easing);
                // The option follows only those easings that take one; the easing byte before it
                // tells which case applies.
                if (easingHasOption(kf.easing)) out.writeF32(kf.easingOption);
                out.writeBlob(kf.value);
            }
        }
    }
    writeProperties(out, node.properties);
    writeProperties(out, node.customProperties);
    out.writeVarUInt(static_cast<uint32_t>(node.children.size()));
    for (const NodeRecord& child : node.children)
        writeNode(out, child);
}

} // namespace

std::vector<uint8_t> DocumentWriter::write(const Document& document) {
    ByteWriter out;
    out.writeBytes(kMagic, sizeof kMagic);
    // Version 0 counts as unset and becomes kVersion. Another number is written as given, but the
    // layout below stays the same.
    out.writeVarUInt(document.version ? document.version : kVersion);
    out.writeVarUInt(static_cast<uint32_t>(document.strings.size()));
    for (const std::string& s : document.strings)
        out.writeStringBytes(s);
    out.writeVarUInt(static_cast<uint32_t>(document.sequences.size()));
    for (const SequenceRecord& seq : document.sequences) {
        out.writeF32(seq.duration);
        out.writeVarUInt(seq.name);
        out.writeVarSInt(seq.id);
        out.writeVarSInt(seq.chainedId);
        out.writeVarUInt(static_cast<uint32_t>(seq.callbacks.size()));
        for (const CallbackKeyframeRecord& cb : seq.callbacks) {
            out.writeF32(cb.time);
            out.writeVarUInt(cb.selector);
            out.writeU8(cb.target);
        }
        out.writeVarUInt(static_cast<uint32_t>(seq.sounds.size()));
        for (const SoundKeyframeRecord& sound : seq.sounds) {
            out.writeF32(sound.time);
            out.writeVarUInt(sound.file);
            out.writeF32(sound.pitch);
            out.writeF32(sound.pan);
            out.writeF32(sound.gain);
        }
    }
    out.writeVarSInt(document.autoPlaySequenceId);
    writeNode(out, document.root);
    return out.take();
}

} // namespace ccb
} // namespace engine
