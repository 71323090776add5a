#pragma once
// Reads one in-house view file with a fresh registry of the engine's loaders plus the view's
// own, and keeps what the views share: the file's timeline player, started on entering the
// scene when it plays nothing, its delegate cleared on leaving it.

#include <string>

#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/AnimationManagerDelegate.h"

namespace engine {
class Node;
namespace ccb {
class NodeLoader;
}
} // namespace engine

class KorvathViewReader {
public:
    // The root of the file, built by the loader registered under the class name; none when the
    // file is missing or unreadable. The timeline player of the file goes to manager.
    static engine::Node* read(const std::string& fileName, const std::string& className,
                              engine::ccb::NodeLoader* loader, engine::ccb::AnimationManager** manager);
};

// The timeline player a view keeps (retained).
class KorvathViewTimeline {
public:
    KorvathViewTimeline() = default;
    KorvathViewTimeline(const KorvathViewTimeline&) = delete;
    KorvathViewTimeline& operator=(const KorvathViewTimeline&) = delete;
    ~KorvathViewTimeline();

    void set(engine::ccb::AnimationManager* manager, engine::ccb::AnimationManagerDelegate* delegate);
    engine::ccb::AnimationManager* get() const { return _manager; }
    // Starts the file's autoplay timeline (no tween) unless a timeline runs.
    void playAutoIfIdle();
    void play(const std::string& name);
    void clearDelegate();

private:
    engine::ccb::AnimationManager* _manager = nullptr;
};
