/*
 * Forwards each request to a static Java method through three helpers, chosen by signature: no
 * argument, one string, or an int result. Each helper notes the call, looks the method up, calls
 * it, clears any Java exception and releases the lookup.
 */
#include "shell/ZORADS.h"

#include <string>

#include "engine/jni_support.h"

namespace {

// Calls a static void method without arguments; a missing class or method drops the call.
void callVoid(const char* classPath, const char* method) {
    // Noted before the lookup, so a call that finds no method is recorded too.
    eng::noteStaticCall(method, "");
    auto found = eng::findStaticMethod(classPath, method, "()V");
    if (!found) return;
    found->env->CallStaticVoidMethod(found->cls, found->method);
    // A pending Java exception must be cleared before most other JNI calls may be made, so this
    // comes before the release.
    eng::clearJavaException(found->env);
    eng::releaseStaticMethod(*found);
}

void callVoidWithText(const char* classPath, const char* method, const char* text) {
    eng::noteStaticCall(method, text);
    auto found = eng::findStaticMethod(classPath, method, "(Ljava/lang/String;)V");
    if (!found) return;
    JNIEnv* env = found->env;
    // NewStringUTF returns null with an exception pending when it fails; the call is then skipped,
    // but the method found is still released.
    jstring arg = env->NewStringUTF(text);
    eng::clearJavaException(env);
    if (arg) {
        env->CallStaticVoidMethod(found->cls, found->method, arg);
        eng::clearJavaException(env);
        // Frees the local reference now, since a native thread attached to the VM may not return
        // to Java to have it freed.
        env->DeleteLocalRef(arg);
    }
    eng::releaseStaticMethod(*found);
}

int callInt(const char* classPath, const char* method) {
    eng::noteStaticCall(method, "");
    auto found = eng::findStaticMethod(classPath, method, "()I");
    if (!found) return 0;
    jint value = found->env->CallStaticIntMethod(found->cls, found->method);
    // A method that threw gives no number.
    if (eng::clearJavaException(found->env)) value = 0;
    eng::releaseStaticMethod(*found);
    return int(value);
}

}  // namespace

void ZORADS::ShowBannerAd() {
    callVoid(kClassPath, "showBannerAd");
}
void ZORADS::HideBannerAd() {
    callVoid(kClassPath, "hideBannerAd");
}
void ZORADS::ShowRectBannerAd() {
    callVoid(kClassPath, "showRectBannerAd");
}
void ZORADS::HideRectBannerAd() {
    callVoid(kClassPath, "hideRectBannerAd");
}
void ZORADS::ShowInterstitialAd() {
    callVoid(kClassPath, "showInterstitialAd");
}
void ZORADS::ShowRewardedVideo() {
    callVoid(kClassPath, "showRewardedVideo");
}
int ZORADS::GetBannerHeight() {
    return callInt(kClassPath, "getBannerHeight");
}

void ZORADS::ShowMoreGames() {
    callVoid(kClassPath, "showMoreGames");
    callVoidWithText(kActivityClassPath, "FirebaseEvent", kMoreGamesEvent);
}

extern "C" {
// The VM finds these by their exported names, which encode the Java package, class and method, so
// a rename on either side breaks the link. The empty bodies still give the Java native methods
// something to call.
JNIEXPORT void JNICALL Java_com_quillbrook_adlibrary_ZORADS_rewardCompleted(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_quillbrook_adlibrary_ZORADS_rewardClosed(JNIEnv*, jclass) {}
}
