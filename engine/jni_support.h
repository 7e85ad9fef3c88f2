// Static Java calls over the JDK's JNI. The host (or JNI_OnLoad) hands over the JavaVM; without one,
// nothing is found and every call is dropped. A pending exception is cleared after each look-up and call.
#pragma once

#include <jni.h>

#include <functional>
#include <optional>
#include <string>

namespace eng {

struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID method = nullptr;
};

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// Looks a static method up by class path ("a/b/C"), name and signature.
std::optional<StaticMethod> findStaticMethod(const std::string& classPath, const std::string& name,
                                             const std::string& signature);
// Releases the class reference of a found method and clears any pending exception.
void releaseStaticMethod(StaticMethod& m);
// Clears a pending Java exception; true when there was one.
bool clearJavaException(JNIEnv* env);

// Hosts trace every static call the game makes or tries (with or without a VM).
void setStaticCallObserver(std::function<void(const std::string& method, const std::string& arg)> observer);
void noteStaticCall(const std::string& method, const std::string& arg);

}  // namespace eng
