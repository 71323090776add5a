/*
 * Writes a QorFile message as the indented JSON source form that SceneCompiler reads.
 * SceneDumper::dump creates a Writer, which walks the timelines and then the node tree and streams
 * each key and value straight into one buffer. String indexes are replaced by their text on the
 * way, so the string table itself is not written. The place of the current element is passed down
 * next to the message, so that an index outside the table can be reported where it occurs; the
 * walk then goes on and the JSON stays complete.
 */
#include "SceneDumper.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "PropertyTypes.h"
#include "SourceJson.h"

namespace scenec {

namespace {

using namespace LumivexInfo;

// Holds the output state for a single dump. Methods that write an object or a value expect the
// caller to have written its key already, and they leave the stream balanced, with each started
// object and array closed.
class Writer {
public:
    Writer(const QorFile& file, Diagnostics& diag) : _file(file), _diag(diag), _w(_buffer) {
        _w.SetIndent(' ', 2);
    }

    // Meant for one call per Writer, as the buffer is never cleared. Strings that no written field
    // refers to do not appear in the result, so compiling the text again can give a smaller table
    // with other indexes.
    std::string document() {
        _w.StartObject();
        integer("version", _file.version());
        integer("autoPlaySequenceId", _file.autoplaysequenceid());
        list("sequences", _file.sequences(), "",
             [&](const Sequences& s, const std::string& at) { sequence(s, at); });
        if (_file.has_root()) {
            key("root");
            node(_file.root(), "/root");
        }
        _w.EndObject();
        return std::string(_buffer.GetString(), _buffer.GetSize()) + "\n";
    }

private:
    void key(const char* k) { _w.Key(k); }
    // Takes 64 bits so that signed and unsigned 32-bit fields share one method: an id of -1 and a
    // burst count of 4294967295 both come out with their own value.
    void integer(const char* k, int64_t v) {
        key(k);
        _w.Int64(v);
    }
    void number(const char* k, float f) {
        key(k);
        const std::string text = SourceJson::floatText(f);
        // The digits come from floatText and are passed through unchanged. The writer's own Double
        // call would print the widened value, so a float of 0.1 would read 0.10000000149011612.
        _w.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
    void flag(const char* k, bool b) {
        key(k);
        _w.Bool(b);
    }
    void text(const char* k, int index, const std::string& where) {
        key(k);
        // Valid indexes run from 0 to the table size minus 1: with three entries, 2 is written as
        // text, while 3 and -1 are reported.
        if (index < 0 || index >= _file.stringcache_size()) {
            _diag.error(where + "/" + k, "string index " + std::to_string(index) +
                                             " is outside the string table (" +
                                             std::to_string(_file.stringcache_size()) + " entries)");
            // The key is already in the stream and needs a value, or the JSON would be malformed.
            // The compiler does not accept null as a string, so the damaged spot cannot slip
            // through a later compile.
            _w.Null();
            return;
        }
        const std::string& s = _file.stringcache(index);
        _w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
    }
    // Works on any protobuf repeated field, through size and Get. Each element gets a path such as
    // "/root/children/0", in the same form the compiler uses for its messages.
    template <typename L, typename F>
    void list(const char* k, const L& items, const std::string& where, F&& each) {
        // An empty list is left out altogether, which the compiler reads back as an empty one.
        if (items.empty()) return;
        key(k);
        _w.StartArray();
        for (int i = 0; i < items.size(); ++i)
            each(items.Get(i), where + "/" + k + "/" + std::to_string(i));
        _w.EndArray();
    }

    // Ids are written even when they are -1 or 0. For sequenceId this is needed, because the
    // compiler reports a timeline without one.
    void sequence(const Sequences& s, const std::string& at) {
        _w.StartObject();
        integer("sequenceId", s.sequenceid());
        text("name", s.name(), at);
        number("duration", s.duration());
        integer("chainedSequenceId", s.chainedsequenceid());
        list("callbackKeyframes", s.callbackkeyframes(), at,
             [&](const CallbackKeyframe& c, const std::string& cat) {
                 _w.StartObject();
                 number("time", c.time());
                 text("name", c.name(), cat);
                 integer("targetType", c.targettype());
                 _w.EndObject();
             });
        list("soundKeyframes", s.soundkeyframes(), at, [&](const SoundKeyframe& k, const std::string& kat) {
            _w.StartObject();
            number("time", k.time());
            text("name", k.name(), kat);
            number("effectParam1", k.effectparam1());
            number("effectParam2", k.effectparam2());
            number("effectParam3", k.effectparam3());
            _w.EndObject();
        });
        _w.EndObject();
    }

    void node(const Node& n, const std::string& at) {
        _w.StartObject();
        text("className", n.classname(), at);
        // Leaving out 0 loses nothing, since the compiler reads an absent assignment type as 0.
        if (n.membervarassignmenttype() != 0) integer("memberVarAssignmentType", n.membervarassignmenttype());
        // An unbound node's name is never read; an absent one (index 0) is left out.
        if (n.membervarassignmenttype() != 0 || n.membervarassignmentname() != 0)
            text("memberVarAssignmentName", n.membervarassignmentname(), at);
        list("animatedProperties", n.animatedproperties(), at,
             [&](const SequencePropertyMap& m, const std::string& mat) {
                 _w.StartObject();
                 integer("sequenceId", m.sequenceid());
                 list("properties", m.properties(), mat,
                      [&](const SequenceProperty& p, const std::string& pat) { sequenceProperty(p, pat); });
                 _w.EndObject();
             });
        list("properties", n.properties(), at,
             [&](const Property& p, const std::string& pat) { property(p, pat); });
        list("extraProperties", n.extraproperties(), at,
             [&](const Property& p, const std::string& pat) { property(p, pat); });
        // Children are written last and by recursion, each with its own path, so an error deep in
        // the tree names the full chain of positions leading to it.
        list("children", n.children(), at, [&](const Node& c, const std::string& cat) { node(c, cat); });
        _w.EndObject();
    }

    // Known types are written by name, others as their number. The compiler's propertyType takes
    // both forms, so a type that PropertyTypes does not list still survives a dump and a compile.
    void type(int32_t t) {
        key("type");
        if (const PropertyTypeInfo* info = PropertyTypes::find(t))
            _w.String(info->name);
        else
            _w.Int(t);
    }

    void property(const Property& p, const std::string& at) {
        _w.StartObject();
        text("name", p.name(), at);
        type(p.type());
        if (p.has_value()) {
            // The same rule as in the compiler's property method: the property type, not the
            // value, tells whether an int is a string index. The two sides must agree, or an index
            // would be written as a bare number that the compiler refuses.
            const PropertyTypeInfo* info = PropertyTypes::find(p.type());
            key("value");
            value(p.value(), at + "/value", info && info->intIsIndex);
        }
        _w.EndObject();
    }

    void sequenceProperty(const SequenceProperty& p, const std::string& at) {
        _w.StartObject();
        type(p.type());
        text("name", p.name(), at);
        list("keyframes", p.keyframes(), at, [&](const Keyframe& k, const std::string& kat) {
            _w.StartObject();
            number("time", k.time());
            if (k.has_easing()) {
                key("easing");
                easing(k.easing());
            }
            if (k.has_value()) {
                key("value");
                // Ints in keyframes are written as numbers for every property type, matching the
                // false that the compiler passes when it reads them.
                value(k.value(), kat + "/value", false);
            }
            _w.EndObject();
        });
        _w.EndObject();
    }

    // Takes no path because an easing holds no string index, and a bad index is the one thing the
    // Writer reports. An option message with neither alternative set is written as an empty
    // object, which keeps its presence.
    void easing(const Easing& e) {
        _w.StartObject();
        integer("type", e.type());
        if (e.has_opt()) {
            const EasingOpt& o = e.opt();
            key("opt");
            _w.StartObject();
            if (o.has_easing1fopt()) {
                key("easing1fopt");
                _w.StartObject();
                number("param", o.easing1fopt().param());
                _w.EndObject();
            } else if (o.has_easing4fopt()) {
                const Easing4fOpt& f = o.easing4fopt();
                key("easing4fopt");
                _w.StartObject();
                number("param1", f.param1());
                number("param2", f.param2());
                number("param3", f.param3());
                number("param4", f.param4());
                _w.EndObject();
            }
            _w.EndObject();
        }
        _w.EndObject();
    }

    // Writes an object with the alternative's name as its single key, the form the compiler's
    // value method expects. The intIsIndex flag has an effect on the int alternative only.
    void value(const Value& v, const std::string& at, bool intIsIndex) {
        _w.StartObject();
        const Value::AttriCase c = v.attri_case();
        // A value that is present but has no alternative becomes {}, which the compiler turns back
        // into the same state. The return comes before the name lookup because there is no
        // alternative to name.
        if (c == Value::ATTRI_NOT_SET) {
            _w.EndObject();
            return;
        }
        const char* alt = PropertyTypes::caseName(c);
        // Path for names inside a nested message. text adds its own key, so the int case passes at
        // and gets "/value/intValue" at the end, while a sprite frame passes rat and gets the
        // alternative's name followed by "/spriteSheet".
        const std::string rat = at + "/" + alt;
        switch (c) {
        case Value::kIntvalue:
            if (intIsIndex)
                text(alt, v.intvalue(), at);
            else
                integer(alt, v.intvalue());
            break;
        case Value::kFloatvalue:
            number(alt, v.floatvalue());
            break;
        case Value::kBoolvalue:
            flag(alt, v.boolvalue());
            break;
        case Value::kBytesvalue: {
            key(alt);
            // Bytes need not be valid text, so they travel as hexadecimal digits and the compiler
            // turns them back with fromHex.
            const std::string hex = SourceJson::toHex(v.bytesvalue());
            _w.String(hex.data(), static_cast<rapidjson::SizeType>(hex.size()));
            break;
        }
        case Value::kPosition: {
            const Position& p = v.position();
            key(alt);
            _w.StartObject();
            // Fields of a nested message are written even when they are 0, so the source shows
            // each setting that can be edited.
            number("x", p.x());
            number("y", p.y());
            integer("referenceCorner", p.referencecorner());
            integer("xUnit", p.xunit());
            integer("yUnit", p.yunit());
            _w.EndObject();
            break;
        }
        case Value::kSize: {
            const Size& s = v.size();
            key(alt);
            _w.StartObject();
            number("width", s.width());
            number("height", s.height());
            integer("widthUnit", s.widthunit());
            integer("heightUnit", s.heightunit());
            _w.EndObject();
            break;
        }
        case Value::kSpriteframe: {
            const SpriteFrame& s = v.spriteframe();
            key(alt);
            _w.StartObject();
            text("spriteSheet", s.spritesheet(), rat);
            text("spriteFrameName", s.spriteframename(), rat);
            _w.EndObject();
            break;
        }
        case Value::kColor3:
            key(alt);
            color3(v.color3());
            break;
        case Value::kColor4Fvar: {
            const Color4FVar& c4 = v.color4fvar();
            key(alt);
            _w.StartObject();
            number("r", c4.r());
            number("g", c4.g());
            number("b", c4.b());
            number("a", c4.a());
            number("rVar", c4.rvar());
            number("gVar", c4.gvar());
            number("bVar", c4.bvar());
            number("aVar", c4.avar());
            _w.EndObject();
            break;
        }
        case Value::kFlip:
            key(alt);
            _w.StartObject();
            flag("flipX", v.flip().flipx());
            flag("flipY", v.flip().flipy());
            _w.EndObject();
            break;
        case Value::kMode:
            key(alt);
            _w.StartObject();
            integer("src", v.mode().src());
            integer("dst", v.mode().dst());
            _w.EndObject();
            break;
        case Value::kBlock:
            key(alt);
            _w.StartObject();
            text("selectorName", v.block().selectorname(), rat);
            integer("selectorTarget", v.block().selectortarget());
            _w.EndObject();
            break;
        case Value::kBlockControl:
            key(alt);
            _w.StartObject();
            text("selectorName", v.block_control().selectorname(), rat);
            integer("selectorTarget", v.block_control().selectortarget());
            integer("controlEvents", v.block_control().controlevents());
            _w.EndObject();
            break;
        case Value::kVec2:
            key(alt);
            _w.StartObject();
            number("x", v.vec2().x());
            number("y", v.vec2().y());
            _w.EndObject();
            break;
        case Value::kSkelframe:
            key(alt);
            _w.StartObject();
            text("animation", v.skelframe().animation(), rat);
            number("progress", v.skelframe().progress());
            flag("loop", v.skelframe().loop());
            _w.EndObject();
            break;
        case Value::kVec3:
            key(alt);
            _w.StartObject();
            number("x", v.vec3().x());
            number("y", v.vec3().y());
            number("z", v.vec3().z());
            _w.EndObject();
            break;
        case Value::kColor4:
            key(alt);
            color4(v.color4());
            break;
        case Value::kMinmaxgradientdata: {
            const MinMaxGradientData& g = v.minmaxgradientdata();
            key(alt);
            _w.StartObject();
            // The sub-messages are tested for presence first. Writing an unset one would give the
            // compiler an object to read, and the part would come back as present with zero
            // fields.
            if (g.has_maxgradient()) {
                key("maxgradient");
                gradient(g.maxgradient());
            }
            if (g.has_mingradient()) {
                key("mingradient");
                gradient(g.mingradient());
            }
            if (g.has_mincolor()) {
                key("mincolor");
                color4(g.mincolor());
            }
            if (g.has_maxcolor()) {
                key("maxcolor");
                color4(g.maxcolor());
            }
            integer("minMaxState", g.minmaxstate());
            _w.EndObject();
            break;
        }
        case Value::kMinmaxcurvedata: {
            const MinMaxCurveData& m = v.minmaxcurvedata();
            key(alt);
            _w.StartObject();
            number("scalar", m.scalar());
            if (m.has_maxcurve()) {
                key("maxcurve");
                curve(m.maxcurve());
            }
            if (m.has_mincurve()) {
                key("mincurve");
                curve(m.mincurve());
            }
            integer("minMaxState", m.minmaxstate());
            _w.EndObject();
            break;
        }
        case Value::kEmissiondata: {
            const EmissionData& e = v.emissiondata();
            key(alt);
            _w.StartObject();
            // The array is written by hand and not through list, so an emission without bursts
            // shows an empty "bursts" list instead of no key.
            key("bursts");
            _w.StartArray();
            for (int i = 0; i < e.bursts_size(); ++i) {
                const BurstData& b = e.bursts(i);
                _w.StartObject();
                number("time", b.time());
                integer("count", b.count());
                _w.EndObject();
            }
            _w.EndArray();
            _w.EndObject();
            break;
        }
        default:
            break;
        }
        // Closes the object opened at the top for every case that breaks out of the switch. A case
        // that returned early would have to close it itself, as the empty value does.
        _w.EndObject();
    }

    // Writes only the object, so the same helper serves a colour that is the whole alternative and
    // one nested in a gradient; the key differs and is left to the caller.
    void color3(const Color3& c) {
        _w.StartObject();
        integer("r", c.r());
        integer("g", c.g());
        integer("b", c.b());
        _w.EndObject();
    }
    void color4(const Color4& c) {
        _w.StartObject();
        integer("r", c.r());
        integer("g", c.g());
        integer("b", c.b());
        integer("a", c.a());
        _w.EndObject();
    }
    void curve(const AnimationCurveData& c) {
        _w.StartObject();
        // The path is empty and the callback ignores it, because curve keys hold numbers only and
        // cannot raise an error. The gradient lists do the same.
        list("keyframes", c.keyframes(), "", [&](const KeyframeData& k, const std::string&) {
            _w.StartObject();
            number("time", k.time());
            number("value", k.value());
            number("inSlope", k.inslope());
            number("outSlope", k.outslope());
            _w.EndObject();
        });
        integer("preInfinity", c.preinfinity());
        integer("postInfinity", c.postinfinity());
        _w.EndObject();
    }
    void gradient(const GradientNEWData& g) {
        _w.StartObject();
        list("colorKeys", g.colorkeys(), "", [&](const Color3BData& k, const std::string&) {
            _w.StartObject();
            // Gradient times are integers in the message, so they go through integer; the compiler
            // would refuse them in a fractional form.
            integer("time", k.time());
            if (k.has_color()) {
                key("color");
                color3(k.color());
            }
            _w.EndObject();
        });
        list("alphaKeys", g.alphakeys(), "", [&](const AlphaData& k, const std::string&) {
            _w.StartObject();
            integer("time", k.time());
            integer("alpha", k.alpha());
            _w.EndObject();
        });
        _w.EndObject();
    }

    const QorFile& _file;
    Diagnostics& _diag;
    // Must be declared before _w: members are initialised in the order of declaration, and the
    // writer is constructed on this buffer.
    rapidjson::StringBuffer _buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> _w;
};

} // namespace

// The text is stored in json even when the result is false; it then has null wherever a string
// index was outside the table. As in the compiler, only errors added during this call count, so
// earlier entries in diag do not make a good dump fail.
bool SceneDumper::dump(const QorFile& file, std::string* json, Diagnostics& diag) {
    const size_t before = diag.errors().size();
    *json = Writer(file, diag).document();
    return diag.errors().size() == before;
}

} // namespace scenec
