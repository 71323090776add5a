#include "sdk/core/KorvathPlatform.h"

#include <jni.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/JniHelper.h"

namespace {

using engine::JniHelper;
using engine::JniLocalRef;
using engine::JniLocalRefs;
using engine::JniMethodInfo;

constexpr const char* kPlatform = "common/platform";
constexpr const char* kFirebase = "com/qor/google/QorFirebaseAnalytics";

// How a failed lookup is reported: the fixed-signature calls leave it to the JNI helper's own
// lookup line; the assembled ones add the helper's error report.
enum class Style { Fixed, Assembled };

// Result kinds of a call; Void stands for "V".
struct Void {};

// The signature piece of each argument and result type.
template <typename T> struct Piece;
template <> struct Piece<Void> { static constexpr const char* text = "V"; };
template <> struct Piece<bool> { static constexpr const char* text = "Z"; };
template <> struct Piece<jboolean> { static constexpr const char* text = "Z"; };
template <> struct Piece<int> { static constexpr const char* text = "I"; };
template <> struct Piece<float> { static constexpr const char* text = "F"; };
template <> struct Piece<std::string> { static constexpr const char* text = "Ljava/lang/String;"; };

// "(" + one piece per argument + ")" + the result's piece.
template <typename R, typename... Args> std::string assembledSignature() {
    std::string signature = "(";
    ((signature += Piece<Args>::text), ...);
    signature += ")";
    signature += Piece<R>::text;
    return signature;
}

jvalue toValue(JniLocalRefs& refs, const std::string& value) {
    jvalue v;
    v.l = refs.string(value);
    return v;
}
jvalue toValue(JniLocalRefs&, int value) {
    jvalue v;
    v.i = value;
    return v;
}
jvalue toValue(JniLocalRefs&, bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return v;
}
jvalue toValue(JniLocalRefs&, float value) {
    jvalue v;
    v.f = value;
    return v;
}

// The static call itself, by result kind. A text result is converted only when no exception is
// pending; its local reference goes with the holder.
template <typename R> R callStatic(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args);
template <> Void callStatic<Void>(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    env->CallStaticVoidMethodA(cls, method, args);
    return Void{};
}
template <> jboolean callStatic<jboolean>(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    return env->CallStaticBooleanMethodA(cls, method, args);
}
template <> jint callStatic<jint>(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    return env->CallStaticIntMethodA(cls, method, args);
}
template <> jlong callStatic<jlong>(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    return env->CallStaticLongMethodA(cls, method, args);
}
template <>
std::string callStatic<std::string>(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    JniLocalRef<jstring> result(env, static_cast<jstring>(env->CallStaticObjectMethodA(cls, method, args)));
    if (env->ExceptionCheck()) return std::string();
    return JniHelper::toString(env, result.get()); // a null Java string gives empty text
}

// One call: look the method up, make the argument strings, call, delete every local reference.
// Empty when the method cannot be found or when the call threw.
template <typename R, typename... Args>
std::optional<R> callJava(Style style, const char* className, const char* method,
                          const std::string& signature, const Args&... args) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, className, method, signature.c_str())) {
        if (style == Style::Assembled) JniHelper::reportError(className, method, signature.c_str());
        return std::nullopt;
    }
    JniLocalRef<jclass> classRef(info.env, info.classID);
    JniLocalRefs strings(info.env);
    jvalue values[sizeof...(Args) + 1] = {toValue(strings, args)...};
    R result = callStatic<R>(info.env, info.classID, info.methodID, values);
    if (JniHelper::catchException(info.env, std::string(className) + "." + method + signature))
        return std::nullopt;
    return result;
}

template <typename R, typename... Args>
std::optional<R> fixed(const char* method, const char* signature, const Args&... args) {
    return callJava<R>(Style::Fixed, kPlatform, method, signature, args...);
}

template <typename R, typename... Args>
std::optional<R> assembledOn(const char* className, const char* method, const Args&... args) {
    return callJava<R>(Style::Assembled, className, method, assembledSignature<R, Args...>(), args...);
}

template <typename R, typename... Args> std::optional<R> assembled(const char* method, const Args&... args) {
    return assembledOn<R>(kPlatform, method, args...);
}

std::string fixedText(const char* method) {
    return fixed<std::string>(method, "()Ljava/lang/String;").value_or(std::string());
}

std::string assembledText(const char* method) {
    return assembled<std::string>(method).value_or(std::string());
}

int assembledInt(const char* method) {
    return assembled<jint>(method).value_or(0);
}

// The Java side answers exactly true (1) for these.
bool isTrue(const std::optional<jboolean>& answer) {
    return answer.value_or(JNI_FALSE) == 1;
}

void relay(const char* method) {
    assembled<Void>(method);
}

} // namespace

KorvathPlatform::ResumeBySdkMark& KorvathPlatform::resumeBySdkMark() {
    static ResumeBySdkMark mark;
    return mark;
}

void KorvathPlatform::setResumeBySdkMark(ResumeBySdkMark mark) {
    resumeBySdkMark() = std::move(mark);
}

void KorvathPlatform::markResumeBySdk() {
    const ResumeBySdkMark& mark = resumeBySdkMark();
    if (mark) mark();
}

KorvathPlatform* KorvathPlatform::getInstance() {
    static KorvathPlatform* instance = new KorvathPlatform(); // lives as long as the process
    return instance;
}

// --- device and app facts ------------------------------------------------------------------------

std::string KorvathPlatform::getAndroidVersion() {
    return fixedText("getAndroidVersion");
}

std::string KorvathPlatform::getDeviceResolution() {
    return fixedText("getDeviceResolution");
}

std::string KorvathPlatform::getDeviceName() {
    return fixedText("getDeviceName");
}

std::string KorvathPlatform::getCountryCode() {
    return fixedText("getCountryCode");
}

std::string KorvathPlatform::getScreenOrientation() {
    return fixedText("getScreenOrientation");
}

std::string KorvathPlatform::getPackageName() {
    return fixedText("getPackageName");
}

std::string KorvathPlatform::getIOSBundleId() {
    return getPackageName();
}

int KorvathPlatform::getAppVersion() {
    return assembledInt("getAppVersion");
}

int KorvathPlatform::getAndroidAPIVersion() {
    return assembledInt("getAndroidAPIVersion");
}

int KorvathPlatform::getLocalTimeZoneHour() {
    return assembledInt("getLocalTimeZoneHour");
}

int KorvathPlatform::getTotalMemory() {
    return assembledInt("getTotalMemory");
}

std::string KorvathPlatform::getGoogleS2SAgent() {
    return assembledText("getGoogleS2SAgent");
}

std::string KorvathPlatform::getUserChannel() {
    return assembledText("getUserChannel");
}

std::string KorvathPlatform::getUserSubChannel() {
    return assembledText("getUserSubChannel");
}

std::string KorvathPlatform::getSubChannel() {
    return assembledText("getSubChannel");
}

std::string KorvathPlatform::getDeviceCountryCode() {
    return assembledText("getDeviceCountryCode");
}

std::string KorvathPlatform::getLocalSharedDeviceId() {
    return assembledText("getLocalSharedDeviceId");
}

bool KorvathPlatform::isNetworkAvailable() {
    return isTrue(assembled<jboolean>("isNetworkAvailable"));
}

bool KorvathPlatform::isInstalledApp(const std::string& packageName) {
    return fixed<jboolean>("isInstalledApp", "(Ljava/lang/String;)Z", packageName).value_or(JNI_FALSE) != 0;
}

std::string KorvathPlatform::getIOSOpenUUID() {
    return std::string();
}

int KorvathPlatform::getIOSDateForKey(const std::string&) {
    return 0;
}

// --- the SDK's key-value store ---------------------------------------------------------------------

void KorvathPlatform::setIntForKey(const std::string& key, int value) {
    fixed<Void>("setIntForKey", "(Ljava/lang/String;I)V", key, value);
}

int KorvathPlatform::getIntForKey(const std::string& key, int defaultValue) {
    return assembled<jint>("getIntForKey", key, defaultValue).value_or(0);
}

void KorvathPlatform::setStringForKey(const std::string& key, const std::string& value) {
    fixed<Void>("setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

std::string KorvathPlatform::getStringForKey(const std::string& key) {
    return fixed<std::string>("getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", key)
        .value_or(std::string());
}

void KorvathPlatform::setBoolForKey(const std::string& key, bool value) {
    assembled<Void>("setBoolForKey", key, value);
}

bool KorvathPlatform::getBoolForKey(const std::string& key) {
    return isTrue(assembled<jboolean>("getBoolForKey", key));
}

void KorvathPlatform::setLongForKey(const std::string& key, int value) {
    fixed<Void>("setLongForKey", "(Ljava/lang/String;I)V", key, value);
}

int KorvathPlatform::getLongForKey(const std::string& key, int defaultValue) {
    return fixed<jint>("getLongForKey", "(Ljava/lang/String;I)I", key, defaultValue).value_or(0);
}

int KorvathPlatform::getLongForKey(const std::string& key) {
    const jlong value = fixed<jlong>("getLongForKey", "(Ljava/lang/String;)J", key).value_or(0);
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu));
}

// --- store pages, dialogs and app state ----------------------------------------------------------

void KorvathPlatform::showMarketForKorvath(const std::string& target) {
    markResumeBySdk();
    fixed<Void>("showMarketForKorvath", "(Ljava/lang/String;)V", target);
}

void KorvathPlatform::showMarket(const std::string& target) {
    markResumeBySdk();
    fixed<Void>("showMarket", "(Ljava/lang/String;)V", target);
}

void KorvathPlatform::showSelfMarket() {
    markResumeBySdk();
    fixed<Void>("showSelfMarket", "()V");
}

void KorvathPlatform::sendMail(const std::string& first, const std::string& second,
                               const std::string& third) {
    fixed<Void>("sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", first, second,
                third);
}

void KorvathPlatform::setCanShowAdXall() {
    fixed<Void>("setCanShowAdXall", "()V");
}

void KorvathPlatform::setLoadingFinished() {
    fixed<Void>("setLoadingFinished", "()V");
}

void KorvathPlatform::setGameLaunchFinished() {
    relay("setGameLaunchFinished");
}

void KorvathPlatform::requestDeviceId() {
    relay("requestDeviceId");
}

void KorvathPlatform::showUpdateGameDialog(const std::string& packageName) {
    assembled<Void>("showUpdateGameDialog", packageName);
}

void KorvathPlatform::forceUpdateGame(const std::string& target) {
    assembled<Void>("forceUpdateGame", target);
}

void KorvathPlatform::setLogMode(bool on) {
    assembled<Void>("setLogMode", on);
}

void KorvathPlatform::setMultipleTouchEnabled(bool on) {
    assembled<Void>("setMultipleTouchEnabled", on);
}

void KorvathPlatform::setReturnUserGroup(int group) {
    assembled<Void>("setReturnUserGroup", group);
}

void KorvathPlatform::SetGoogleAnalyticsUserID(const std::string& userId) {
    assembled<Void>("SetGoogleAnalyticsUserID", userId);
}

std::string KorvathPlatform::iosURLEncode(const std::string& text) {
    return text;
}

// --- event relays --------------------------------------------------------------------------------

void KorvathPlatform::UserAdWorthEventAllIn1(int event, float value) {
    assembled<Void>("EventUserAdWorthEventAllIn1", event, value);
}

void KorvathPlatform::UserLogCustomerEvent(const std::string& name,
                                           const std::map<std::string, json11::Json>& params) {
    const std::string text = json11::Json(json11::Json::object(params.begin(), params.end())).dump();
    assembled<Void>("EventUserLogCustomerEvent", name, text);
}

void KorvathPlatform::SendGoogleAnalyticsEventLog(const std::string& name, const std::string& record) {
    assembled<Void>("SendGoogleAnalyticsEventLog", name, record);
}

void KorvathPlatform::UserAdWorthLogCustomerEvent(const std::string& first, const std::string& second) {
    assembled<Void>("EventUserAdWorthLogCustomerEvent", first, second);
}

void KorvathPlatform::sendFirebaseOnAdShowEvent(const std::string& network, const std::string& showType,
                                                const std::string& page, float value) {
    assembledOn<Void>(kFirebase, "sendOnAdShowEvent", network, showType, page, value);
}

void KorvathPlatform::UserAdWorthChanged(float value) {
    assembled<Void>("EventUserAdWorthChanged", value);
}

void KorvathPlatform::UserDay0Mins20() {
    relay("EventUserDay0Mins20");
}

void KorvathPlatform::UserDay0Mins40() {
    relay("EventUserDay0Mins40");
}

void KorvathPlatform::UserDay0Mins60() {
    relay("EventUserDay0Mins60");
}

void KorvathPlatform::UserDay1Mins120() {
    relay("EventUserDay1Mins120");
}

void KorvathPlatform::UserDay1Login() {
    relay("EventUserDay1Login");
}

void KorvathPlatform::UserEvery10Mins() {
    relay("EventUserEvery10Mins");
}

void KorvathPlatform::UserAdWorthGet0005() {
    relay("EventUserAdWorthGet0005");
}

void KorvathPlatform::UserAdWorthTest11111() {
    relay("sendEventUserAdWorthTest11111");
}

void KorvathPlatform::UserAdWorthTest22222() {
    relay("sendEventUserAdWorthTest22222");
}

void KorvathPlatform::UserAdWorthTest33333() {
    relay("sendEventUserAdWorthTest33333");
}

void KorvathPlatform::UserAdWorthTest44444() {
    relay("sendEventUserAdWorthTest44444");
}

void KorvathPlatform::UserAdWorthTest55555() {
    relay("sendEventUserAdWorthTest55555");
}

// --- iOS only ------------------------------------------------------------------------------------

void KorvathPlatform::logPurchaseEvent(double, const std::string&) {}
void KorvathPlatform::logInitiateCheckoutEvent(double, const std::string&) {}
void KorvathPlatform::logStartTrialEvent(const std::string&, const std::string&, double) {}
void KorvathPlatform::logSubscribeEvent(const std::string&, const std::string&, double) {}
void KorvathPlatform::logAchieveLevelEvent(const std::string&) {}
void KorvathPlatform::logRewardAdClickEvent() {}
void KorvathPlatform::logRewardAdImpressionEvent() {}
void KorvathPlatform::logCustomuzeEvent(const std::string&) {}
