#pragma once
// What the battle's fuzz targets share: the battle over the built sample content as the test
// runner and the benchmarks set it up (a safe plane, the autopilot playing), with one kind of
// data file replaced. The input is written under every name of that kind into a folder before
// the content on the search paths, map level 1 is started and played for a few seconds of game
// time, and the battle is taken down again. Its first stage may play another stage's level
// file, one that names every kind of enemy (the level loads all its waves at the start).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Autopilot.h"
#include "BattleInput.h"
#include "BattleSetup.h"
#include "base/PlaneConfig.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"
#include "support/FuzzStage.h"

namespace battlefuzz {

using Names = std::vector<std::string>;

class Stage : public fuzzsupport::Stage {
public:
    // patterns: file names of the kind in the sample content, "*" matching any characters
    // ("Level*_v3g*.json").
    // levelFile: the sample level file the first stage plays instead of its own ("" for its own).
    explicit Stage(const Names& patterns, const std::string& levelFile = "")
        : _overlay(fuzzsupport::scratchDirectory() + "overlay/") {
        std::error_code error;
        std::filesystem::create_directories(_overlay, error);
        if (!levelFile.empty())
            std::filesystem::copy_file(fuzzsupport::sampleContent() + levelFile,
                                       _overlay + "Level1_v3g2.json",
                                       std::filesystem::copy_options::overwrite_existing, error);
        for (const auto& item : std::filesystem::directory_iterator(fuzzsupport::sampleContent(), error)) {
            const std::string name = item.path().filename().string();
            for (const std::string& pattern : patterns)
                if (matches(pattern, name)) _names.push_back(name);
        }
        _setup.seed = 1;
        _setup.safe = true;
        _setup.dt = 1.0f / 20.0f;
    }

    // One battle with the input in place of every file of the kind.
    void play(const uint8_t* data, size_t size, int frames = 100) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const std::string& name : _names)
            fuzzsupport::writeFile(_overlay + name, data, size);
        _setup.apply();
        const std::vector<std::string> searchPaths = files->getSearchPaths();
        files->addSearchPath(_overlay, true);
        battleharness::Autopilot autopilot;
        autopilot.setEnabled(true);
        LevelManager::getInstance()->startGame(0, 1, 1);
        for (int frame = 1; frame <= frames; ++frame) {
            engine::TextureCache::getInstance()->waitForAsyncLoads();
            director->step(_setup.dt);
            autopilot.act(frame);
        }
        autopilot.setEnabled(false);
        battleharness::BattleInput::reset();
        LevelManager::getInstance()->setState(BattleState::None);
        director->reset();
        files->setSearchPaths(searchPaths);
    }

private:
    static bool matches(const std::string& pattern, const std::string& name) {
        const size_t star = pattern.find('*');
        if (star == std::string::npos) return pattern == name;
        const std::string head = pattern.substr(0, star);
        const std::string rest = pattern.substr(star + 1);
        if (name.compare(0, head.size(), head) != 0) return false;
        for (size_t at = head.size(); at <= name.size(); ++at)
            if (matches(rest, name.substr(at))) return true;
        return false;
    }

    std::string _overlay;
    std::vector<std::string> _names;
    battleharness::BattleSetup _setup;
};

} // namespace battlefuzz
