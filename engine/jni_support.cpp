#include "engine/jni_support.h"

namespace eng {

namespace {

// The process's Java VM and the trace hook: handed over before any stage exists (at library load),
// so they live here rather than on the stage.
struct JavaLink {
    JavaVM* vm = nullptr;
    std::function<void(const std::string&, const std::string&)> observer;
};

JavaLink& link() {
    static JavaLink instance;
    return instance;
}

JNIEnv* currentEnv() {
    JavaVM* vm = link().vm;
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    link().vm = vm;
}

JavaVM* javaVM() {
    return link().vm;
}

bool clearJavaException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::optional<StaticMethod> findStaticMethod(const std::string& classPath, const std::string& name,
                                             const std::string& signature) {
    JNIEnv* env = currentEnv();
    if (env == nullptr) return std::nullopt;
    // A failed look-up leaves an exception pending; the next JNI call would abort the VM.
    jclass cls = env->FindClass(classPath.c_str());
    clearJavaException(env);
    if (cls == nullptr) return std::nullopt;
    jmethodID method = env->GetStaticMethodID(cls, name.c_str(), signature.c_str());
    clearJavaException(env);
    if (method == nullptr) {
        env->DeleteLocalRef(cls);
        return std::nullopt;
    }
    return StaticMethod{env, cls, method};
}

void releaseStaticMethod(StaticMethod& m) {
    if (m.env == nullptr) return;
    clearJavaException(m.env);
    if (m.cls != nullptr) m.env->DeleteLocalRef(m.cls);
    m.cls = nullptr;
    m.method = nullptr;
}

void setStaticCallObserver(std::function<void(const std::string& method, const std::string& arg)> observer) {
    link().observer = std::move(observer);
}

void noteStaticCall(const std::string& method, const std::string& arg) {
    if (link().observer) link().observer(method, arg);
}

}  // namespace eng

// The Java side loads the game's library; the VM it runs in is kept for the static calls.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
