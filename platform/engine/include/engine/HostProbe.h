#pragma once
// What the desktop host asks of the engine beyond the phone's bridge: where a named node is,
// the running scene's tree and the settings store as text, and the seeds of the random
// sources; and before each frame the host waits for the pictures being decoded, so a headless
// run gets the same frames whatever the machine's speed. The host reaches these through the
// native methods of "org/merivand/host/EngineProbe".

#include <jni.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Node;

class HostProbe {
public:
    static constexpr const char* kProbeClass = "org/merivand/host/EngineProbe";
    static constexpr const char* kLogProperty = "merivand.log";

    // The front-most visible node of that name in the running scene: the last one drawn among
    // the nodes whose whole chain of parents is visible. Null when there is none.
    static Node* findFrontmostVisible(const std::string& name);
    // A path of steps separated by '/': each step is a node name or a member name (see
    // MemberHook), "a/b" looks for b inside the match of a, and "NAME#k" takes the k-th visible
    // match in drawing order (1 the first drawn) instead of the front-most. Null, with why set,
    // when a step matches nothing.
    static Node* findPath(const std::string& path, std::string* why = nullptr);

    // --- what the game adds (its own code registers these; nothing on the phone calls them) --
    // The nodes an owner node binds by name, with those names; none for a plain node.
    using MemberHook = std::function<std::vector<std::pair<std::string, Node*>>(Node* owner)>;
    // Words added to a node's line of the tree dump (the timeline a screen is running, say).
    using DescribeHook = std::function<std::string(Node* node)>;
    // A host command: all its words, the verb first. out gets what to print, or why it could
    // not be carried out when the answer is false.
    using CommandHook = std::function<bool(const std::vector<std::string>& words, std::string& out)>;
    static void setMemberHook(MemberHook hook);
    static void setDescribeHook(DescribeHook hook);
    static void setCommandHook(const std::string& verb, CommandHook hook);
    // Runs the hook of words[0]; "set KEY VALUE" is the engine's own (one settings value,
    // flushed). False with out saying why for a verb nobody registered.
    static bool runCommand(const std::vector<std::string>& words, std::string& out);
    // The centre of a node's content in window pixels.
    static Vec2 centreInWindow(const Node* node);

    // One line a node, children indented by two spaces in drawing order:
    // `Sprite name="start" position=(320, 640) visible=true`, then the names its owners bind it
    // under (member="btn_ad"), a label's text (text="95/100"), a sprite's frame name
    // (frame="a.png") and what the describe hook adds. Empty without a running scene.
    static std::string describeRunningScene();

    // The settings store as one JSON object of texts, keys in byte order.
    static std::string settingsJson();

    // The engine's random engine and the C library's generator, then the seed hook.
    static void seedRandom(uint32_t seed);
    // The game's own random sources that follow the host's seed.
    using SeedHook = std::function<void(uint32_t seed)>;
    static void setSeedHook(SeedHook hook);

    // The moment the library's load entry began (the monotonic clock in nanoseconds, the one
    // Java's System.nanoTime reads on Linux), for the host's launch timings; 0 before it.
    static void markLibraryEntry();
    static int64_t libraryEntryNanos();

    // From now on every engine log line goes to standard output after the host's clock,
    // "[ 12.350 s #741] ", and with quiet only the lines of error priority ("E/", "F/") go.
    static void logToHost(bool quiet);
    // On loading the library: the host asks for its log before the first line is written,
    // through the Java system property "merivand.log" ("host" or "host-quiet"). Without it
    // (on the phone, in tests) the log stays as it is.
    static void applyHostLogProperty();
    // The game time (milliseconds) and frame number the host is at.
    static void setLogClock(int64_t millis, int64_t frame);
    static int64_t logClockMillis();
    // The stamp for that clock, as the host writes it in front of its own lines too.
    static std::string logStamp(int64_t millis, int64_t frame);

    static bool registerNatives();
};

} // namespace engine
