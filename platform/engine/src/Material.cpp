/*
 * Builds materials from a small line-based text format and owns the resulting tree: a material
 * holds techniques, a technique holds passes, and a pass holds a program state plus blend and
 * depth settings. The text is parsed top to bottom, with each statement applying to the newest
 * pass of the newest technique. Any error is logged and rejects the whole material. Parents
 * release their children on destruction, which also clears up a half-parsed tree.
 */
#include "engine/Material.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

void RenderStateBlock::bind(Renderer* renderer, GLProgramState* programState) const {
    if (renderer) renderer->bindDirectDraw(programState, blend);
}

Pass::~Pass() {
    safeRelease(_programState);
}

void Pass::bindProgram(const Mat4& modelView) {
    if (!_programState) return;
    _programState->getGLProgram()->use();
    _programState->setUniformMat4("CC_MVMatrix", modelView);
    _programState->setUniformMat4(GLProgram::UNIFORM_NAME_MVP_MATRIX, modelView);
}

Technique::~Technique() {
    for (Pass* pass : _passes)
        pass->release();
}

Pass* Technique::getPassByIndex(ssize_t index) const {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. Out-of-range indexes give null.
    return index >= 0 && index < getPassCount() ? _passes[static_cast<size_t>(index)] : nullptr;
}

Material::~Material() {
    for (Technique* technique : _techniques)
        technique->release();
}

Material* Material::createWithFilename(const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    if (filename.empty() || !files->isFileExist(filename)) {
        log("Material: no file \"%s\"", filename.c_str());
        return nullptr;
    }
    // The file name doubles as the material name, so parse errors in the log point to the file.
    return createWithString(files->getStringFromFile(filename), filename);
}

Material* Material::createWithString(const std::string& text, const std::string& name) {
    auto* material = new Material();
    // A failed parse deletes the object directly, and its destructor releases whatever techniques
    // were already added. Only a complete material reaches the autorelease pool.
    if (!material->parse(text, name)) {
        delete material;
        return nullptr;
    }
    material->autorelease();
    return material;
}

namespace {

bool onOff(std::istringstream& in, bool& out) {
    std::string word;
    in >> word;
    // The output is left untouched when the word is neither on nor off, so the caller keeps its
    // old setting.
    if (word != "on" && word != "off") return false;
    out = word == "on";
    return true;
}

} // namespace

bool Material::parse(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Returns false after logging, so that each error site can report and leave in one statement.
    auto fail = [&](const char* why) {
        log("Material \"%s\" line %d: %s", name.c_str(), lineNumber, why);
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        const size_t hash = line.find('#');
        // Comments are cut before the line is split, so a # also ends a statement halfway: "blend
        // 1 # 0" is left with a single factor and fails.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        Technique* technique = _techniques.empty() ? nullptr : _techniques.back();
        // A new technique has no passes yet, so this becomes null again and statements are refused
        // until its first pass line.
        Pass* pass = technique && !technique->_passes.empty() ? technique->_passes.back() : nullptr;
        if (word == "technique") {
            // The name is optional; a bare technique line is accepted.
            auto* added = new Technique();
            in >> added->_name;
            _techniques.push_back(added);
        } else if (word == "pass") {
            if (!technique) return fail("a pass outside a technique");
            technique->_passes.push_back(new Pass());
        } else if (!pass) {
            return fail("a statement outside a pass");
        } else if (word == "program") {
            std::string key;
            in >> key;
            GLProgram* program = GLProgramCache::getInstance()->getGLProgram(key);
            if (!program) return fail("an unknown program");
            // A second program line in the same pass discards the earlier state together with the
            // uniforms set on it.
            safeRelease(pass->_programState);
            pass->_programState = GLProgramState::create(program); // the pass's own uniform values
            // This retain is balanced by the release in the destructor of Pass, or by a later
            // program line.
            pass->_programState->retain();
        } else if (word == "uniform") {
            if (!pass->_programState) return fail("a uniform before the program");
            std::string uniform, type;
            float v[4] = {0, 0, 0, 0};
            in >> uniform >> type;
            // An unknown type gives 0, so no values are read and the switch below falls to its
            // default and fails.
            const int count = type == "float"  ? 1
                              : type == "vec2" ? 2
                              : type == "vec3" ? 3
                              : type == "vec4" ? 4
                                               : 0;
            // Exactly as many numbers as the type needs must follow: "uniform tint vec3 1 0.5"
            // fails on the third. Words beyond that number are ignored.
            for (int i = 0; i < count; ++i)
                if (!(in >> v[i])) return fail("a uniform without its value");
            GLProgramState* state = pass->_programState;
            switch (count) {
            case 1:
                state->setUniformFloat(uniform, v[0]);
                break;
            case 2:
                state->setUniformVec2(uniform, Vec2(v[0], v[1]));
                break;
            case 3:
                state->setUniformVec3(uniform, Vec3(v[0], v[1], v[2]));
                break;
            case 4:
                state->setUniformVec4(uniform, Vec4(v[0], v[1], v[2], v[3]));
                break;
            default:
                return fail("an unknown uniform type");
            }
        } else if (word == "blend") {
            uint32_t src = 0, dst = 0;
            if (!(in >> src >> dst)) return fail("a blend without two factors");
            pass->_stateBlock.blend = BlendFunc{src, dst};
        } else if (word == "depth_test") {
            if (!onOff(in, pass->_stateBlock.depthTest)) return fail("depth_test takes on or off");
        } else if (word == "depth_write") {
            if (!onOff(in, pass->_stateBlock.depthWrite)) return fail("depth_write takes on or off");
        } else {
            return fail("an unknown statement");
        }
    }
    if (_techniques.empty()) {
        log("Material \"%s\": no technique", name.c_str());
        return false;
    }
    // Checked only at the end because blend and depth lines may come before the program line of
    // their pass. A technique without passes gets through.
    for (Technique* technique : _techniques)
        for (Pass* pass : technique->_passes)
            if (!pass->_programState) {
                log("Material \"%s\": a pass without a program", name.c_str());
                return false;
            }
    return true;
}

} // namespace engine
