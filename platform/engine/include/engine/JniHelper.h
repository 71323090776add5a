#pragma once
// The engine's road to the Java side. The JavaVM is kept when the library is loaded; every
// thread gets its JNI environment through getEnv (threads that the JVM does not know are
// attached on first use and detached when they end). Classes are found through the class
// loader of the engine's own Java classes, cached at load, so that lookups also work from
// threads that were not started by Java.
//
// Every call checks for a pending Java exception afterwards: it is described in one log line,
// cleared, and the call reports failure (an empty optional, or false for void calls). A
// missing class or method is a failure of the same kind, never a crash. Texts cross as real
// UTF-8 both ways (characters outside the basic plane included), not as JNI's modified UTF-8.

#include <jni.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// One local reference, deleted when the holder goes (on the thread that made it).
template <typename T> class JniLocalRef {
public:
    JniLocalRef() = default;
    JniLocalRef(JNIEnv* env, T ref) : _env(env), _ref(ref) {}
    ~JniLocalRef() { reset(); }
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;
    JniLocalRef(JniLocalRef&& other) noexcept : _env(other._env), _ref(other.release()) {}
    JniLocalRef& operator=(JniLocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            _env = other._env;
            _ref = other.release();
        }
        return *this;
    }

    T get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }
    T release() {
        T ref = _ref;
        _ref = nullptr;
        return ref;
    }
    void reset() {
        if (_env && _ref) _env->DeleteLocalRef(_ref);
        _ref = nullptr;
    }

private:
    JNIEnv* _env = nullptr;
    T _ref = nullptr;
};

// Local references made for one call (argument strings, mostly), deleted together.
class JniLocalRefs {
public:
    explicit JniLocalRefs(JNIEnv* env) : _env(env) {}
    ~JniLocalRefs();
    JniLocalRefs(const JniLocalRefs&) = delete;
    JniLocalRefs& operator=(const JniLocalRefs&) = delete;

    jstring string(const std::string& text); // a new Java string, kept until the end
    template <typename T> T keep(T ref) {
        if (ref) _refs.push_back(ref);
        return ref;
    }

private:
    JNIEnv* _env;
    std::vector<jobject> _refs;
};

// One native method to bind: its Java name and signature, and the function.
struct JniNativeMethod {
    const char* name;
    const char* signature;
    void* function;
};

// The result of a static method lookup. The class reference is the caller's to delete
// (JniLocalRef does it).
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // Keeps the VM and caches the class loader of the engine's Java classes. Called from the
    // library's load entry (and by programs that start a JVM themselves).
    static void initialize(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment; attaches a thread the JVM does not know (and detaches
    // it at thread exit). Null when there is no VM.
    static JNIEnv* getEnv();

    // A class by its JNI name ("common/platform"), through the cached loader. Null (logged)
    // when missing.
    static JniLocalRef<jclass> findClass(const char* className);

    // Static method lookup; false (logged once) when the class or the method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // Binds native methods of a class to functions of this process (false, logged, when the
    // class or one of the methods is missing).
    static bool registerNatives(const char* className, const std::vector<JniNativeMethod>& methods);

    // Logs a failed lookup of the given method.
    static void reportError(const char* className, const char* methodName, const char* signature);

    // When a Java exception is pending: describes it in one log line (with the context given),
    // clears it and returns true.
    static bool catchException(JNIEnv* env, const std::string& context);

    // Runs the body of a native entry point the JVM calls. A C++ exception must never unwind
    // into the JVM: it is logged with the entry's name and the entry answers its default.
    template <class R, class Body> static R guardEntry(const char* entry, R fallback, Body&& body) noexcept {
        try {
            return body();
        } catch (const std::exception& e) {
            reportEntryFailure(entry, e.what());
        } catch (...) {
            reportEntryFailure(entry, "an unknown exception");
        }
        return fallback;
    }
    template <class Body> static void guardEntry(const char* entry, Body&& body) noexcept {
        guardEntry(entry, 0, [&body] {
            body();
            return 0;
        });
    }
    static void reportEntryFailure(const char* entry, const char* what) noexcept;

    // UTF-8 <-> Java strings. A null Java string gives empty text; invalid UTF-8 bytes and lone
    // surrogates become U+FFFD.
    static std::string toString(JNIEnv* env, jstring text);
    static jstring toJString(JNIEnv* env, const std::string& text); // a new local reference
    static std::u16string utf8ToUtf16(const std::string& text);
    static std::string utf16ToUtf8(const std::u16string& text);

    // Static calls. Arguments: bool, int32_t, int64_t, float, double, std::string / const
    // char* (passed as Java strings) and JNI references. An empty result means failure.
    template <typename... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args) {
        return invoke<Void>(className, methodName, signature, args...).has_value();
    }
    template <typename... Args>
    static std::optional<bool> callStaticBooleanMethod(const char* className, const char* methodName,
                                                       const char* signature, const Args&... args) {
        return invoke<bool>(className, methodName, signature, args...);
    }
    template <typename... Args>
    static std::optional<int32_t> callStaticIntMethod(const char* className, const char* methodName,
                                                      const char* signature, const Args&... args) {
        return invoke<int32_t>(className, methodName, signature, args...);
    }
    template <typename... Args>
    static std::optional<int64_t> callStaticLongMethod(const char* className, const char* methodName,
                                                       const char* signature, const Args&... args) {
        return invoke<int64_t>(className, methodName, signature, args...);
    }
    template <typename... Args>
    static std::optional<float> callStaticFloatMethod(const char* className, const char* methodName,
                                                      const char* signature, const Args&... args) {
        return invoke<float>(className, methodName, signature, args...);
    }
    template <typename... Args>
    static std::optional<double> callStaticDoubleMethod(const char* className, const char* methodName,
                                                        const char* signature, const Args&... args) {
        return invoke<double>(className, methodName, signature, args...);
    }
    // A null Java result gives empty text (a success).
    template <typename... Args>
    static std::optional<std::string> callStaticStringMethod(const char* className, const char* methodName,
                                                             const char* signature, const Args&... args) {
        return invoke<std::string>(className, methodName, signature, args...);
    }
    // A null Java result gives an empty reference (a success).
    template <typename... Args>
    static std::optional<JniLocalRef<jobject>>
    callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                           const Args&... args) {
        return invoke<JniLocalRef<jobject>>(className, methodName, signature, args...);
    }

private:
    struct Void {};

    static jvalue toValue(JniLocalRefs&, bool v) {
        jvalue j;
        j.z = v ? JNI_TRUE : JNI_FALSE;
        return j;
    }
    static jvalue toValue(JniLocalRefs&, int32_t v) {
        jvalue j;
        j.i = v;
        return j;
    }
    static jvalue toValue(JniLocalRefs&, int64_t v) {
        jvalue j;
        j.j = v;
        return j;
    }
    static jvalue toValue(JniLocalRefs&, float v) {
        jvalue j;
        j.f = v;
        return j;
    }
    static jvalue toValue(JniLocalRefs&, double v) {
        jvalue j;
        j.d = v;
        return j;
    }
    static jvalue toValue(JniLocalRefs& refs, const std::string& v) {
        jvalue j;
        j.l = refs.string(v);
        return j;
    }
    static jvalue toValue(JniLocalRefs& refs, const char* v) {
        jvalue j;
        j.l = v ? refs.string(v) : nullptr;
        return j;
    }
    static jvalue toValue(JniLocalRefs&, jobject v) {
        jvalue j;
        j.l = v;
        return j;
    }
    static jvalue toValue(JniLocalRefs&, std::nullptr_t) {
        jvalue j;
        j.l = nullptr;
        return j;
    }
    // Other integral types (long, short, char) and derived reference types go the way of the
    // closest type above.
    template <typename T> static jvalue toValue(JniLocalRefs& refs, const T& v) {
        if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, jobject>)
            return toValue(refs, static_cast<jobject>(v));
        else if constexpr (std::is_integral_v<T> && sizeof(T) == 8)
            return toValue(refs, static_cast<int64_t>(v));
        else if constexpr (std::is_integral_v<T>)
            return toValue(refs, static_cast<int32_t>(v));
        else if constexpr (std::is_convertible_v<T, std::string>)
            return toValue(refs, std::string(v));
        else
            static_assert(sizeof(T) == 0, "no Java type for this argument");
    }

    // The typed call itself; the caller checks for an exception (the text and object calls
    // convert nothing while one is pending).
    static std::optional<Void> call(Void*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a) {
        env->CallStaticVoidMethodA(c, m, a);
        return Void{};
    }
    static std::optional<bool> call(bool*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a) {
        return env->CallStaticBooleanMethodA(c, m, a) == JNI_TRUE;
    }
    static std::optional<int32_t> call(int32_t*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a) {
        return env->CallStaticIntMethodA(c, m, a);
    }
    static std::optional<int64_t> call(int64_t*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a) {
        return env->CallStaticLongMethodA(c, m, a);
    }
    static std::optional<float> call(float*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a) {
        return env->CallStaticFloatMethodA(c, m, a);
    }
    static std::optional<double> call(double*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a) {
        return env->CallStaticDoubleMethodA(c, m, a);
    }
    static std::optional<std::string> call(std::string*, JNIEnv* env, jclass c, jmethodID m, const jvalue* a);
    static std::optional<JniLocalRef<jobject>> call(JniLocalRef<jobject>*, JNIEnv* env, jclass c, jmethodID m,
                                                    const jvalue* a);

    static std::string callContext(const char* className, const char* methodName, const char* signature);

    template <typename R, typename... Args>
    static std::optional<R> invoke(const char* className, const char* methodName, const char* signature,
                                   const Args&... args) {
        JniMethodInfo info;
        if (!getStaticMethodInfo(info, className, methodName, signature)) return std::nullopt;
        JniLocalRef<jclass> classRef(info.env, info.classID);
        JniLocalRefs refs(info.env);
        jvalue values[sizeof...(Args) + 1] = {toValue(refs, args)...};
        std::optional<R> result =
            call(static_cast<R*>(nullptr), info.env, info.classID, info.methodID, values);
        if (catchException(info.env, callContext(className, methodName, signature))) return std::nullopt;
        return result;
    }
};

} // namespace engine
