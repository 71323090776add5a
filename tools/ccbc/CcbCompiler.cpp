#include "CcbCompiler.h"

#include <cmath>
#include <limits>
#include <map>

#include <json11.hpp>

#include "engine/ccb/ByteReader.h"
#include "engine/ccb/ByteWriter.h"
#include "engine/ccb/DocumentWriter.h"
#include "engine/ccb/Format.h"

namespace ccbc {
namespace {

using engine::ccb::ByteReader;
using engine::ccb::ByteWriter;
using engine::ccb::Document;
using engine::ccb::NodeRecord;
using engine::ccb::PropertyRecord;
using engine::ccb::PropertyType;
using json11::Json;

// Easing names of the source form, indexed by easing number.
const char* const kEasingNames[] = {
    "instant",        "linear",           "rateIn",    "rateOut",    "rateInOut",    "elasticIn",
    "elasticOut",     "elasticInOut",     "bounceIn",  "bounceOut",  "bounceInOut",  "backIn",
    "backOut",        "backInOut",        "sineIn",    "sineOut",    "sineInOut",    "exponentialIn",
    "exponentialOut", "exponentialInOut", "circleIn",  "circleOut",  "circleInOut",  "quadraticIn",
    "quadraticOut",   "quadraticInOut",   "cubicIn",   "cubicOut",   "cubicInOut",   "quarticIn",
    "quarticOut",     "quarticInOut",     "quinticIn", "quinticOut", "quinticInOut",
};
constexpr int kEasingCount = static_cast<int>(sizeof kEasingNames / sizeof kEasingNames[0]);

const char* const kTargetNames[] = {"none", "root", "owner"};

class Compiler {
public:
    Compiler(Document& doc, std::vector<std::string>& errors) : _doc(doc), _errors(errors) {}

    bool run(const Json& source) {
        if (!source.is_object()) return error("", "the source is no JSON object");
        readSequences(source["sequences"]);
        _doc.autoPlaySequenceId =
            source["autoPlay"].is_null() ? -1 : sequenceRef(source["autoPlay"], "autoPlay");
        if (!source["root"].is_object()) return error("", "no \"root\" node");
        readNode(source["root"], _doc.root, "root");
        return _errors.empty();
    }

private:
    bool error(const std::string& where, const std::string& what) {
        _errors.push_back(where.empty() ? what : where + ": " + what);
        return false;
    }

    uint32_t str(const Json& value, const std::string& where) {
        if (!value.is_string()) {
            error(where, "text expected");
            return 0;
        }
        return _doc.intern(value.string_value());
    }

    float number(const Json& value, const std::string& where, float fallback = 0) {
        if (value.is_null()) return fallback;
        if (!value.is_number() || !std::isfinite(value.number_value())) {
            error(where, "number expected");
            return fallback;
        }
        return static_cast<float>(value.number_value());
    }

    bool integer(const Json& value, const std::string& where, double low, double high, int64_t& out) {
        if (!value.is_number() || value.number_value() != std::floor(value.number_value()) ||
            value.number_value() < low || value.number_value() > high)
            return error(where, "whole number from " + std::to_string(int64_t(low)) + " to " +
                                    std::to_string(int64_t(high)) + " expected");
        out = static_cast<int64_t>(value.number_value());
        return true;
    }

    int target(const Json& value, const std::string& where) {
        if (value.is_string())
            for (int i = 0; i < 3; ++i)
                if (value.string_value() == kTargetNames[i]) return i;
        int64_t n = 0;
        if (value.is_number() && integer(value, where, 0, 2, n)) return static_cast<int>(n);
        error(where, "target \"root\" or \"owner\" expected");
        return 0;
    }

    int propertyType(const Json& value, const std::string& where) {
        if (value.is_string()) {
            int type = engine::ccb::propertyTypeFromName(value.string_value().c_str());
            if (type < 0) error(where, "unknown property type \"" + value.string_value() + "\"");
            return type;
        }
        int64_t n = 0;
        if (integer(value, where, 0, std::numeric_limits<int32_t>::max(), n)) return static_cast<int>(n);
        return -1;
    }

    int easing(const Json& value, const std::string& where) {
        if (value.is_null()) return static_cast<int>(engine::ccb::EasingType::Linear);
        if (value.is_string()) {
            for (int i = 0; i < kEasingCount; ++i)
                if (value.string_value() == kEasingNames[i]) return i;
            error(where, "unknown easing \"" + value.string_value() + "\"");
            return 1;
        }
        int64_t n = 0;
        return integer(value, where, 0, 255, n) ? static_cast<int>(n) : 1;
    }

    // Sequence ids by number or by the name of a sequence of the file.
    int sequenceRef(const Json& value, const std::string& where) {
        if (value.is_string()) {
            auto it = _sequenceIds.find(value.string_value());
            if (it != _sequenceIds.end()) return it->second;
            error(where, "no sequence named \"" + value.string_value() + "\"");
            return -1;
        }
        int64_t n = 0;
        return integer(value, where, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                       n)
                   ? static_cast<int>(n)
                   : -1;
    }

    // A typed value: one JSON element per field of the layout (a lone field may stand bare).
    std::vector<uint8_t> value(const Json& source, const char* layout, const std::string& where) {
        ByteWriter out;
        const size_t fields = std::char_traits<char>::length(layout);
        Json::array items = source.is_array() ? source.array_items() : Json::array{source};
        if (items.size() != fields) {
            error(where, "value needs " + std::to_string(fields) + " field(s) (" + layout + ")");
            return {};
        }
        for (size_t i = 0; i < fields; ++i) {
            const Json& item = items[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            int64_t n = 0;
            switch (layout[i]) {
            case 'f':
                out.writeF32(number(item, at));
                break;
            case 'b':
                if (integer(item, at, 0, 255, n)) out.writeU8(static_cast<uint8_t>(n));
                break;
            case '?':
                if (!item.is_bool()) error(at, "true or false expected");
                out.writeBool(item.bool_value());
                break;
            case 'i':
                if (integer(item, at, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max(), n))
                    out.writeVarSInt(static_cast<int32_t>(n));
                break;
            case 'u':
                if (integer(item, at, 0, std::numeric_limits<uint32_t>::max(), n))
                    out.writeVarUInt(static_cast<uint32_t>(n));
                break;
            case 's':
                out.writeVarUInt(str(item, at));
                break;
            default:
                error(at, "bad layout");
                break;
            }
        }
        return out.take();
    }

    void readSequences(const Json& list) {
        if (list.is_null()) return;
        if (!list.is_array()) {
            error("sequences", "list expected");
            return;
        }
        // Names first, so that "chained" may name a later sequence.
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& s = list[i];
            int id = s["id"].is_null() ? static_cast<int>(i) : s["id"].int_value();
            if (s["name"].is_string()) _sequenceIds[s["name"].string_value()] = id;
        }
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& s = list[i];
            const std::string where = "sequences[" + std::to_string(i) + "]";
            engine::ccb::SequenceRecord seq;
            seq.name = str(s["name"], where + ".name");
            seq.id = s["id"].is_null() ? static_cast<int>(i) : sequenceRef(s["id"], where + ".id");
            seq.duration = number(s["duration"], where + ".duration");
            if (seq.duration < 0) error(where + ".duration", "negative");
            seq.chainedId = s["chained"].is_null() ? -1 : sequenceRef(s["chained"], where + ".chained");
            const Json::array& callbacks = s["callbacks"].array_items();
            for (size_t k = 0; k < callbacks.size(); ++k) {
                const std::string at = where + ".callbacks[" + std::to_string(k) + "]";
                seq.callbacks.push_back(
                    {number(callbacks[k]["time"], at + ".time"),
                     str(callbacks[k]["selector"], at + ".selector"),
                     static_cast<uint8_t>(target(callbacks[k]["target"], at + ".target"))});
            }
            const Json::array& sounds = s["sounds"].array_items();
            for (size_t k = 0; k < sounds.size(); ++k) {
                const std::string at = where + ".sounds[" + std::to_string(k) + "]";
                seq.sounds.push_back(
                    {number(sounds[k]["time"], at + ".time"), str(sounds[k]["file"], at + ".file"),
                     number(sounds[k]["pitch"], at + ".pitch", 1), number(sounds[k]["pan"], at + ".pan", 0),
                     number(sounds[k]["gain"], at + ".gain", 1)});
            }
            _doc.sequences.push_back(std::move(seq));
        }
    }

    void readProperties(const Json& list, std::vector<PropertyRecord>& out, bool custom,
                        const std::string& where) {
        const Json::array& items = list.array_items();
        for (size_t i = 0; i < items.size(); ++i) {
            const Json& p = items[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            PropertyRecord prop;
            prop.name = str(p["name"], at + ".name");
            int type;
            if (custom && p["type"].is_null()) {
                const Json& v = p["value"];
                type = v.is_bool()     ? engine::ccb::toInt(PropertyType::Check)
                       : v.is_string() ? engine::ccb::toInt(PropertyType::String)
                       : v.is_int()    ? engine::ccb::toInt(PropertyType::Integer)
                                       : engine::ccb::toInt(PropertyType::Float);
            } else {
                type = propertyType(p["type"], at + ".type");
            }
            if (type < 0) continue;
            const char* layout = engine::ccb::valueLayout(type);
            if (!layout) {
                error(at, "type " + std::to_string(type) + " has no source form");
                continue;
            }
            prop.type = static_cast<uint32_t>(type);
            prop.value = value(p["value"], layout, at + ".value");
            out.push_back(std::move(prop));
        }
    }

    void readAnimations(const Json& list, NodeRecord& node, const std::string& where) {
        const Json::array& items = list.array_items();
        for (size_t i = 0; i < items.size(); ++i) {
            const Json& a = items[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            engine::ccb::NodeAnimationRecord anim;
            anim.sequenceId = sequenceRef(a["sequence"], at + ".sequence");
            const Json::array& props = a["properties"].array_items();
            for (size_t k = 0; k < props.size(); ++k) {
                const Json& p = props[k];
                const std::string pat = at + ".properties[" + std::to_string(k) + "]";
                engine::ccb::AnimatedPropertyRecord prop;
                prop.name = str(p["name"], pat + ".name");
                int type = propertyType(p["type"], pat + ".type");
                if (type < 0) continue;
                prop.type = static_cast<uint32_t>(type);
                const char* layout = engine::ccb::keyframeLayout(type);
                const Json::array& keyframes = p["keyframes"].array_items();
                for (size_t j = 0; j < keyframes.size(); ++j) {
                    const Json& k = keyframes[j];
                    const std::string kat = pat + ".keyframes[" + std::to_string(j) + "]";
                    engine::ccb::KeyframeRecord kf;
                    kf.time = number(k["time"], kat + ".time");
                    if (kf.time < 0) error(kat + ".time", "negative");
                    kf.easing = static_cast<uint8_t>(easing(k["easing"], kat + ".easing"));
                    kf.easingOption = number(k["option"], kat + ".option");
                    if (layout)
                        kf.value = value(k["value"], layout, kat + ".value");
                    else if (!k["value"].is_null())
                        error(kat + ".value", "type " + std::to_string(type) + " has no source form");
                    prop.keyframes.push_back(std::move(kf));
                }
                anim.properties.push_back(std::move(prop));
            }
            node.animations.push_back(std::move(anim));
        }
    }

    void readNode(const Json& source, NodeRecord& node, const std::string& where) {
        if (++_depth > engine::ccb::kMaxNodeDepth) {
            error(where, "nodes nested deeper than " + std::to_string(engine::ccb::kMaxNodeDepth));
            --_depth;
            return;
        }
        node.className = str(source["class"], where + ".class");
        const Json& member = source["member"];
        if (!member.is_null()) {
            node.memberType = static_cast<uint8_t>(target(member["target"], where + ".member.target"));
            if (node.memberType != 0) node.memberName = str(member["name"], where + ".member.name");
        }
        readAnimations(source["animations"], node, where + ".animations");
        readProperties(source["properties"], node.properties, false, where + ".properties");
        readProperties(source["custom"], node.customProperties, true, where + ".custom");
        for (const PropertyRecord& p : node.customProperties) {
            auto t = static_cast<PropertyType>(p.type);
            if (t != PropertyType::Integer && t != PropertyType::Float && t != PropertyType::Check &&
                t != PropertyType::String)
                error(where + ".custom", "custom properties are Integer, Float, Check or String");
        }
        const Json::array& children = source["children"].array_items();
        node.children.resize(children.size());
        for (size_t i = 0; i < children.size(); ++i)
            readNode(children[i], node.children[i], where + ".children[" + std::to_string(i) + "]");
        --_depth;
    }

    Document& _doc;
    std::vector<std::string>& _errors;
    std::map<std::string, int> _sequenceIds;
    int _depth = 0;
};

// --- dumping ---------------------------------------------------------------------------------

class Dumper {
public:
    explicit Dumper(const Document& doc) : _doc(doc) {}

    Json document() const {
        Json::array sequences;
        for (const auto& s : _doc.sequences) {
            Json::array callbacks, sounds;
            for (const auto& c : s.callbacks)
                callbacks.push_back(
                    Json::object{{"time", c.time},
                                 {"selector", text(c.selector)},
                                 {"target", c.target < 3 ? Json(kTargetNames[c.target]) : Json(c.target)}});
            for (const auto& k : s.sounds)
                sounds.push_back(Json::object{{"time", k.time},
                                              {"file", text(k.file)},
                                              {"pitch", k.pitch},
                                              {"pan", k.pan},
                                              {"gain", k.gain}});
            sequences.push_back(Json::object{{"name", text(s.name)},
                                             {"id", s.id},
                                             {"duration", s.duration},
                                             {"chained", s.chainedId},
                                             {"callbacks", callbacks},
                                             {"sounds", sounds}});
        }
        return Json::object{
            {"sequences", sequences}, {"autoPlay", _doc.autoPlaySequenceId}, {"root", node(_doc.root)}};
    }

private:
    std::string text(uint32_t index) const { return index < _doc.strings.size() ? _doc.strings[index] : ""; }

    Json value(const std::vector<uint8_t>& bytes, const char* layout) const {
        ByteReader in(bytes, &_doc.strings);
        Json::array items;
        for (const char* f = layout; *f; ++f) {
            switch (*f) {
            case 'f':
                items.push_back(in.readF32());
                break;
            case 'b':
                items.push_back(in.readU8());
                break;
            case '?':
                items.push_back(in.readBool());
                break;
            case 'i':
                items.push_back(in.readVarSInt());
                break;
            case 'u':
                items.push_back(static_cast<double>(in.readVarUInt()));
                break;
            case 's':
                items.push_back(in.readString());
                break;
            default:
                break;
            }
        }
        return items.size() == 1 ? items[0] : Json(items);
    }

    Json properties(const std::vector<PropertyRecord>& props) const {
        Json::array out;
        for (const PropertyRecord& p : props) {
            const char* layout = engine::ccb::valueLayout(static_cast<int>(p.type));
            Json type = *engine::ccb::propertyTypeName(static_cast<int>(p.type))
                            ? Json(engine::ccb::propertyTypeName(static_cast<int>(p.type)))
                            : Json(static_cast<int>(p.type));
            out.push_back(Json::object{
                {"name", text(p.name)}, {"type", type}, {"value", layout ? value(p.value, layout) : Json()}});
        }
        return out;
    }

    Json node(const NodeRecord& n) const {
        Json::object out{{"class", text(n.className)}};
        if (n.memberType != 0)
            out["member"] = Json::object{{"target", kTargetNames[n.memberType < 3 ? n.memberType : 0]},
                                         {"name", text(n.memberName)}};
        Json::array animations;
        for (const auto& a : n.animations) {
            Json::array props;
            for (const auto& p : a.properties) {
                const char* layout = engine::ccb::keyframeLayout(static_cast<int>(p.type));
                Json::array keyframes;
                for (const auto& k : p.keyframes) {
                    Json::object kf{
                        {"time", k.time},
                        {"easing", k.easing < kEasingCount ? Json(kEasingNames[k.easing]) : Json(k.easing)}};
                    if (engine::ccb::easingHasOption(k.easing)) kf["option"] = k.easingOption;
                    if (layout) kf["value"] = value(k.value, layout);
                    keyframes.push_back(kf);
                }
                props.push_back(
                    Json::object{{"name", text(p.name)},
                                 {"type", engine::ccb::propertyTypeName(static_cast<int>(p.type))},
                                 {"keyframes", keyframes}});
            }
            animations.push_back(Json::object{{"sequence", a.sequenceId}, {"properties", props}});
        }
        if (!animations.empty()) out["animations"] = animations;
        if (!n.properties.empty()) out["properties"] = properties(n.properties);
        if (!n.customProperties.empty()) out["custom"] = properties(n.customProperties);
        Json::array children;
        for (const auto& c : n.children)
            children.push_back(node(c));
        if (!children.empty()) out["children"] = children;
        return out;
    }

    const Document& _doc;
};

} // namespace

bool CcbCompiler::compile(const std::string& jsonText, Document& out, std::vector<std::string>& errors) {
    std::string parseError;
    Json source = Json::parse(jsonText, parseError, json11::JsonParse::COMMENTS);
    out = Document();
    if (!parseError.empty()) {
        errors.push_back("bad JSON: " + parseError);
        return false;
    }
    return Compiler(out, errors).run(source);
}

bool CcbCompiler::compileToBytes(const std::string& jsonText, std::vector<uint8_t>& out,
                                 std::vector<std::string>& errors) {
    Document doc;
    if (!compile(jsonText, doc, errors)) return false;
    out = engine::ccb::DocumentWriter::write(doc);
    return true;
}

std::string CcbCompiler::dump(const Document& document) {
    return Dumper(document).document().dump() + "\n";
}

} // namespace ccbc
