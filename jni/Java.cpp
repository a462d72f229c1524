/*
 * Carries calls from the library to static Java methods and converts texts between the two sides.
 * JNI_OnLoad keeps the virtual machine, env() asks it for the calling thread's environment, and
 * callStatic uses that to find the class and the method, pack the arguments, make the call and
 * read the result. A Java exception met on the way is cleared through failed(), because most JNI
 * functions must not be called while one is pending.
 */
#include "jni/Java.h"

#include "engine/base/Log.h"
#include "jni/Utf16.h"

namespace drel::java {
namespace {

JavaVM* loadedBy = nullptr;

const char* typeOf(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::text: return "Ljava/lang/String;";
        case Value::Kind::whole: return "I";
        case Value::Kind::flag: return "Z";
        case Value::Kind::real: return "F";
    }
    return "";
}

const char* typeOf(Result result) {
    switch (result) {
        case Result::flag: return "Z";
        case Result::whole: return "I";
        case Result::text: return "Ljava/lang/String;";
        default: return "V";
    }
}

}  // namespace

JNIEnv* env() {
    void* environment = nullptr;
    // GetEnv doesn't attach a thread: it answers an unattached one with a code other than JNI_OK,
    // which becomes null here.
    if (!loadedBy || loadedBy->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(environment);
}

bool failed(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string toText(JNIEnv* env, jstring string) {
    if (!string) return {};
    // The length counts UTF-16 units, not characters: one above U+FFFF takes two. GetStringRegion
    // copies into this buffer, so nothing has to be released afterwards.
    std::u16string units(static_cast<std::size_t>(std::max(env->GetStringLength(string), 0)), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    if (failed(env)) return {};
    return utf16::toUtf8(units);
}

jstring newString(JNIEnv* env, std::string_view text) {
    // NewStringUTF would expect JNI's modified UTF-8, which writes characters above U+FFFF
    // differently, so the text goes over as UTF-16.
    const std::u16string units = utf16::fromUtf8(text);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    return failed(env) ? nullptr : string;
}

std::string signatureOf(Result result, const std::vector<Value>& arguments) {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += typeOf(argument.kind);
    return signature + ")" + typeOf(result);
}

Answer callStatic(const char* classPath, const char* method, Result result, const std::vector<Value>& arguments) {
    // The qualifier is needed: a plain env would name the variable being declared.
    JNIEnv* const env = java::env();
    if (!env) return {};
    const Local<jclass> type(env, env->FindClass(classPath));
    if (failed(env) || !type) return {};
    const jmethodID id = env->GetStaticMethodID(type.get(), method, signatureOf(result, arguments).c_str());
    if (failed(env) || !id) return {};

    // The jvalues hold bare handles, so these owners must outlive the call below. They delete
    // their references on each way out.
    std::vector<Local<jstring>> texts;
    texts.reserve(arguments.size());
    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        jvalue value{};
        switch (argument.kind) {
            case Value::Kind::text:
                texts.emplace_back(env, newString(env, argument.text));
                if (!texts.back()) return {};
                value.l = texts.back().get();
                break;
            case Value::Kind::whole: value.i = argument.whole; break;
            case Value::Kind::flag: value.z = argument.flag ? JNI_TRUE : JNI_FALSE; break;
            case Value::Kind::real: value.f = argument.real; break;
        }
        values.push_back(value);
    }

    Answer answer;
    switch (result) {
        case Result::nothing: env->CallStaticVoidMethodA(type.get(), id, values.data()); break;
        case Result::flag: answer.flag = env->CallStaticBooleanMethodA(type.get(), id, values.data()); break;
        case Result::whole: answer.whole = env->CallStaticIntMethodA(type.get(), id, values.data()); break;
        case Result::text: {
            const Local<jobject> text(env, env->CallStaticObjectMethodA(type.get(), id, values.data()));
            // Looks without clearing, so that the check after the switch still sees the exception
            // and logs it.
            if (!env->ExceptionCheck()) answer.text = toText(env, static_cast<jstring>(text.get()));
            break;
        }
    }
    // The result of a call that threw means nothing, so a fresh answer goes back instead of the
    // one filled above.
    if (failed(env)) {
        logInfo("The host's %s.%s threw an exception", classPath, method);
        return {};
    }
    return answer;
}

}  // namespace drel::java

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    drel::java::loadedBy = vm;
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) { drel::java::loadedBy = nullptr; }
