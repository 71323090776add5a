/*
 * Connects native code with the Java VM: it hands threads a JNIEnv, finds classes and static
 * methods, and converts texts. initialize has to come first, on the thread that loads the library,
 * because it stores the VM and the class loader that findClass uses later from other threads.
 * getEnv attaches a thread the VM does not know, and a thread_local object detaches it at its end.
 * Lookups clear and log Java exceptions, while the call overloads leave theirs pending for the
 * caller.
 */
#include "engine/JniHelper.h"

#include <atomic>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {

// The Java class whose loader the engine uses for every lookup: the engine's own bridge, which
// the Java side loads together with the library.
constexpr const char* kAnchorClass = "org/merivand/engine/EngineBridge";

// Null until initialize runs; atomic because getEnv reads it from any thread without a lock.
std::atomic<JavaVM*> gVM{nullptr};
// Guards gClassLoader and gLoadClass as a pair, so that findClass sees both or neither.
std::mutex gLoaderMutex;
jobject gClassLoader = nullptr; // global reference
jmethodID gLoadClass = nullptr;

// Threads attached here are detached when they end. The JVM's own threads never get one.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        // Android's runtime aborts the process when an attached native thread exits without
        // detaching.
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

// One line, whatever the exception's message holds.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

void logNoVMOnce() {
    static std::atomic<bool> logged{false};
    // exchange returns the previous value, so only one thread ever sees false and logs.
    if (!logged.exchange(true)) log("JniHelper: no Java VM; Java calls fail");
}

// Describes a throwable without calling anything that could throw again unchecked.
std::string describe(JNIEnv* env, jthrowable error) {
    std::string text = "unknown Java exception";
    // Call this with no exception pending, since JNI forbids most calls in that state;
    // catchException clears it beforehand.
    JniLocalRef<jclass> throwable(env, env->FindClass("java/lang/Throwable"));
    if (!throwable) {
        env->ExceptionClear();
        return text;
    }
    jmethodID toStringID = env->GetMethodID(throwable.get(), "toString", "()Ljava/lang/String;");
    if (!toStringID) {
        env->ExceptionClear();
        return text;
    }
    JniLocalRef<jstring> str(env, static_cast<jstring>(env->CallObjectMethod(error, toStringID)));
    // toString is Java code of the exception's own class and may throw as well; the fixed text is
    // used then.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return text;
    }
    if (str) text = JniHelper::toString(env, str.get());
    return text;
}

} // namespace

// The references are valid only while this object lives. Deleting them here matters on threads
// attached from native code, where no return to Java frees them.
JniLocalRefs::~JniLocalRefs() {
    for (jobject ref : _refs)
        _env->DeleteLocalRef(ref);
}

jstring JniLocalRefs::string(const std::string& text) {
    return keep(JniHelper::toJString(_env, text));
}

void JniHelper::initialize(JavaVM* vm) {
    // Stored first, because getEnv on the next line reads it.
    gVM.store(vm);
    JNIEnv* env = getEnv();
    if (!env) return;
    std::lock_guard<std::mutex> lock(gLoaderMutex);
    // A repeated call keeps the loader already cached, so no second global reference is made.
    if (gClassLoader) return;
    // Only the thread on which the library is loaded finds the Java side's classes with
    // FindClass; other threads go through the loader kept here.
    JniLocalRef<jclass> anchor(env, env->FindClass(kAnchorClass));
    if (!anchor) {
        env->ExceptionClear();
        log("JniHelper: %s not found; classes are looked up without a cached loader", kAnchorClass);
        return;
    }
    JniLocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
    JniLocalRef<jclass> loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    jmethodID getLoader =
        classClass ? env->GetMethodID(classClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;")
                   : nullptr;
    jmethodID loadClass = loaderClass ? env->GetMethodID(loaderClass.get(), "loadClass",
                                                         "(Ljava/lang/String;)Ljava/lang/Class;")
                                      : nullptr;
    // A failed lookup leaves a Java error pending, which has to be cleared before returning. The
    // cache then stays empty and findClass falls back to FindClass.
    if (!getLoader || !loadClass) {
        env->ExceptionClear();
        return;
    }
    JniLocalRef<jobject> loader(env, env->CallObjectMethod(anchor.get(), getLoader));
    if (catchException(env, "JniHelper: class loader") || !loader) return;
    // The local reference is good only on this thread and for a limited time, while other threads
    // need the loader later. The method ID belongs to java.lang.ClassLoader itself and works for
    // whichever subclass the loader is.
    gClassLoader = env->NewGlobalRef(loader.get());
    gLoadClass = loadClass;
}

// Only logs; returning the default is up to the caller.
void JniHelper::reportEntryFailure(const char* entry, const char* what) noexcept {
    engine::log("engine: %s stopped by %s; it answers its default", entry, what);
}

JavaVM* JniHelper::getJavaVM() {
    return gVM.load();
}

// The pointer is valid only on the calling thread, so do not store it for another one. Null means
// no VM yet, an unsupported JNI version or a failed attach.
JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = gVM.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("JniHelper: no JNI environment (status %d)", static_cast<int>(status));
        return nullptr;
    }
    JavaVMAttachArgs args;
    args.version = JNI_VERSION_1_6;
    args.name = const_cast<char*>("engine worker");
    args.group = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        log("JniHelper: could not attach a thread to the Java VM");
        return nullptr;
    }
    // Arms the detach at thread end. It has to follow a successful attach, or the destructor would
    // detach a thread that never was attached. Later calls on this thread return early with
    // JNI_OK.
    tAttached.vm = vm;
    return env;
}

JniLocalRef<jclass> JniHelper::findClass(const char* className) {
    JNIEnv* env = getEnv();
    if (!env) {
        logNoVMOnce();
        return {};
    }
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        // The lock covers just the copying, as loadClass runs Java code of unknown length. The
        // loader stays usable afterwards because its global reference is never deleted here.
        std::lock_guard<std::mutex> lock(gLoaderMutex);
        loader = gClassLoader;
        loadClass = gLoadClass;
    }
    jclass found = nullptr;
    if (loader) {
        // The loader wants the binary name: "common.platform".
        std::string binaryName = className;
        for (char& c : binaryName)
            if (c == '/') c = '.';
        JniLocalRef<jstring> name(env, toJString(env, binaryName));
        // loadClass does not initialise the class; its static initialiser runs at a later use,
        // such as GetStaticMethodID.
        found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name.get()));
    } else {
        found = env->FindClass(className);
    }
    // Clearing comes before the log and the return, so a failed lookup leaves no exception behind
    // to upset the caller's next JNI call.
    if (env->ExceptionCheck() || !found) {
        env->ExceptionClear();
        if (found) env->DeleteLocalRef(found);
        log("JniHelper: class %s not found", className);
        return {};
    }
    return JniLocalRef<jclass>(env, found);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Reset first, so a failed lookup cannot leave the IDs of an earlier one in info.
    info = JniMethodInfo();
    if (!className || !methodName || !signature) return false;
    JniLocalRef<jclass> cls = findClass(className);
    if (!cls) return false;
    // Not null here: findClass has just succeeded with the same thread's environment.
    JNIEnv* env = getEnv();
    jmethodID method = env->GetStaticMethodID(cls.get(), methodName, signature);
    if (env->ExceptionCheck() || !method) {
        // NoSuchMethodError, or an error while the class initialised.
        env->ExceptionClear();
        reportError(className, methodName, signature);
        return false;
    }
    info.env = env;
    // release keeps cls from deleting the reference on return, so the class stays usable through
    // info.
    info.classID = cls.release();
    info.methodID = method;
    return true;
}

bool JniHelper::registerNatives(const char* className, const std::vector<JniNativeMethod>& methods) {
    JniLocalRef<jclass> cls = findClass(className);
    if (!cls) return false;
    JNIEnv* env = getEnv();
    std::vector<JNINativeMethod> table;
    table.reserve(methods.size());
    for (const auto& m : methods)
        table.push_back(
            JNINativeMethod{const_cast<char*>(m.name), const_cast<char*>(m.signature), m.function});
    env->RegisterNatives(cls.get(), table.data(), static_cast<jint>(table.size()));
    // A failure shows as a pending exception, for instance when the class declares no native
    // method with that name and signature.
    return !catchException(env, std::string("JniHelper: natives of ") + className);
}

void JniHelper::reportError(const char* className, const char* methodName, const char* signature) {
    log("JniHelper: no static method %s.%s%s", className ? className : "?", methodName ? methodName : "?",
        signature ? signature : "?");
}

bool JniHelper::catchException(JNIEnv* env, const std::string& context) {
    if (!env || !env->ExceptionCheck()) return false;
    JniLocalRef<jthrowable> error(env, env->ExceptionOccurred());
    // The order matters: the throwable is fetched while still pending, then cleared, because
    // describe makes JNI calls that are not allowed before that.
    env->ExceptionClear();
    log("JniHelper: %s threw %s", context.c_str(), oneLine(describe(env, error.get())).c_str());
    return true;
}

// Joins the parts into a text such as "a/B.run(I)V". Unlike reportError it needs all three to be
// non-null.
std::string JniHelper::callContext(const char* className, const char* methodName, const char* signature) {
    return std::string(className) + "." + methodName + signature;
}

// The unnamed first parameter only selects the overload by result type and is never read. nullopt
// means that Java threw, with the exception still pending; a null Java string comes back as "".
std::optional<std::string> JniHelper::call(std::string*, JNIEnv* env, jclass c, jmethodID m,
                                           const jvalue* a) {
    JniLocalRef<jstring> result(env, static_cast<jstring>(env->CallStaticObjectMethodA(c, m, a)));
    if (env->ExceptionCheck()) return std::nullopt;
    return toString(env, result.get());
}

// Here a null object is still a result: an optional holding an empty reference, as opposed to
// nullopt for an exception.
std::optional<JniLocalRef<jobject>> JniHelper::call(JniLocalRef<jobject>*, JNIEnv* env, jclass c, jmethodID m,
                                                    const jvalue* a) {
    JniLocalRef<jobject> result(env, env->CallStaticObjectMethodA(c, m, a));
    if (env->ExceptionCheck()) return std::nullopt;
    return std::optional<JniLocalRef<jobject>>(std::move(result));
}

// --- texts ---------------------------------------------------------------------------------

std::u16string JniHelper::utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one UTF-16 unit: a four-byte sequence
    // gives two, and a bad byte gives one.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        char32_t cp = 0;
        size_t len = 0;
        // The smallest value that needs this many bytes; anything lower is an overlong form. C0 80
        // decodes to 0, below 0x80, and is refused.
        char32_t min = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
            min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
            min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
            min = 0x10000;
        }
        // len is still 0 when the first byte is a stray continuation byte or 0xF8 and above. The
        // second test keeps a sequence cut off by the end from being read past it.
        bool ok = len > 0 && i + len <= n;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        for (size_t k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        // Only one byte is skipped, so a broken sequence does not swallow the text after it: E2 82
        // 41 gives two replacement characters and then "A".
        if (!ok) {
            out.push_back(u'\uFFFD');
            ++i; // resynchronise on the next byte
            continue;
        }
        if (cp >= 0x10000) {
            // Splits the value into two halves of ten bits: U+1F600 becomes 0xF600, then D83D and
            // DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = text[i];
        // i + 1 < n is tested before the next unit is read, so a high surrogate at the very end
        // counts as a lone one.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The reverse of the split above: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra ++i steps over the second half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD; // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Four bytes, with 3, 6, 6 and 6 bits: U+1F600 becomes F0 9F 98 80.
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    // A null Java string and an empty one both give "", so callers cannot tell them apart.
    if (!env || !text) return "";
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies the units into our own buffer, so there is no pinned string to release afterwards.
    // The length counts UTF-16 units, not bytes.
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "";
    }
    return utf16ToUtf8(units);
}

// Goes through UTF-16 because NewStringUTF expects JNI's modified UTF-8, which encodes zero and
// characters past U+FFFF differently. An empty text still gives a real Java string; null means no
// environment or a failed allocation. The result is a local reference for the caller to manage.
jstring JniHelper::toJString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::u16string units = utf8ToUtf16(text);
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (catchException(env, "JniHelper: NewString")) return nullptr;
    return result;
}

} // namespace engine
