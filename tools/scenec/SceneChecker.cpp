/*
 * Checks that a scene message is consistent in itself: string indexes lie in the table, sequence
 * ids exist, and properties and keyframes hold the alternative their type demands. Checker first
 * gathers the sequence ids, then goes through the sequences and down the node tree, extending a
 * path that tells where an error is. An error does not end the walk. subScenes walks the same tree
 * separately to list sub-scene files, and passes over bad entries silently because reporting them
 * is the checker's part.
 */
#include "SceneChecker.h"

#include <cctype>
#include <set>

#include "PropertyTypes.h"
#include "scene/QorFileParse.h"

namespace scenec {

namespace {

using namespace LumivexInfo;

// Serves one run. It keeps references, so the file and the diagnostics must outlive it.
class Checker {
public:
    Checker(const QorFile& file, Diagnostics& diag) : _file(file), _diag(diag) {}

    void run() {
        if (_file.version() != lumivex::kQorFileVersion)
            _diag.error("/version", "version is " + std::to_string(_file.version()) +
                                        ", the reader reads only " +
                                        std::to_string(lumivex::kQorFileVersion));
        // A repeated id is reported at its later use; the set still holds it once, so references
        // to it are accepted.
        for (int i = 0; i < _file.sequences_size(); ++i) {
            const int id = _file.sequences(i).sequenceid();
            if (!_ids.insert(id).second)
                _diag.error("/sequences/" + std::to_string(i),
                            "sequence id " + std::to_string(id) + " is used twice");
        }
        // Needs a second loop, because a sequence may chain to one that comes later in the file
        // and whose id must be known by then.
        for (int i = 0; i < _file.sequences_size(); ++i)
            sequence(_file.sequences(i), "/sequences/" + std::to_string(i));
        sequenceRef(_file.autoplaysequenceid(), "/autoPlaySequenceId", "autoplayed");
        if (_file.has_root()) node(_file.root(), "/root");
    }

private:
    // Returns whether the index may be used to read the table. With 3 entries, 0 to 2 pass, while
    // -1 and 3 are reported.
    bool index(int i, const std::string& where) {
        if (i >= 0 && i < _file.stringcache_size()) return true;
        _diag.error(where, "string index " + std::to_string(i) + " is outside the string table (" +
                               std::to_string(_file.stringcache_size()) + " entries)");
        return false;
    }
    void sequenceRef(int id, const std::string& where, const char* role) {
        if (id == -1 || _ids.count(id)) return;
        _diag.error(where, std::string(role) + " sequence id " + std::to_string(id) +
                               " names no sequence of the file (write -1 for none)");
    }

    void sequence(const Sequences& s, const std::string& at) {
        index(s.name(), at + "/name");
        sequenceRef(s.chainedsequenceid(), at + "/chainedSequenceId", "chained");
        for (int i = 0; i < s.callbackkeyframes_size(); ++i)
            index(s.callbackkeyframes(i).name(), at + "/callbackKeyframes/" + std::to_string(i) + "/name");
        for (int i = 0; i < s.soundkeyframes_size(); ++i) {
            const std::string where = at + "/soundKeyframes/" + std::to_string(i) + "/name";
            const int name = s.soundkeyframes(i).name();
            // The order matters: the string may be read only after index() has accepted its
            // number.
            if (index(name, where) && !SceneChecker::hasSoundExtension(_file.stringcache(name)))
                _diag.error(where, "sound name \"" + _file.stringcache(name) +
                                       "\" must keep its extension (a dot and three characters, such as "
                                       "\".ogg\"): the player cuts the last four characters off");
        }
    }

    void node(const Node& n, const std::string& at) {
        index(n.classname(), at + "/className");
        // With assignment type 0 the name index is not checked, so it may hold any number.
        if (n.membervarassignmenttype() != 0)
            index(n.membervarassignmentname(), at + "/memberVarAssignmentName");
        for (int i = 0; i < n.animatedproperties_size(); ++i) {
            const SequencePropertyMap& m = n.animatedproperties(i);
            const std::string mat = at + "/animatedProperties/" + std::to_string(i);
            // Unlike in sequenceRef, -1 gets no exemption here: an animation has to belong to a
            // sequence of the file.
            if (!_ids.count(m.sequenceid()))
                _diag.error(mat + "/sequenceId", "animates sequence id " + std::to_string(m.sequenceid()) +
                                                     ", which the file does not have");
            for (int j = 0; j < m.properties_size(); ++j)
                sequenceProperty(m.properties(j), mat + "/properties/" + std::to_string(j));
        }
        for (int i = 0; i < n.properties_size(); ++i)
            property(n.properties(i), at + "/properties/" + std::to_string(i));
        for (int i = 0; i < n.extraproperties_size(); ++i)
            property(n.extraproperties(i), at + "/extraProperties/" + std::to_string(i));
        for (int i = 0; i < n.children_size(); ++i)
            node(n.children(i), at + "/children/" + std::to_string(i));
    }

    // Gives the name with a leading space and quotes, ready to be put into a message. A bad index
    // gives nothing and no error, since the callers have already reported it through index().
    std::string label(int nameIndex) const {
        return nameIndex >= 0 && nameIndex < _file.stringcache_size()
                   ? " \"" + _file.stringcache(nameIndex) + "\""
                   : "";
    }

    // Null means that the error has been reported. A property is then given up, while a sequence
    // property still has its keyframes looked at.
    const PropertyTypeInfo* type(int t, const std::string& where) {
        const PropertyTypeInfo* info = PropertyTypes::find(t);
        if (!info)
            _diag.error(where + "/type", "property type " + std::to_string(t) + " is not one of 0 to " +
                                             std::to_string(PropertyTypes::kCount - 1));
        return info;
    }

    void property(const Property& p, const std::string& at) {
        index(p.name(), at + "/name");
        const PropertyTypeInfo* info = type(p.type(), at);
        if (!info) return;
        const ValueCase got = p.has_value() ? p.value().attri_case() : Value::ATTRI_NOT_SET;
        // The demand differs from that on keyframes: a Position property must hold position and
        // fails with vec2, while a Position keyframe must hold vec2.
        if (got != info->property) {
            _diag.error(at + "/value", "property" + label(p.name()) + " of type " + info->name +
                                           " must hold " + PropertyTypes::caseName(info->property) +
                                           ", not " + describe(p, got));
            // The index flag describes the expected alternative, so it says nothing about a value
            // of another kind.
            return;
        }
        valueIndexes(p.value(), info->intIsIndex, at + "/value");
    }

    static std::string describe(const Property& p, ValueCase got) {
        // Must be tested first, because a missing value and an empty one both arrive as
        // ATTRI_NOT_SET.
        if (!p.has_value()) return "no value";
        if (got == Value::ATTRI_NOT_SET) return "an empty value";
        return PropertyTypes::caseName(got);
    }

    void sequenceProperty(const SequenceProperty& p, const std::string& at) {
        index(p.name(), at + "/name");
        const PropertyTypeInfo* info = type(p.type(), at);
        for (int i = 0; i < p.keyframes_size(); ++i) {
            const Keyframe& k = p.keyframes(i);
            const std::string kat = at + "/keyframes/" + std::to_string(i) + "/value";
            const ValueCase got = k.has_value() ? k.value().attri_case() : Value::ATTRI_NOT_SET;
            // Keyframes of a type that carries no keyframe value may hold anything: it is not read.
            if (info && info->keyframe != Value::ATTRI_NOT_SET && got != info->keyframe) {
                _diag.error(kat,
                            std::string("keyframe of") + label(p.name()) + " (type " + info->name +
                                ") must hold " + PropertyTypes::caseName(info->keyframe) + ", not " +
                                (got == Value::ATTRI_NOT_SET ? "no value" : PropertyTypes::caseName(got)));
                // Skips this keyframe alone; the following ones are still checked.
                continue;
            }
            // Integers in keyframes are taken as plain numbers: the types whose keyframes must
            // hold intvalue, Byte and Animation, do not use it as an index. Names inside a sprite
            // frame or a skelframe are still checked.
            if (k.has_value()) valueIndexes(k.value(), false, kat);
        }
    }

    // Covers the alternatives that carry string indexes. A new one with an index needs its own
    // case, as the default accepts it unchecked.
    void valueIndexes(const Value& v, bool intIsIndex, const std::string& at) {
        switch (v.attri_case()) {
        case Value::kIntvalue:
            if (intIsIndex) index(v.intvalue(), at + "/intvalue");
            break;
        case Value::kSpriteframe:
            index(v.spriteframe().spritesheet(), at + "/spriteframe/spriteSheet");
            index(v.spriteframe().spriteframename(), at + "/spriteframe/spriteFrameName");
            break;
        case Value::kBlock:
            index(v.block().selectorname(), at + "/block/selectorName");
            break;
        case Value::kBlockControl:
            index(v.block_control().selectorname(), at + "/block_control/selectorName");
            break;
        case Value::kSkelframe:
            index(v.skelframe().animation(), at + "/skelframe/animation");
            break;
        default:
            break;
        }
    }

    const QorFile& _file;
    Diagnostics& _diag;
    std::set<int> _ids;
};

// Lists a node's own references before those of its children, so the result follows the order of
// the tree.
void collect(const QorFile& file, const Node& n, const std::string& at, std::vector<SubSceneRef>* out) {
    auto scan = [&](const google::protobuf::RepeatedPtrField<Property>& list, const std::string& key) {
        for (int i = 0; i < list.size(); ++i) {
            const Property& p = list.Get(i);
            // Reading before the checks is harmless: for an absent value or another alternative,
            // protobuf returns a default, and the next line drops the entry.
            const int name = p.value().intvalue();
            if (p.type() != PropertyTypes::kQORFile || p.value().attri_case() != Value::kIntvalue) continue;
            if (name < 0 || name >= file.stringcache_size()) continue;
            // The path names the property, as in "/root/children/0/properties/3", without the
            // "/value" that the checker's messages add.
            out->push_back({at + "/" + key + "/" + std::to_string(i), file.stringcache(name)});
        }
    };
    scan(n.properties(), "properties");
    scan(n.extraproperties(), "extraProperties");
    for (int i = 0; i < n.children_size(); ++i)
        collect(file, n.children(i), at + "/children/" + std::to_string(i), out);
}

} // namespace

// Only adds to diag, so the findings of several files can be gathered in one object.
void SceneChecker::check(const QorFile& file, Diagnostics& diag) {
    Checker(file, diag).run();
}

// A sub-scene that is used twice appears twice, each time with its own place.
std::vector<SubSceneRef> SceneChecker::subScenes(const QorFile& file) {
    std::vector<SubSceneRef> out;
    if (file.has_root()) collect(file, file.root(), "/root", &out);
    return out;
}

bool SceneChecker::hasSoundExtension(const std::string& name) {
    const size_t n = name.size();
    // At least one character must precede the dot: "a.ogg" passes, ".ogg" does not. The length
    // test also keeps n - 4 from wrapping around on short names.
    if (n < 5 || name[n - 4] != '.') return false;
    // Letters and digits are accepted without a list of formats, so "a.123" passes too. The cast
    // is needed because isalnum is undefined for negative char values.
    for (size_t i = n - 3; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

} // namespace scenec
