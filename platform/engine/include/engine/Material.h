#pragma once
// Materials read from a small text file: one technique, its passes, each with a program, uniform
// values and a render-state block. A line per statement, "#" starts a comment:
//
//   technique <name>
//   pass
//   program <built-in program key>
//   uniform <name> float <v> | vec2 <x y> | vec3 <x y z> | vec4 <x y z w>
//   blend <source factor> <destination factor>
//   depth_test on|off
//   depth_write on|off
//
// "pass" and what follows belong to the last technique; "program" and the rest to the last
// pass. A file that is missing, names an unknown program, or has a pass without a program
// gives no material (with a log line).

#include <memory>
#include <string>
#include <vector>

#include "engine/GLProgramState.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Renderer;

// What a pass sets on the GL state besides its program.
struct RenderStateBlock {
    BlendFunc blend;
    bool depthTest = false;
    bool depthWrite = false;
    // Makes this the state later direct draws of the renderer are given.
    void bind(Renderer* renderer, GLProgramState* programState) const;
};

class Pass : public Ref {
public:
    ~Pass() override;
    GLProgramState* getGLProgramState() const { return _programState; }
    const RenderStateBlock& getStateBlock() const { return _stateBlock; }
    // Binds the program and gives it the renderer's built-in uniforms (the model-view, the
    // projection and their product) for the given model-view transform.
    void bindProgram(const Mat4& modelView);

private:
    friend class Material;
    Pass() = default;
    GLProgramState* _programState = nullptr; // retained
    RenderStateBlock _stateBlock;
};

class Technique : public Ref {
public:
    ~Technique() override;
    const std::string& getName() const { return _name; }
    ssize_t getPassCount() const { return static_cast<ssize_t>(_passes.size()); }
    Pass* getPassByIndex(ssize_t index) const;

private:
    friend class Material;
    Technique() = default;
    std::string _name;
    std::vector<Pass*> _passes; // retained
};

class Material : public Ref {
public:
    // Autoreleased; null when the file does not load.
    static Material* createWithFilename(const std::string& filename);
    // The same from the file's text (name is used in log lines only).
    static Material* createWithString(const std::string& text, const std::string& name);
    ~Material() override;

    Technique* getTechnique() const { return _techniques.empty() ? nullptr : _techniques.front(); }
    ssize_t getTechniqueCount() const { return static_cast<ssize_t>(_techniques.size()); }

private:
    Material() = default;
    bool parse(const std::string& text, const std::string& name);
    std::vector<Technique*> _techniques; // retained
};

} // namespace engine
