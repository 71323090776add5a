/*
 * Lets a host process inspect and drive the running game: find nodes by path, dump the scene tree
 * and the settings, run text commands, seed random numbers and send log lines to standard output.
 * The Java native methods at the end convert arguments and results and call the HostProbe
 * functions. The game can install hooks that add member names, descriptions, commands and seeding.
 * registerNatives binds the Java methods, and the log stamps advance only when setLogClock is
 * called.
 */
#include "engine/HostProbe.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include <json11.hpp>

#include "engine/Director.h"
#include "engine/AndroidBridge.h"
#include "engine/JniHelper.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchInput.h"
#include "engine/UserDefault.h"
#include "numbertext/NumberText.h"

namespace engine {

namespace {

// Children in the order the renderer draws them: local z-order, then order of arrival.
std::vector<Node*> drawingOrder(const Node* node) {
    // Sorts a copy, so the node's own child list keeps its order.
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return children;
}

// Visits visible nodes as they are drawn: children below zero, the node, the rest.
template <class Visit> void visitDrawn(Node* node, bool self, const Visit& visit) {
    // An invisible node hides its whole subtree, so its children are not visited either.
    if (!node->isVisible()) return;
    std::vector<Node*> children = drawingOrder(node);
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const Node* c) { return c->getLocalZOrder() >= 0; });
    for (auto it = children.begin(); it != firstAbove; ++it)
        visitDrawn(*it, true, visit);
    if (self) visit(node);
    for (auto it = firstAbove; it != children.end(); ++it)
        visitDrawn(*it, true, visit);
}

HostProbe::MemberHook& memberHook() {
    static HostProbe::MemberHook hook;
    return hook;
}
HostProbe::DescribeHook& describeHook() {
    static HostProbe::DescribeHook hook;
    return hook;
}
HostProbe::SeedHook& seedHook() {
    static HostProbe::SeedHook hook;
    return hook;
}

std::map<std::string, HostProbe::CommandHook>& commandHooks() {
    static std::map<std::string, HostProbe::CommandHook> hooks;
    return hooks;
}

using MemberNames = std::map<const Node*, std::vector<std::string>>;

// Every node of the tree that an owner binds by name, with the names.
void collectMembers(Node* node, MemberNames& names) {
    // Names are filed under the node the member points to, not under its owner, and null members
    // are skipped. Visibility is not checked here; visitDrawn does that during the search.
    if (memberHook())
        for (const auto& [name, member] : memberHook()(node))
            if (member) names[member].push_back(name);
    for (Node* child : node->getChildren())
        collectMembers(child, names);
}

bool isNamed(const Node* node, const std::string& name, const MemberNames& members) {
    if (node->getName() == name) return true;
    auto it = members.find(node);
    return it != members.end() && std::find(it->second.begin(), it->second.end(), name) != it->second.end();
}

std::string formatNumber(float v) {
    return numbertext::general(static_cast<double>(v));
}

std::string jsonQuote(const std::string& text) {
    return json11::Json(text).dump();
}

// Lines come from worker threads too: the clock is read without the engine thread.
std::atomic<int64_t> gLogMillis{0};
std::atomic<int64_t> gLogFrame{0};

// A line counts when it starts with "E/" or "F/", so quiet mode keeps "E/Game: x" and drops
// "W/Game: x".
bool isErrorLine(const std::string& line) {
    return line.size() >= 2 && line[1] == '/' && (line[0] == 'E' || line[0] == 'F');
}

// Writes one line per node, indented two spaces per level, parent before children. Unlike
// visitDrawn it lists invisible nodes too, and puts children with a negative z-order after their
// parent. Names and texts are JSON-quoted, so a line break inside them cannot split the line.
void describe(Node* node, int depth, const MemberNames& members, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getDescription();
    out += " name=" + jsonQuote(node->getName());
    out +=
        " position=(" + formatNumber(node->getPositionX()) + ", " + formatNumber(node->getPositionY()) + ")";
    out += node->isVisible() ? " visible=true" : " visible=false";
    auto bound = members.find(node);
    if (bound != members.end())
        for (const std::string& name : bound->second)
            out += " member=" + jsonQuote(name);
    if (const auto* label = dynamic_cast<const Label*>(node)) out += " text=" + jsonQuote(label->getString());
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        const std::string frame = sprite->getSpriteFrameName();
        if (!frame.empty()) out += " frame=" + jsonQuote(frame);
    }
    // The hook's text is appended unquoted, so it must hold no line breaks if each node is to stay
    // on one line.
    if (describeHook()) {
        const std::string more = describeHook()(node);
        if (!more.empty()) out += " " + more;
    }
    out += "\n";
    for (Node* child : drawingOrder(node))
        describe(child, depth + 1, members, out);
}

// "NAME" or "NAME#k"; k is 0 for the front-most, false for a "#" not followed by a count.
bool parseStep(const std::string& step, std::string& name, size_t& k) {
    name = step;
    k = 0;
    // Searches from the right, so "A#1#2" means the name "A#1" with k = 2.
    const size_t hash = step.rfind('#');
    if (hash == std::string::npos) return !step.empty();
    const std::string count = step.substr(hash + 1);
    // At most six digits are accepted, which keeps the number well within size_t. "B#0" passes
    // here but fails the last test, because counting starts at 1.
    if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos)
        return false;
    name = step.substr(0, hash);
    numbertext::whole(count, k);
    return !name.empty() && k > 0;
}

} // namespace

Node* HostProbe::findFrontmostVisible(const std::string& name) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    Node* found = nullptr;
    // Later visits are drawn on top, so overwriting found leaves the front-most match. Only the
    // node's own name is compared here, not names bound by an owner.
    visitDrawn(scene, true, [&](Node* node) {
        if (node->getName() == name) found = node;
    });
    return found;
}

// "Menu/Item#2" first picks the front-most visible "Menu", then the second "Item" drawn anywhere
// beneath it, not only among its direct children. A failure returns null and, if why is given,
// says which step failed.
Node* HostProbe::findPath(const std::string& path, std::string* why) {
    auto fail = [why](const std::string& text) -> Node* {
        if (why) *why = text;
        return nullptr;
    };
    Node* within = Director::getInstance()->getRunningScene();
    if (!within)
        return fail("no visible node named \"" + path.substr(0, path.find('/')) + "\" in the running scene");
    MemberNames members;
    collectMembers(within, members);
    size_t begin = 0;
    // The <= lets an empty path or a trailing slash reach parseStep, which rejects the empty step.
    // After the last step begin is size + 1, which ends the loop.
    while (begin <= path.size()) {
        const size_t end = std::min(path.find('/', begin), path.size());
        const std::string step = path.substr(begin, end - begin);
        std::string name;
        size_t k = 0;
        if (!parseStep(step, name, k)) return fail("\"" + step + "\" is not a name or NAME#k");
        std::vector<Node*> matches;
        visitDrawn(within, true, [&](Node* node) {
            // The starting node is left out, so "A/A" needs a second A below the first.
            if (node != within && isNamed(node, name, members)) matches.push_back(node);
        });
        if (matches.empty() || k > matches.size()) {
            // begin - 1 drops the slash: in "Menu/Item" begin is 5 at the second step, and the
            // message says inside "Menu".
            const std::string where =
                begin == 0 ? "in the running scene" : "inside \"" + path.substr(0, begin - 1) + "\"";
            if (matches.empty()) return fail("no visible node named \"" + name + "\" " + where);
            return fail("only " + std::to_string(matches.size()) + " visible nodes named \"" + name + "\" " +
                        where);
        }
        // Matches are in drawing order, back to front. With three of them, "#1" is the one drawn
        // first and "#3" the front-most, the same as giving no number.
        within = k == 0 ? matches.back() : matches[k - 1];
        begin = end + 1;
    }
    return within;
}

void HostProbe::setMemberHook(MemberHook hook) {
    memberHook() = std::move(hook);
}

void HostProbe::setDescribeHook(DescribeHook hook) {
    describeHook() = std::move(hook);
}

// An empty hook removes the verb; a second hook for the same verb replaces the first.
void HostProbe::setCommandHook(const std::string& verb, CommandHook hook) {
    if (hook) {
        commandHooks()[verb] = std::move(hook);
    } else {
        commandHooks().erase(verb);
    }
}

bool HostProbe::runCommand(const std::vector<std::string>& words, std::string& out) {
    out.clear();
    if (words.empty()) {
        out = "no command";
        return false;
    }
    // Handled before the hooks are looked up, so a hook registered as "set" is never called.
    if (words[0] == "set") {
        if (words.size() != 3 || words[1].empty()) {
            out = "expected: set KEY VALUE";
            return false;
        }
        UserDefault* store = UserDefault::getInstance();
        store->setStringForKey(words[1].c_str(), words[2]);
        store->flush();
        out = words[1] + " = " + words[2];
        return true;
    }
    auto it = commandHooks().find(words[0]);
    if (it == commandHooks().end() || !it->second) {
        out = "the game has no command \"" + words[0] + "\"";
        return false;
    }
    // The hook gets all the words, the verb included as words[0], and its return value decides
    // success.
    return it->second(words, out);
}

// For a 100x40 node, the point (50, 20) in its own space goes to world space and then to window
// coordinates.
Vec2 HostProbe::centreInWindow(const Node* node) {
    const Size& size = node->getContentSize();
    return TouchInput::designToWindow(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
}

std::string HostProbe::describeRunningScene() {
    std::string out;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        MemberNames members;
        collectMembers(scene, members);
        describe(scene, 0, members, out);
    }
    return out;
}

std::string HostProbe::settingsJson() {
    UserDefault* store = UserDefault::getInstance();
    store->hasKey(""); // reads the file when nothing was read yet
    const auto& values = store->values();
    if (values.empty()) return "{}";
    std::string out = "{\n";
    size_t i = 0;
    for (const auto& [key, value] : values) {
        out += "  " + jsonQuote(key) + ": " + jsonQuote(value);
        // With two entries i becomes 1, giving a comma, and then 2, giving a plain line end, since
        // JSON allows no trailing comma.
        out += ++i < values.size() ? ",\n" : "\n";
    }
    out += "}";
    return out;
}

namespace {
std::atomic<int64_t> gLibraryEntryNanos{0};
}

void HostProbe::markLibraryEntry() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The cast comes before the multiplication so that it is done in 64 bits even where time_t has
    // 32. 12 s and 5 ns give 12000000005.
    gLibraryEntryNanos = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Gives 0 until markLibraryEntry has run. The monotonic clock is not a date, so the value is
// useful only against other readings of that clock.
int64_t HostProbe::libraryEntryNanos() {
    return gLibraryEntryNanos;
}

void HostProbe::seedRandom(uint32_t seed) {
    // The engine:: prefix is needed: the plain name would find this method and call itself.
    engine::seedRandom(seed);
    std::srand(seed);
    if (seedHook()) seedHook()(seed);
}

void HostProbe::setSeedHook(SeedHook hook) {
    seedHook() = std::move(hook);
}

void HostProbe::logToHost(bool quiet) {
    // quiet is captured by value because the sink runs after this call has returned.
    setLogSink([quiet](const std::string& line) {
        if (quiet && !isErrorLine(line)) return;
        // The line is built whole and written with one call, so lines from different threads do
        // not mix. The flush makes it visible at once even when stdout is a pipe.
        const std::string stamped = logStamp(gLogMillis.load(), gLogFrame.load()) + line + "\n";
        std::fwrite(stamped.data(), 1, stamped.size(), stdout);
        std::fflush(stdout);
    });
}

void HostProbe::applyHostLogProperty() {
    const std::string style =
        JniHelper::callStaticStringMethod("java/lang/System", "getProperty",
                                          "(Ljava/lang/String;)Ljava/lang/String;", std::string(kLogProperty))
            .value_or("");
    // "host" prints everything and "host-quiet" just the lines isErrorLine accepts; any other
    // value, or no property, leaves the sink alone.
    if (style == "host" || style == "host-quiet") logToHost(style == "host-quiet");
}

void HostProbe::setLogClock(int64_t millis, int64_t frame) {
    gLogMillis = millis;
    gLogFrame = frame;
}

int64_t HostProbe::logClockMillis() {
    return gLogMillis.load();
}

// logStamp(12345, 678) gives "[ 12.345 s #678] ": seconds padded to three places, milliseconds
// with leading zeros. The longest stamp for non-negative values has 46 characters, so it fits the
// buffer.
std::string HostProbe::logStamp(int64_t millis, int64_t frame) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%3" PRId64 ".%03" PRId64 " s #%" PRId64 "] ", millis / 1000,
                  millis % 1000, frame);
    return buf;
}

} // namespace engine

using namespace engine;

extern "C" {

JNIEXPORT jfloatArray JNICALL Java_org_merivand_host_EngineProbe_nativeFindNode(JNIEnv* env, jclass,
                                                                                jstring name) {
    return JniHelper::guardEntry("nativeFindNode", static_cast<jfloatArray>(nullptr), [&]() -> jfloatArray {
        Node* node = HostProbe::findPath(JniHelper::toString(env, name));
        if (!node) return nullptr;
        Vec2 centre = HostProbe::centreInWindow(node);
        jfloatArray result = env->NewFloatArray(2);
        // On failure NewFloatArray leaves an exception pending, so the method returns without
        // further JNI calls.
        if (!result) return nullptr;
        const jfloat xy[2] = {centre.x, centre.y};
        env->SetFloatArrayRegion(result, 0, 2, xy);
        return result;
    });
}

JNIEXPORT jstring JNICALL Java_org_merivand_host_EngineProbe_nativeWhyNotFound(JNIEnv* env, jclass,
                                                                               jstring path) {
    return JniHelper::guardEntry("nativeWhyNotFound", static_cast<jstring>(nullptr), [&]() -> jstring {
        std::string why;
        // Runs the search again; a path that resolves at this moment gives null, since there is
        // nothing to explain.
        if (HostProbe::findPath(JniHelper::toString(env, path), &why)) return nullptr;
        return JniHelper::toJString(env, why);
    });
}

// {"ok" or "failed", what to print or why}.
JNIEXPORT jobjectArray JNICALL Java_org_merivand_host_EngineProbe_nativeCommand(JNIEnv* env, jclass,
                                                                                jobjectArray words) {
    return JniHelper::guardEntry("nativeCommand", static_cast<jobjectArray>(nullptr), [&]() -> jobjectArray {
        std::string out;
        const bool ok = HostProbe::runCommand(JniHelper::toStrings(env, words), out);
        return JniHelper::toJStringArray(env, {ok ? "ok" : "failed", out});
    });
}

JNIEXPORT jstring JNICALL Java_org_merivand_host_EngineProbe_nativeDumpTree(JNIEnv* env, jclass) {
    return JniHelper::guardEntry("nativeDumpTree", static_cast<jstring>(nullptr), [&]() -> jstring {
        return JniHelper::toJString(env, HostProbe::describeRunningScene());
    });
}

JNIEXPORT jstring JNICALL Java_org_merivand_host_EngineProbe_nativeDumpSettings(JNIEnv* env, jclass) {
    return JniHelper::guardEntry("nativeDumpSettings", static_cast<jstring>(nullptr), [&]() -> jstring {
        return JniHelper::toJString(env, HostProbe::settingsJson());
    });
}

JNIEXPORT jstring JNICALL Java_org_merivand_host_EngineProbe_nativePackageName(JNIEnv* env, jclass) {
    return JniHelper::guardEntry("nativePackageName", static_cast<jstring>(nullptr),
                                 [&]() -> jstring { return JniHelper::toJString(env, getPackageName()); });
}

JNIEXPORT void JNICALL Java_org_merivand_host_EngineProbe_nativeSeedRandom(JNIEnv*, jclass, jint seed) {
    // The cast keeps the bit pattern: -1 from Java becomes 4294967295, so every 32-bit seed can be
    // reached.
    JniHelper::guardEntry("nativeSeedRandom", [&] { HostProbe::seedRandom(static_cast<uint32_t>(seed)); });
}

JNIEXPORT void JNICALL Java_org_merivand_host_EngineProbe_nativeSettleAsyncLoads(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeSettleAsyncLoads",
                          [&] { TextureCache::getInstance()->waitForAsyncLoads(); });
}

JNIEXPORT jlong JNICALL Java_org_merivand_host_EngineProbe_nativeLibraryEntryNanos(JNIEnv*, jclass) {
    // Just reads an atomic, so it is not wrapped in guardEntry as the other entries are.
    return static_cast<jlong>(HostProbe::libraryEntryNanos());
}

JNIEXPORT void JNICALL Java_org_merivand_host_EngineProbe_nativeSetLogClock(JNIEnv*, jclass, jlong millis,
                                                                            jlong frame) {
    JniHelper::guardEntry("nativeSetLogClock", [&] { HostProbe::setLogClock(millis, frame); });
}

} // extern "C"

// The signature strings must match both the Java declarations and the C++ parameters, because
// reinterpret_cast removes the type check. "(JJ)V" is two longs and no result;
// "(Ljava/lang/String;)[F" takes a string and returns a float array.
bool HostProbe::registerNatives() {
    return JniHelper::registerNatives(
        kProbeClass,
        {
            {"nativeFindNode", "(Ljava/lang/String;)[F",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeFindNode)},
            {"nativeWhyNotFound", "(Ljava/lang/String;)Ljava/lang/String;",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeWhyNotFound)},
            {"nativeCommand", "([Ljava/lang/String;)[Ljava/lang/String;",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeCommand)},
            {"nativeDumpTree", "()Ljava/lang/String;",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeDumpTree)},
            {"nativeDumpSettings", "()Ljava/lang/String;",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeDumpSettings)},
            {"nativePackageName", "()Ljava/lang/String;",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativePackageName)},
            {"nativeSeedRandom", "(I)V",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeSeedRandom)},
            {"nativeSettleAsyncLoads", "()V",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeSettleAsyncLoads)},
            {"nativeLibraryEntryNanos", "()J",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeLibraryEntryNanos)},
            {"nativeSetLogClock", "(JJ)V",
             reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeSetLogClock)},
        });
}
