#include "engine/HostProbe.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <json11.hpp>

#include "engine/Director.h"
#include "engine/AndroidBridge.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/TouchInput.h"
#include "engine/UserDefault.h"

namespace engine {

namespace {

// Children in the order the renderer draws them: local z-order, then order of arrival.
std::vector<Node*> drawingOrder(const Node* node) {
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return children;
}

// Visits visible nodes as they are drawn: children below zero, the node, the rest.
void findLastDrawn(Node* node, const std::string& name, Node*& found) {
    if (!node->isVisible()) return;
    std::vector<Node*> children = drawingOrder(node);
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const Node* c) { return c->getLocalZOrder() >= 0; });
    for (auto it = children.begin(); it != firstAbove; ++it)
        findLastDrawn(*it, name, found);
    if (node->getName() == name) found = node;
    for (auto it = firstAbove; it != children.end(); ++it)
        findLastDrawn(*it, name, found);
}

std::string formatNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string jsonQuote(const std::string& text) {
    return json11::Json(text).dump();
}

// Lines come from worker threads too: the clock is read without the engine thread.
std::atomic<int64_t> gLogMillis{0};
std::atomic<int64_t> gLogFrame{0};

bool isErrorLine(const std::string& line) {
    return line.size() >= 2 && line[1] == '/' && (line[0] == 'E' || line[0] == 'F');
}

void describe(const Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getDescription();
    out += " name=" + jsonQuote(node->getName());
    out +=
        " position=(" + formatNumber(node->getPositionX()) + ", " + formatNumber(node->getPositionY()) + ")";
    out += node->isVisible() ? " visible=true\n" : " visible=false\n";
    for (const Node* child : drawingOrder(node))
        describe(child, depth + 1, out);
}

} // namespace

Node* HostProbe::findFrontmostVisible(const std::string& name) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    Node* found = nullptr;
    findLastDrawn(scene, name, found);
    return found;
}

Vec2 HostProbe::centreInWindow(const Node* node) {
    const Size& size = node->getContentSize();
    return TouchInput::designToWindow(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
}

std::string HostProbe::describeRunningScene() {
    std::string out;
    if (Scene* scene = Director::getInstance()->getRunningScene()) describe(scene, 0, out);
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
        out += ++i < values.size() ? ",\n" : "\n";
    }
    out += "}";
    return out;
}

void HostProbe::seedRandom(uint32_t seed) {
    engine::seedRandom(seed);
    std::srand(seed);
}

void HostProbe::logToHost(bool quiet) {
    setLogSink([quiet](const std::string& line) {
        if (quiet && !isErrorLine(line)) return;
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
    if (style == "host" || style == "host-quiet") logToHost(style == "host-quiet");
}

void HostProbe::setLogClock(int64_t millis, int64_t frame) {
    gLogMillis = millis;
    gLogFrame = frame;
}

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
        Node* node = HostProbe::findFrontmostVisible(JniHelper::toString(env, name));
        if (!node) return nullptr;
        Vec2 centre = HostProbe::centreInWindow(node);
        jfloatArray result = env->NewFloatArray(2);
        if (!result) return nullptr;
        const jfloat xy[2] = {centre.x, centre.y};
        env->SetFloatArrayRegion(result, 0, 2, xy);
        return result;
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
    JniHelper::guardEntry("nativeSeedRandom", [&] { HostProbe::seedRandom(static_cast<uint32_t>(seed)); });
}

JNIEXPORT void JNICALL Java_org_merivand_host_EngineProbe_nativeSettleAsyncLoads(JNIEnv*, jclass) {
    JniHelper::guardEntry("nativeSettleAsyncLoads",
                          [&] { TextureCache::getInstance()->waitForAsyncLoads(); });
}

JNIEXPORT void JNICALL Java_org_merivand_host_EngineProbe_nativeSetLogClock(JNIEnv*, jclass, jlong millis,
                                                                            jlong frame) {
    JniHelper::guardEntry("nativeSetLogClock", [&] { HostProbe::setLogClock(millis, frame); });
}

} // extern "C"

bool HostProbe::registerNatives() {
    return JniHelper::registerNatives(
        kProbeClass, {
                         {"nativeFindNode", "(Ljava/lang/String;)[F",
                          reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeFindNode)},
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
                         {"nativeSetLogClock", "(JJ)V",
                          reinterpret_cast<void*>(Java_org_merivand_host_EngineProbe_nativeSetLogClock)},
                     });
}
