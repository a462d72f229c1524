// The library's side of JNI: the virtual machine that loaded it, texts both ways, and static methods of the host's
// classes, looked up by class path, name and the signature that the arguments and the result make.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drel::java {

// The calling thread's environment; null before the library is loaded by a virtual machine, and on a thread that
// isn't attached to it.
JNIEnv* env();

// Empty for null.
std::string toText(JNIEnv* env, jstring string);

// A new local reference, or null when the virtual machine cannot make one; no exception is left pending.
jstring newString(JNIEnv* env, std::string_view text);

// Clears a pending exception, and tells whether there was one.
bool failed(JNIEnv* env);

// A local reference that is deleted when it goes, so that a long native call doesn't pile them up.
template <class Reference>
class Local {
public:
    Local(JNIEnv* env, Reference reference) : env_(env), reference_(reference) {}
    ~Local() {
        if (reference_) env_->DeleteLocalRef(reference_);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    Local(Local&& other) noexcept : env_(other.env_), reference_(std::exchange(other.reference_, nullptr)) {}

    Reference get() const { return reference_; }
    explicit operator bool() const { return reference_ != nullptr; }

private:
    JNIEnv* env_;
    Reference reference_;
};

// One argument: a text ("Ljava/lang/String;"), an int ("I"), a boolean ("Z") or a float ("F").
struct Value {
    enum class Kind { text, whole, flag, real };

    Value(std::string_view text) : kind(Kind::text), text(text) {}
    Value(const std::string& text) : kind(Kind::text), text(text) {}
    Value(const char* text) : kind(Kind::text), text(text ? text : "") {}
    Value(int whole) : kind(Kind::whole), whole(whole) {}
    Value(bool flag) : kind(Kind::flag), flag(flag) {}
    Value(float real) : kind(Kind::real), real(real) {}

    Kind kind;
    std::string_view text;
    jint whole = 0;
    bool flag = false;
    jfloat real = 0;
};

enum class Result { nothing, flag, whole, text };

struct Answer {
    bool flag = false;
    int whole = 0;
    std::string text;
};

// A missing class or method, or a method that throws, gives the empty answer; the host hears nothing of it.
Answer callStatic(const char* classPath, const char* method, Result result, const std::vector<Value>& arguments);

inline void call(const char* classPath, const char* method, std::initializer_list<Value> arguments = {}) {
    callStatic(classPath, method, Result::nothing, arguments);
}

inline bool callFlag(const char* classPath, const char* method, std::initializer_list<Value> arguments = {}) {
    return callStatic(classPath, method, Result::flag, arguments).flag;
}

inline int callWhole(const char* classPath, const char* method, std::initializer_list<Value> arguments = {}) {
    return callStatic(classPath, method, Result::whole, arguments).whole;
}

inline std::string callText(const char* classPath, const char* method, std::initializer_list<Value> arguments = {}) {
    return std::move(callStatic(classPath, method, Result::text, arguments).text);
}

// The JNI signature of such a call, as in "(Ljava/lang/String;I)Z".
std::string signatureOf(Result result, const std::vector<Value>& arguments);

}  // namespace drel::java
