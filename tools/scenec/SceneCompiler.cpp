/*
 * Turns the JSON source of a scene into a QorFile message in one walk over the parsed document.
 * SceneCompiler::compile parses the text and hands it to a Builder, whose methods follow the
 * nesting of the source: timelines, the node tree, then properties, keyframes and values. A JSON
 * object with a fixed set of fields is read through an Obj, which reports leftover keys when it
 * goes out of scope. One string index is shared by the whole walk, so the order of the reads
 * decides the numbers stored. After a bad field the walk carries on, so one run can report several
 * errors.
 */
#include "SceneCompiler.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_map>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "PropertyTypes.h"
#include "SourceJson.h"
#include "scene/QorFileParse.h"

namespace scenec {

namespace {

using namespace LumivexInfo;
using Json = rapidjson::Value;

// IsInt looks at how the number was parsed, not only at its size: 3 passes, while 3.0 and
// 2147483648 are reported. The fallback lets the caller go on with a harmless value, and the
// recorded error still makes compile return false.
int32_t toInt32(const Json& v, const std::string& where, Diagnostics& diag, int32_t fallback) {
    if (!v.IsInt()) {
        diag.error(where, "expected a whole number from -2147483648 to 2147483647");
        return fallback;
    }
    return v.GetInt();
}

float toFloat(const Json& v, const std::string& where, Diagnostics& diag) {
    if (!v.IsNumber()) {
        diag.error(where, "expected a number");
        return 0.0f;
    }
    const double d = v.GetDouble();
    // The limit is tested on the double, before narrowing, because converting a finite double
    // beyond the float range is undefined. 1e39 is reported here; 1e-50 passes and simply becomes
    // 0. An infinity or NaN, if the parse flags let one in, skips this test and is kept.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        diag.error(where, "number out of the range of a float");
        return 0.0f;
    }
    const float f = static_cast<float>(d);
    // -0.0 is stored as 0 so that it is left out of the file like every other zero.
    return f == 0.0f ? 0.0f : f;
}

// A JSON object being read: hands out its members by key and, at the end, reports every key
// nobody asked for, so that a misspelt field is an error rather than a silent zero.
class Obj {
public:
    // Keeps references only, so the JSON value and the diagnostics must outlive the reader. The
    // value has to be an object before get or has is called, as FindMember and HasMember require
    // one; callers check with isObject or IsObject first.
    Obj(const Json& value, std::string path, Diagnostics& diag)
        : _value(value), _path(std::move(path)), _diag(diag) {}
    // The check runs at the end of the scope that holds the Obj, so every read of a field has to
    // happen inside that scope. An added field that is never passed to get would be reported as
    // unknown in each source that uses it.
    ~Obj() {
        if (!_value.IsObject()) return;
        for (auto it = _value.MemberBegin(); it != _value.MemberEnd(); ++it) {
            const std::string key(it->name.GetString(), it->name.GetStringLength());
            if (!_used.count(key)) _diag.error(_path, "unknown field \"" + key + "\"");
        }
    }
    // A copy would run the destructor a second time with its own set of used keys and report the
    // same leftovers twice.
    Obj(const Obj&) = delete;
    Obj& operator=(const Obj&) = delete;

    const std::string& path() const { return _path; }
    // Builds the place shown in messages by joining keys and list positions with slashes: the top
    // object has the path "", so its root is "/root" and the first child below that is
    // "/root/children/0".
    std::string at(const char* key) const { return _path + "/" + key; }
    Diagnostics& diag() const { return _diag; }

    // Marks the key as known even when it is absent, and returns null in that case. The typed
    // readers below all go through here, which is what keeps the unknown-field check complete.
    const Json* get(const char* key) {
        _used.insert(key);
        auto it = _value.FindMember(key);
        return it == _value.MemberEnd() ? nullptr : &it->value;
    }
    // Does not mark the key as used. A field that is only tested with has would still be reported
    // as unknown, so each test is paired with a read through get or one of the typed readers.
    bool has(const char* key) const { return _value.HasMember(key); }

    // The fallback serves two cases: an absent key, which is silent, and a value of the wrong
    // kind, which is also reported. Where absence itself is an error the caller has to test has
    // first, since a default of 0 looks the same as a written 0.
    int32_t i32(const char* key, int32_t fallback = 0) {
        const Json* v = get(key);
        return v ? toInt32(*v, at(key), _diag, fallback) : fallback;
    }
    uint32_t u32(const char* key) {
        const Json* v = get(key);
        if (!v) return 0;
        if (!v->IsUint()) {
            _diag.error(at(key), "expected a whole number from 0 to 4294967295");
            return 0;
        }
        return v->GetUint();
    }
    float f32(const char* key) {
        const Json* v = get(key);
        return v ? toFloat(*v, at(key), _diag) : 0.0f;
    }
    bool flag(const char* key) {
        const Json* v = get(key);
        if (!v) return false;
        if (!v->IsBool()) {
            _diag.error(at(key), "expected true or false");
            return false;
        }
        return v->GetBool();
    }
    // A required string; "" and an error when it is missing or not a string.
    std::string text(const char* key, bool required) {
        // A missing key is reported at the object, since there is no field to point to; a value of
        // the wrong kind is reported at the field itself. The length is passed on when copying, so
        // a string with an embedded zero character stays whole.
        const Json* v = get(key);
        if (!v) {
            if (required) _diag.error(_path, std::string("missing \"") + key + "\"");
            return std::string();
        }
        if (!v->IsString()) {
            _diag.error(at(key), "expected a string");
            return std::string();
        }
        return std::string(v->GetString(), v->GetStringLength());
    }

private:
    const Json& _value;
    std::string _path;
    Diagnostics& _diag;
    std::set<std::string> _used;
};

// Fills one QorFile from one document. Sub-messages are created with mutable_ or add_ calls at the
// moment their source object is found, so a part left out of the source stays unset in the message
// instead of becoming a present but empty one.
class Builder {
public:
    Builder(QorFile* file, Diagnostics& diag) : _file(file), _diag(diag) {}

    void document(const Json& doc) {
        if (!doc.IsObject()) {
            _diag.error("", "the scene source must be a JSON object");
            return;
        }
        Obj o(doc, "", _diag);
        if (const Json* v = o.get("version")) {
            // The expected version doubles as the fallback, so that a version of the wrong kind
            // gives one error and not a second one about a differing number. A source without the
            // field is accepted.
            const int32_t version = toInt32(*v, "/version", _diag, lumivex::kQorFileVersion);
            if (version != lumivex::kQorFileVersion)
                _diag.error("/version", "scene files are written as version " +
                                            std::to_string(lumivex::kQorFileVersion) + ", not " +
                                            std::to_string(version));
        }
        _file->set_version(lumivex::kQorFileVersion);
        // Timelines come before the root so that their names take the lowest string indexes.
        // Swapping the two blocks would still give a consistent file, but with other numbers in
        // it.
        forEach(o, "sequences",
                [&](const Json& s, const std::string& where) { sequence(s, where, _file->add_sequences()); });
        _file->set_autoplaysequenceid(o.i32("autoPlaySequenceId", -1));
        if (const Json* root = o.get("root")) {
            if (isObject(*root, "/root")) node(*root, "/root", _file->mutable_root());
        }
    }

private:
    // The new index is the table size before the append, so it is the position the string ends up
    // at. Interning "a", "b", "a" into an empty table returns 0, 1, 0 and leaves two entries.
    // Strings must enter the table only through this method, or _index would miss them and store
    // duplicates.
    int intern(const std::string& s) {
        auto it = _index.find(s);
        if (it != _index.end()) return it->second;
        const int i = _file->stringcache_size();
        _file->add_stringcache(s);
        _index.emplace(s, i);
        return i;
    }
    // An absent or faulty name is interned as "", so the field still receives a valid index. With
    // required set to false this is the normal result for a name left out, and it adds an entry
    // for the empty string on first use.
    int name(Obj& o, const char* key, bool required = true) { return intern(o.text(key, required)); }

    bool isObject(const Json& v, const std::string& where) {
        if (v.IsObject()) return true;
        _diag.error(where, "expected an object");
        return false;
    }
    // An absent list counts as an empty one. Elements that are not objects are reported and
    // skipped, and because the callbacks do the add_ call themselves, a skipped element leaves no
    // blank message behind. The position in the path is that of the source list, not of the
    // message.
    template <typename F> void forEach(Obj& o, const char* key, F&& each) {
        const Json* list = o.get(key);
        if (!list) return;
        if (!list->IsArray()) {
            _diag.error(o.at(key), "expected a list");
            return;
        }
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const std::string where = o.at(key) + "/" + std::to_string(i);
            if (isObject((*list)[i], where)) each((*list)[i], where);
        }
    }
    // The callback runs only for a present object, and the mutable_ call sits inside it. That is
    // how an absent "easing" or "value" stays absent in the message.
    template <typename F> void object(Obj& o, const char* key, F&& fill) {
        if (const Json* v = o.get(key)) {
            if (isObject(*v, o.at(key))) fill(*v, o.at(key));
        }
    }

    void sequence(const Json& v, const std::string& where, Sequences* s) {
        Obj o(v, where, _diag);
        s->set_duration(o.f32("duration"));
        s->set_name(name(o, "name"));
        // Checked separately because i32 would silently return 0 for a missing id, and 0 cannot be
        // told apart from an id the source really wrote.
        if (!o.has("sequenceId")) _diag.error(where, "missing \"sequenceId\"");
        s->set_sequenceid(o.i32("sequenceId"));
        s->set_chainedsequenceid(o.i32("chainedSequenceId", -1));
        // The source's own note on a timeline left empty on purpose, read by the content check;
        // it is not part of the file.
        if (const Json* why = o.get("intentionallyEmpty");
            why && (!why->IsString() || why->GetStringLength() == 0))
            _diag.error(o.at("intentionallyEmpty"), "expected the reason as a non-empty text");
        forEach(o, "callbackKeyframes", [&](const Json& k, const std::string& at) {
            Obj c(k, at, _diag);
            CallbackKeyframe* cb = s->add_callbackkeyframes();
            cb->set_time(c.f32("time"));
            cb->set_name(name(c, "name"));
            cb->set_targettype(c.i32("targetType"));
        });
        forEach(o, "soundKeyframes", [&](const Json& k, const std::string& at) {
            Obj c(k, at, _diag);
            SoundKeyframe* sk = s->add_soundkeyframes();
            sk->set_time(c.f32("time"));
            sk->set_name(name(c, "name"));
            sk->set_effectparam1(c.f32("effectParam1"));
            sk->set_effectparam2(c.f32("effectParam2"));
            sk->set_effectparam3(c.f32("effectParam3"));
        });
    }

    // Calls itself for the children after the node's own fields are done, so strings are numbered
    // parent first, then each child with its whole subtree in list order. The pointer n stays
    // valid while children are added, because protobuf allocates repeated messages individually.
    void node(const Json& v, const std::string& where, Node* n) {
        Obj o(v, where, _diag);
        n->set_classname(name(o, "className"));
        n->set_membervarassignmenttype(o.i32("memberVarAssignmentType"));
        // The member name is read only when the node is bound; an unbound node may leave it out.
        if (n->membervarassignmenttype() != 0 || o.has("memberVarAssignmentName"))
            n->set_membervarassignmentname(name(o, "memberVarAssignmentName"));
        forEach(o, "animatedProperties", [&](const Json& m, const std::string& at) {
            Obj mo(m, at, _diag);
            SequencePropertyMap* map = n->add_animatedproperties();
            if (!mo.has("sequenceId")) _diag.error(at, "missing \"sequenceId\"");
            map->set_sequenceid(mo.i32("sequenceId"));
            forEach(mo, "properties", [&](const Json& p, const std::string& pat) {
                sequenceProperty(p, pat, map->add_properties());
            });
        });
        forEach(o, "properties",
                [&](const Json& p, const std::string& at) { property(p, at, n->add_properties()); });
        forEach(o, "extraProperties",
                [&](const Json& p, const std::string& at) { property(p, at, n->add_extraproperties()); });
        forEach(o, "children", [&](const Json& c, const std::string& at) { node(c, at, n->add_children()); });
    }

    // Accepts a type by name or by number. A number is stored as it stands, even when
    // PropertyTypes has no entry for it; this matches the dumper, which writes such types as
    // numbers. A missing or unknown type is reported and stored as 0.
    int32_t propertyType(Obj& o) {
        const Json* t = o.get("type");
        if (!t) {
            _diag.error(o.path(), "missing \"type\"");
            return 0;
        }
        if (t->IsString()) {
            const int type = PropertyTypes::byName(t->GetString());
            if (type < 0)
                _diag.error(o.at("type"), std::string("unknown property type \"") + t->GetString() + "\"");
            return type < 0 ? 0 : type;
        }
        return toInt32(*t, o.at("type"), _diag, 0);
    }

    void property(const Json& v, const std::string& where, Property* p) {
        Obj o(v, where, _diag);
        p->set_name(name(o, "name"));
        p->set_type(propertyType(o));
        // The type has to be stored before the value is read, because it decides whether an int
        // value is a string index. The order of the keys in the source does not matter, as they
        // are looked up by name. For a type without an entry info is null, and ints are read as
        // plain numbers.
        const PropertyTypeInfo* info = PropertyTypes::find(p->type());
        object(o, "value", [&](const Json& val, const std::string& at) {
            value(val, at, info && info->intIsIndex, p->mutable_value());
        });
    }

    void sequenceProperty(const Json& v, const std::string& where, SequenceProperty* sp) {
        Obj o(v, where, _diag);
        sp->set_type(propertyType(o));
        sp->set_name(name(o, "name"));
        forEach(o, "keyframes", [&](const Json& k, const std::string& at) {
            Obj ko(k, at, _diag);
            Keyframe* kf = sp->add_keyframes();
            kf->set_time(ko.f32("time"));
            object(ko, "easing",
                   [&](const Json& e, const std::string& eat) { easing(e, eat, kf->mutable_easing()); });
            // Keyframe values always pass false, so an intValue in a keyframe is a number whatever
            // the property type says. Names inside a sprite frame or a skeleton frame are still
            // interned.
            object(ko, "value", [&](const Json& val, const std::string& vat) {
                value(val, vat, false, kf->mutable_value());
            });
        });
    }

    void easing(const Json& v, const std::string& where, Easing* e) {
        Obj o(v, where, _diag);
        e->set_type(o.i32("type"));
        object(o, "opt", [&](const Json& opt, const std::string& at) {
            EasingOpt* eo = e->mutable_opt();
            Obj oo(opt, at, _diag);
            // has leaves both keys unmarked, but the two object calls that follow read them, so a
            // source with both gets this one error and no extra complaint about unknown fields.
            if (oo.has("easing1fopt") && oo.has("easing4fopt"))
                _diag.error(at, "an easing option holds easing1fopt or easing4fopt, not both");
            object(oo, "easing1fopt", [&](const Json& x, const std::string& xat) {
                Obj xo(x, xat, _diag);
                eo->mutable_easing1fopt()->set_param(xo.f32("param"));
            });
            object(oo, "easing4fopt", [&](const Json& x, const std::string& xat) {
                Obj xo(x, xat, _diag);
                Easing4fOpt* f = eo->mutable_easing4fopt();
                f->set_param1(xo.f32("param1"));
                f->set_param2(xo.f32("param2"));
                f->set_param3(xo.f32("param3"));
                f->set_param4(xo.f32("param4"));
            });
        });
        // Elastic in, out and in-out (5 to 7) swing with a period; without one the reader falls
        // back on the engine's default, which is rarely what the author meant.
        const int type = e->type();
        // Tests the built message, not the source, so it must come after the option is filled.
        // Type 6 without "opt" warns, as does type 6 with only easing4fopt; type 4 never does.
        if (type >= 5 && type <= 7 && !(e->has_opt() && e->opt().has_easing1fopt()))
            _diag.warning(where,
                          "an elastic easing without its period (easing1fopt) swings with the default 0.3");
    }

    // The caller has already made sure that v is an object. Its single key names the alternative,
    // so there is no Obj at this level: the count check and the lookup by name take over the job
    // of finding stray keys. Plain alternatives are handled and returned from the first switch;
    // those made of fields go on to the second.
    void value(const Json& v, const std::string& where, bool intIsIndex, Value* out) {
        if (v.MemberCount() > 1) {
            _diag.error(where,
                        "a value holds one alternative, this one has " + std::to_string(v.MemberCount()));
            return;
        }
        if (v.MemberCount() == 0) return; // present, with no alternative set
        const auto& m = *v.MemberBegin();
        const std::string key(m.name.GetString(), m.name.GetStringLength());
        const std::string at = where + "/" + key;
        const ValueCase c = PropertyTypes::caseByName(key);
        const Json& x = m.value;
        switch (c) {
        case Value::kIntvalue:
            // For these types the source holds the text and the file holds its index. With three
            // strings in the table, a new text is stored as intvalue 3, while one that is already
            // there reuses its index. Numbers are refused because the source has no table they
            // could refer to.
            if (intIsIndex) {
                if (!x.IsString()) {
                    _diag.error(at, "this property names a string: write the text, not an index");
                    return;
                }
                out->set_intvalue(intern(std::string(x.GetString(), x.GetStringLength())));
            } else {
                if (x.IsString()) {
                    _diag.error(at, "expected a number here, not a text");
                    return;
                }
                out->set_intvalue(toInt32(x, at, _diag, 0));
            }
            return;
        case Value::kFloatvalue:
            out->set_floatvalue(toFloat(x, at, _diag));
            return;
        case Value::kBoolvalue:
            if (!x.IsBool()) _diag.error(at, "expected true or false");
            // GetBool may only be called on a boolean, hence the test in front of it. A value of
            // another kind is stored as false next to its error.
            out->set_boolvalue(x.IsBool() && x.GetBool());
            return;
        case Value::kBytesvalue: {
            std::string bytes;
            // The order of the two conditions matters: GetString must not be called on a value
            // that is not a string.
            if (!x.IsString() ||
                !SourceJson::fromHex(std::string(x.GetString(), x.GetStringLength()), &bytes))
                _diag.error(at, "expected bytes as a string of hexadecimal digit pairs");
            out->set_bytesvalue(bytes);
            return;
        }
        case Value::ATTRI_NOT_SET:
            _diag.error(at, "unknown value alternative \"" + key + "\"");
            return;
        default:
            break;
        }
        // From here on every alternative is a message with named fields, and Obj needs an object
        // to look them up in. Returning here leaves the alternative unset.
        if (!isObject(x, at)) return;
        Obj r(x, at, _diag);
        switch (c) {
        case Value::kPosition: {
            Position* p = out->mutable_position();
            p->set_x(r.f32("x"));
            p->set_y(r.f32("y"));
            p->set_referencecorner(r.i32("referenceCorner"));
            p->set_xunit(r.i32("xUnit"));
            p->set_yunit(r.i32("yUnit"));
            break;
        }
        case Value::kSize: {
            Size* s = out->mutable_size();
            s->set_width(r.f32("width"));
            s->set_height(r.f32("height"));
            s->set_widthunit(r.i32("widthUnit"));
            s->set_heightunit(r.i32("heightUnit"));
            break;
        }
        case Value::kSpriteframe: {
            SpriteFrame* s = out->mutable_spriteframe();
            // No sheet is the empty string, which is an entry of the table like any name.
            s->set_spritesheet(name(r, "spriteSheet", false));
            s->set_spriteframename(name(r, "spriteFrameName"));
            break;
        }
        case Value::kColor3:
            color3(r, out->mutable_color3());
            break;
        case Value::kColor4Fvar: {
            Color4FVar* c4 = out->mutable_color4fvar();
            c4->set_r(r.f32("r"));
            c4->set_g(r.f32("g"));
            c4->set_b(r.f32("b"));
            c4->set_a(r.f32("a"));
            c4->set_rvar(r.f32("rVar"));
            c4->set_gvar(r.f32("gVar"));
            c4->set_bvar(r.f32("bVar"));
            c4->set_avar(r.f32("aVar"));
            break;
        }
        case Value::kFlip:
            out->mutable_flip()->set_flipx(r.flag("flipX"));
            out->mutable_flip()->set_flipy(r.flag("flipY"));
            break;
        case Value::kMode:
            out->mutable_mode()->set_src(r.i32("src"));
            out->mutable_mode()->set_dst(r.i32("dst"));
            break;
        case Value::kBlock:
            out->mutable_block()->set_selectorname(name(r, "selectorName", false));
            out->mutable_block()->set_selectortarget(r.i32("selectorTarget"));
            break;
        case Value::kBlockControl:
            out->mutable_block_control()->set_selectorname(name(r, "selectorName", false));
            out->mutable_block_control()->set_selectortarget(r.i32("selectorTarget"));
            out->mutable_block_control()->set_controlevents(r.i32("controlEvents"));
            break;
        case Value::kVec2:
            out->mutable_vec2()->set_x(r.f32("x"));
            out->mutable_vec2()->set_y(r.f32("y"));
            break;
        case Value::kSkelframe:
            out->mutable_skelframe()->set_animation(name(r, "animation"));
            out->mutable_skelframe()->set_progress(r.f32("progress"));
            out->mutable_skelframe()->set_loop(r.flag("loop"));
            break;
        case Value::kVec3:
            out->mutable_vec3()->set_x(r.f32("x"));
            out->mutable_vec3()->set_y(r.f32("y"));
            out->mutable_vec3()->set_z(r.f32("z"));
            break;
        case Value::kColor4:
            color4(r, out->mutable_color4());
            break;
        case Value::kMinmaxgradientdata: {
            MinMaxGradientData* g = out->mutable_minmaxgradientdata();
            // Each of the four parts is optional and keeps its presence, which the dumper tests
            // with the has_ calls. The nested lambdas take x2 because x already names the whole
            // alternative.
            object(r, "maxgradient",
                   [&](const Json& x2, const std::string& a) { gradient(x2, a, g->mutable_maxgradient()); });
            object(r, "mingradient",
                   [&](const Json& x2, const std::string& a) { gradient(x2, a, g->mutable_mingradient()); });
            object(r, "mincolor", [&](const Json& x2, const std::string& a) {
                Obj co(x2, a, _diag);
                color4(co, g->mutable_mincolor());
            });
            object(r, "maxcolor", [&](const Json& x2, const std::string& a) {
                Obj co(x2, a, _diag);
                color4(co, g->mutable_maxcolor());
            });
            g->set_minmaxstate(r.i32("minMaxState"));
            break;
        }
        case Value::kMinmaxcurvedata: {
            MinMaxCurveData* m2 = out->mutable_minmaxcurvedata();
            m2->set_scalar(r.f32("scalar"));
            object(r, "maxcurve",
                   [&](const Json& x2, const std::string& a) { curve(x2, a, m2->mutable_maxcurve()); });
            object(r, "mincurve",
                   [&](const Json& x2, const std::string& a) { curve(x2, a, m2->mutable_mincurve()); });
            m2->set_minmaxstate(r.i32("minMaxState"));
            break;
        }
        case Value::kEmissiondata: {
            // Selecting the alternative before reading the list keeps it set even when there are
            // no bursts.
            EmissionData* e = out->mutable_emissiondata();
            forEach(r, "bursts", [&](const Json& b, const std::string& a) {
                Obj bo(b, a, _diag);
                BurstData* burst = e->add_bursts();
                burst->set_time(bo.f32("time"));
                burst->set_count(bo.u32("count"));
            });
            break;
        }
        default:
            break;
        }
    }

    // The colour helpers take an Obj, not raw JSON, so that value can pass the reader it already
    // holds when the colour is the whole alternative. Nested colours open their own Obj first, and
    // its scope reports their misspelt fields. Channels may be any 32-bit integer here.
    void color3(Obj& r, Color3* c) {
        c->set_r(r.i32("r"));
        c->set_g(r.i32("g"));
        c->set_b(r.i32("b"));
    }
    void color4(Obj& r, Color4* c) {
        c->set_r(r.i32("r"));
        c->set_g(r.i32("g"));
        c->set_b(r.i32("b"));
        c->set_a(r.i32("a"));
    }
    void curve(const Json& v, const std::string& where, AnimationCurveData* c) {
        Obj o(v, where, _diag);
        forEach(o, "keyframes", [&](const Json& k, const std::string& at) {
            Obj ko(k, at, _diag);
            KeyframeData* kd = c->add_keyframes();
            kd->set_time(ko.f32("time"));
            kd->set_value(ko.f32("value"));
            kd->set_inslope(ko.f32("inSlope"));
            kd->set_outslope(ko.f32("outSlope"));
        });
        c->set_preinfinity(o.i32("preInfinity"));
        c->set_postinfinity(o.i32("postInfinity"));
    }
    // Key times are unsigned whole numbers here, unlike the float times of curves and keyframes,
    // so a time of 0.5 or -1 is an error. A colour key without "color" keeps that sub-message
    // unset.
    void gradient(const Json& v, const std::string& where, GradientNEWData* g) {
        Obj o(v, where, _diag);
        forEach(o, "colorKeys", [&](const Json& k, const std::string& at) {
            Obj ko(k, at, _diag);
            Color3BData* key = g->add_colorkeys();
            key->set_time(ko.u32("time"));
            object(ko, "color", [&](const Json& c, const std::string& cat) {
                Obj co(c, cat, _diag);
                color3(co, key->mutable_color());
            });
        });
        forEach(o, "alphaKeys", [&](const Json& k, const std::string& at) {
            Obj ko(k, at, _diag);
            AlphaData* key = g->add_alphakeys();
            key->set_time(ko.u32("time"));
            key->set_alpha(ko.u32("alpha"));
        });
    }

    QorFile* _file;
    Diagnostics& _diag;
    // Maps each string to its position in the file's string table. It starts empty, so a Builder
    // has to be given a message whose table is empty too.
    std::unordered_map<std::string, int> _index;
};

} // namespace

bool SceneCompiler::compile(const std::string& json, QorFile* out, Diagnostics& diag) {
    // The builder only appends to the lists and the string table, so anything left from an earlier
    // use of the message would stay in the result. After a syntax error the caller gets this empty
    // message back.
    out->Clear();
    rapidjson::Document doc;
    doc.Parse<SourceJson::kParseFlags>(json.data(), json.size());
    if (doc.HasParseError()) {
        diag.error(SourceJson::where(json, doc.GetErrorOffset()),
                   rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    // The diagnostics may already hold errors from earlier work, so success is judged by the
    // growth of the list, not by its being empty.
    const size_t before = diag.errors().size();
    // Every Obj is local to the walk, so the unknown-field errors from their destructors are
    // recorded before the count below is taken. The document must stay alive until then, because
    // the readers only refer to it.
    Builder(out, diag).document(doc);
    return diag.errors().size() == before;
}

} // namespace scenec
