/*
 * Turns a binary scene file into a Document, or into an error text and an empty Document. parse()
 * runs the stages in file order: header, string table, sequences, then the node tree by recursion.
 * They share one ByteReader whose sticky error lets a stage read several fields before testing
 * ok(). Names are kept as indices into the string table, and property values stay as raw blobs
 * that are checked against a layout but not decoded.
 */
#include "engine/ccb/DocumentParser.h"

#include <cstring>

#include "engine/ccb/Format.h"

namespace engine {
namespace ccb {

namespace {
// Smallest encodings, for checking counts against the bytes left.
constexpr size_t kMinString = 1;
// The float time takes four bytes; name, id, chained id and the two counts take at least one byte
// each. The minimums below follow the same rule and must not exceed the real smallest encoding, or
// valid files would be refused.
constexpr size_t kMinSequence = 4 + 1 + 1 + 1 + 1 + 1;
constexpr size_t kMinCallback = 4 + 1 + 1;
constexpr size_t kMinSound = 4 + 1 + 12;
// Time, easing byte and blob length. The easing option is left out because it is not always
// present.
constexpr size_t kMinKeyframe = 4 + 1 + 1;
constexpr size_t kMinProperty = 1 + 1 + 1;
constexpr size_t kMinAnimatedProperty = 1 + 1 + 1;
constexpr size_t kMinNodeAnimation = 1 + 1;
constexpr size_t kMinNode = 1 + 1 + 1 + 1 + 1 + 1;

bool isCustomType(uint32_t type) {
    return type == static_cast<uint32_t>(PropertyType::Integer) ||
           type == static_cast<uint32_t>(PropertyType::Float) ||
           type == static_cast<uint32_t>(PropertyType::Check) ||
           type == static_cast<uint32_t>(PropertyType::String);
}

// Null means the type is out of range, and callers then skip the value check.
const char* layoutOf(uint32_t type, bool keyframe) {
    if (type >= static_cast<uint32_t>(kPropertyTypeCount)) return nullptr;
    return keyframe ? keyframeLayout(static_cast<int>(type)) : valueLayout(static_cast<int>(type));
}
} // namespace

// Each layout letter reads one field, and the value must end exactly after the last. Layout "fs"
// thus needs a four-byte float plus a valid string index, with no bytes over. An unknown letter
// rejects the value.
bool DocumentParser::checkValue(const std::vector<uint8_t>& value, const char* layout,
                                const std::vector<std::string>& strings) {
    ByteReader in(value, &strings);
    for (const char* field = layout; *field; ++field) {
        switch (*field) {
        case 'f':
            in.readF32();
            break;
        case 'b':
            in.readU8();
            break;
        case '?':
            in.readBool();
            break;
        case 'i':
            in.readVarSInt();
            break;
        case 'u':
            in.readVarUInt();
            break;
        case 's':
            in.readStringIndex();
            break;
        default:
            return false;
        }
    }
    return in.ok() && in.atEnd();
}

// The reader points at out.strings itself, so indices are checked against the table that
// readStrings() fills later. The Document must outlive the parser.
DocumentParser::DocumentParser(const uint8_t* data, size_t size, Document& out)
    : _in(data, size, &out.strings), _doc(out) {}

bool DocumentParser::parse(const uint8_t* data, size_t size, Document& out, std::string& error) {
    out = Document();
    DocumentParser parser(data, size, out);
    // Strings must come before sequences and nodes, whose indices are checked against the table.
    // The short-circuit stops at the first failed stage.
    bool ok =
        parser.readHeader() && parser.readStrings() && parser.readSequences() && parser.readNode(out.root, 1);
    if (ok && !parser._in.atEnd()) parser._in.fail("bytes after the root node");
    if (ok && parser._in.ok()) return true;
    // Covers a stage that returned false without recording a reason, so error is not left blank.
    if (parser._in.ok()) parser._in.fail("malformed file");
    error = parser._in.error();
    // Drops whatever was read before the failure, so callers do not get a half-filled Document.
    out = Document();
    return false;
}

bool DocumentParser::readHeader() {
    if (_in.remaining() < sizeof kMagic) {
        _in.fail(_in.remaining() == 0 ? "empty file" : "truncated header");
        return false;
    }
    std::vector<uint8_t> magic = _in.readBytes(sizeof kMagic);
    if (std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
        _in.fail("not a scene file (bad magic)");
        return false;
    }
    _doc.version = _in.readVarUInt();
    if (_in.ok() && _doc.version != kVersion) {
        _in.fail("unsupported version " + std::to_string(_doc.version) +
                 " (reader: " + std::to_string(kVersion) + ")");
    }
    return _in.ok();
}

bool DocumentParser::readStrings() {
    uint32_t count = _in.readCount(kMinString);
    _doc.strings.reserve(count);
    for (uint32_t i = 0; i < count && _in.ok(); ++i) {
        uint32_t length = _in.readVarUInt();
        std::vector<uint8_t> bytes = _in.readBytes(length);
        _doc.strings.emplace_back(bytes.begin(), bytes.end());
    }
    return _in.ok();
}

bool DocumentParser::readSequences() {
    uint32_t count = _in.readCount(kMinSequence);
    _doc.sequences.resize(count);
    for (SequenceRecord& seq : _doc.sequences) {
        if (!_in.ok()) break;
        seq.duration = _in.readF32();
        seq.name = _in.readStringIndex();
        seq.id = _in.readVarSInt();
        seq.chainedId = _in.readVarSInt();
        // After an error readCount() returns 0, so this list and the next become empty and their
        // loops do not run.
        seq.callbacks.resize(_in.readCount(kMinCallback));
        for (CallbackKeyframeRecord& cb : seq.callbacks) {
            cb.time = _in.readF32();
            cb.selector = _in.readStringIndex();
            cb.target = _in.readU8();
        }
        seq.sounds.resize(_in.readCount(kMinSound));
        for (SoundKeyframeRecord& sound : seq.sounds) {
            sound.time = _in.readF32();
            sound.file = _in.readStringIndex();
            sound.pitch = _in.readF32();
            sound.pan = _in.readF32();
            sound.gain = _in.readF32();
        }
        if (_in.ok() && seq.duration < 0) _in.fail("negative sequence duration");
    }
    _doc.autoPlaySequenceId = _in.readVarSInt();
    return _in.ok();
}

bool DocumentParser::readProperties(std::vector<PropertyRecord>& out, bool custom) {
    out.resize(_in.readCount(kMinProperty));
    for (PropertyRecord& prop : out) {
        if (!_in.ok()) break;
        prop.name = _in.readStringIndex();
        prop.type = _in.readVarUInt();
        prop.value = _in.readBlob();
        // Must precede the lookups of prop.name below: a failed read yields index 0, which is out
        // of range when the table is empty.
        if (!_in.ok()) break;
        if (custom && !isCustomType(prop.type)) {
            _in.fail("custom property '" + _doc.strings[prop.name] + "' of type " +
                     std::to_string(prop.type));
            break;
        }
        // Unknown types stay raw: the reader skips them with a log line.
        const char* layout = layoutOf(prop.type, false);
        if (layout && !checkValue(prop.value, layout, _doc.strings))
            _in.fail("bad value of property '" + _doc.strings[prop.name] + "'");
    }
    return _in.ok();
}

bool DocumentParser::readAnimations(NodeRecord& node) {
    node.animations.resize(_in.readCount(kMinNodeAnimation));
    for (NodeAnimationRecord& anim : node.animations) {
        if (!_in.ok()) break;
        anim.sequenceId = _in.readVarSInt();
        anim.properties.resize(_in.readCount(kMinAnimatedProperty));
        for (AnimatedPropertyRecord& prop : anim.properties) {
            if (!_in.ok()) break;
            prop.name = _in.readStringIndex();
            prop.type = _in.readVarUInt();
            prop.keyframes.resize(_in.readCount(kMinKeyframe));
            const char* layout = layoutOf(prop.type, true);
            for (KeyframeRecord& kf : prop.keyframes) {
                if (!_in.ok()) break;
                kf.time = _in.readF32();
                kf.easing = _in.readU8();
                // The easing byte decides whether four more bytes follow, so a wrong answer here
                // would misalign the rest of the file.
                if (easingHasOption(kf.easing)) kf.easingOption = _in.readF32();
                kf.value = _in.readBlob();
                if (_in.ok() && kf.time < 0) _in.fail("negative keyframe time");
                // As with plain properties, a keyframe of unknown type is kept raw and unchecked.
                if (_in.ok() && layout && !checkValue(kf.value, layout, _doc.strings))
                    _in.fail("bad keyframe of property '" + _doc.strings[prop.name] + "'");
            }
        }
    }
    return _in.ok();
}

bool DocumentParser::readNode(NodeRecord& node, int depth) {
    // The root counts as depth 1. The limit bounds the recursion, so a deeply nested file ends in
    // an error and not in stack exhaustion.
    if (depth > kMaxNodeDepth) {
        _in.fail("nodes nested deeper than " + std::to_string(kMaxNodeDepth));
        return false;
    }
    node.className = _in.readStringIndex();
    node.memberType = _in.readU8();
    if (_in.ok() && node.memberType > static_cast<uint8_t>(TargetType::Owner)) {
        _in.fail("bad member type " + std::to_string(node.memberType));
        return false;
    }
    // A member type of 0 has no name in the stream, and reading one would consume the animation
    // count.
    if (node.memberType != 0) node.memberName = _in.readStringIndex();
    if (!readAnimations(node) || !readProperties(node.properties, false) ||
        !readProperties(node.customProperties, true))
        return false;
    // The vector gets its full size before the recursion, so each child reference stays valid
    // while its subtree is filled in place.
    node.children.resize(_in.readCount(kMinNode));
    for (NodeRecord& child : node.children)
        if (!readNode(child, depth + 1)) return false;
    return _in.ok();
}

} // namespace ccb
} // namespace engine
