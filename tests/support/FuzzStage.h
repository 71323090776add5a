#pragma once
// What the fuzz targets (tests/**/fuzz) start from: the engine's log silenced (a bad input
// logs on every run), a director with the game's 640 x 1280 view and a running scene, the
// built sample content as the resource root, and a scratch writable folder of the process's
// own, removed at exit; and an owner for the ".ccbi" readers that takes every member and
// resolves every handler to one that does nothing.

#include <ftw.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/SelectorResolver.h"

namespace fuzzsupport {

// <temp>/merivand-fuzz-XXXXXX/, made on first use.
inline const std::string& scratchDirectory() {
    static const std::string dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/merivand-fuzz-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) {
            std::perror("fuzz: mkdtemp");
            std::abort();
        }
        std::atexit([] {
            nftw(
                scratchDirectory().c_str(),
                [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
                FTW_DEPTH | FTW_PHYS);
        });
        return std::string(buf.data()) + "/";
    }();
    return dir;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string sampleContent() {
    return MERIVAND_BINARY_DIR "/assets/";
}

struct Stage {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;

    explicit Stage(const std::string& resourceRoot = sampleContent()) {
        engine::setLogSink([](const std::string&) {});
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(resourceRoot);
        files->createDirectory(scratchDirectory() + "writable");
        files->configureWritablePath(scratchDirectory() + "writable");
        auto* view = engine::GLView::create("fuzz");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);
    }

    // A tree a reader built, on the stage while each of its player's sequences plays for a
    // few frames; then taken off. The player is the reader's animation manager, found from the
    // root (Player::fromNode); it starts a sequence by id with a short tween.
    template <class Player, class Start> void playEverySequence(engine::Node* root, Start start) {
        scene->addChild(root);
        if (Player* player = Player::fromNode(root)) {
            for (auto* sequence : player->getSequences()) {
                start(player, sequence->getSequenceId());
                for (int i = 0; i < 3; ++i)
                    director->step(0.25f);
            }
        }
        root->removeFromParent();
    }

    // A few frames, then the autorelease pool drained.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            director->step(dt);
        director->step(0);
    }
};

class CcbOwner : public engine::Node,
                 public engine::ccb::MemberVariableAssigner,
                 public engine::ccb::SelectorResolver {
public:
    static CcbOwner* create() { return engine::createWithInit<CcbOwner>(); }
    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return true; }
    bool onAssignCustomProperty(engine::Ref*, const std::string&, const engine::Value& value) override {
        (void)value.asString();
        return true;
    }
    engine::ccb::MenuHandler onResolveMenuItemSelector(engine::Ref*, const std::string&) override {
        return [](engine::Ref*) {};
    }
    engine::ccb::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override {
        return engine::Control::handler(&CcbOwner::onControl);
    }
    void onControl(engine::Ref*, engine::Control::EventType) {}
    engine::ccb::CallFuncHandler onResolveCallFuncSelector(engine::Ref*, const std::string&) override {
        return [](engine::Node*) {};
    }
};

} // namespace fuzzsupport
