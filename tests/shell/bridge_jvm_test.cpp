// The bridge against a real Java VM. Each build of this file runs with one set of Java classes (one
// VM per process): the full platform services, services without the more-games page and the banner
// height, or no services class at all. The host activity class is always there.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "engine/jni_support.h"
#include "shell/AppShell.h"
#include "shell/GameState.h"
#include "shell/ZORADS.h"

namespace {

// Starts the VM on the first call and keeps the result, even a null one after a failure, so a
// failed start is not tried again. A JNIEnv belongs to the thread that created it, so the tests
// must call this from that one thread.
JNIEnv* javaEnv() {
    static JNIEnv* env = [] {
        // Static, so the characters optionString points to outlive this function.
        static std::string classPath = std::string("-Djava.class.path=") + BRIDGE_CLASS_DIR;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // An option the VM does not know makes the start fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&e), &args) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        // The engine's bridge calls need this VM, so it is handed over before any test uses
        // ZORADS.
        eng::setJavaVM(vm);
        return e;
    }();
    return env;
}

// Static String method without arguments; "<none>" when the class or method is missing.
std::string javaText(const char* cls, const char* method) {
    JNIEnv* env = javaEnv();
    jclass c = env->FindClass(cls);
    if (!c) {
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared.
        env->ExceptionClear();
        return "<none>";
    }
    jmethodID m = env->GetStaticMethodID(c, method, "()Ljava/lang/String;");
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(c, m));
    const char* chars = env->GetStringUTFChars(s, nullptr);
    // Copied before the release, after which chars is no longer valid.
    std::string text = chars;
    env->ReleaseStringUTFChars(s, chars);
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(c);
    return text;
}

// Static void method without arguments. A missing class makes this a no-op, so SetUp can clear the
// services even in the build that has none.
void javaCall(const char* cls, const char* method) {
    JNIEnv* env = javaEnv();
    jclass c = env->FindClass(cls);
    if (!c) {
        env->ExceptionClear();
        return;
    }
    env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, method, "()V"));
    env->DeleteLocalRef(c);
}

// The first letter of sig picks the setter: "I" writes v.i and "Z" writes v.z, while other
// signatures write nothing. The caller must fill the matching member of the jvalue. Only the full
// variant calls this, hence maybe_unused.
[[maybe_unused]] void javaSetStatic(const char* cls, const char* field, const char* sig, jvalue v) {
    JNIEnv* env = javaEnv();
    jclass c = env->FindClass(cls);
    jfieldID f = env->GetStaticFieldID(c, field, sig);
    if (sig[0] == 'I') env->SetStaticIntField(c, f, v.i);
    if (sig[0] == 'Z') env->SetStaticBooleanField(c, f, v.z);
    env->DeleteLocalRef(c);
}

// Spelled out here instead of taken from ZORADS, so that ActivityClassCarriesTheEvent compares two
// independent values.
constexpr const char* kServices = "com/quillbrook/adlibrary/ZORADS";
constexpr const char* kActivity = "com/quillbrook/fernwick/AppActivity";

// The Java classes keep their records in static state, which lives as long as the VM and so
// carries over from test to test. SetUp clears it along with the game's globals.
class BridgeJvm : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal check, because the calls below would use a null environment.
        ASSERT_NE(javaEnv(), nullptr) << "the Java VM did not start";
        javaCall(kServices, "clear");
        javaCall(kActivity, "clear");
        ResetGameState();
    }
    std::string services() { return javaText(kServices, "callsText"); }
    std::string events() { return javaText(kActivity, "eventsText"); }
    void expectNoPendingException() { EXPECT_FALSE(javaEnv()->ExceptionCheck()); }

    // A squeezed portrait layer on a screen of the given height, fitted once.
    float fittedScale(float screenHeight) {
        Device_Resosultion_Height = screenHeight;
        eng::Layer layer;
        layer.setScaleY(0.8f);
        AppShell::GetBannerHeight(&layer);
        // Holds for every height passed in, including those where the scale stays at 0.8.
        EXPECT_EQ(layer.position().y, 100);
        return layer.scaleY();
    }
};

}  // namespace

TEST_F(BridgeJvm, ActivityClassCarriesTheEvent) {
    EXPECT_STREQ(ZORADS::kActivityClassPath, kActivity);
    EXPECT_STREQ(ZORADS::kClassPath, kServices);
}

#if defined(BRIDGE_VARIANT_FULL)

TEST_F(BridgeJvm, EveryOperationCallsItsJavaMethod) {
    ZORADS::ShowBannerAd();
    ZORADS::HideBannerAd();
    ZORADS::ShowRectBannerAd();
    ZORADS::HideRectBannerAd();
    ZORADS::ShowInterstitialAd();
    ZORADS::ShowRewardedVideo();
    // Zero needs bannerHeight to be back at 0 after tests that set it to 100.
    EXPECT_EQ(ZORADS::GetBannerHeight(), 0);
    ZORADS::ShowMoreGames();
    EXPECT_EQ(services(),
              "showBannerAd,hideBannerAd,showRectBannerAd,hideRectBannerAd,showInterstitialAd,"
              "showRewardedVideo,getBannerHeight,showMoreGames");
    // ShowMoreGames makes two calls, one to the services class and this event to the activity
    // class, so each record gets one entry.
    EXPECT_EQ(events(), "zor_more_game");
    expectNoPendingException();
}

TEST_F(BridgeJvm, BannerHeightComesFromJava) {
    javaSetStatic(kServices, "bannerHeight", "I", jvalue{.i = 100});
    EXPECT_EQ(ZORADS::GetBannerHeight(), 100);
    // 100 of 2000 is 0.05, and the scale drops by just that much, from 0.8 to 0.75.
    EXPECT_FLOAT_EQ(fittedScale(2000), 0.75f);

    // Once lowered, the repeated fit leaves the layer alone.
    eng::Layer layer;
    layer.setScaleY(0.8f);
    AppShell::GetBannerHeight(&layer);
    // A marker: a fit that ran again would put y back to 100, as fittedScale expects of a first
    // fit.
    layer.setPositionY(50);
    AppShell::GetBannerHeight(&layer);
    AppShell::GetBannerHeight(&layer);
    EXPECT_FLOAT_EQ(layer.scaleY(), 0.75f);
    EXPECT_EQ(layer.position().y, 50);
}

TEST_F(BridgeJvm, UnbelievableBannerHeightsLeaveTheScale) {
    // A negative height, a quarter of the screen and nearly all of it. Taken off like the 100
    // above, 500 would leave 0.55 and 1900 would turn the scale negative, to -0.15.
    for (int height : {-1, 500, 1900}) {
        javaSetStatic(kServices, "bannerHeight", "I", jvalue{.i = height});
        EXPECT_FLOAT_EQ(fittedScale(2000), 0.8f) << "height " << height;
    }
    // The banner height is one accepted above, so only the missing screen height can keep the
    // scale at 0.8.
    javaSetStatic(kServices, "bannerHeight", "I", jvalue{.i = 100});
    EXPECT_FLOAT_EQ(fittedScale(0), 0.8f) << "no screen height";
}

TEST_F(BridgeJvm, AThrowingMethodLeavesNoPendingException) {
    javaSetStatic(kServices, "throwNext", "Z", jvalue{.z = JNI_TRUE});
    ZORADS::ShowMoreGames();  // showMoreGames throws; the event still goes out
    expectNoPendingException();
    javaSetStatic(kServices, "throwNext", "Z", jvalue{.z = JNI_TRUE});
    // With 100 in the field, a result of 0 can come only from the throw.
    javaSetStatic(kServices, "bannerHeight", "I", jvalue{.i = 100});
    EXPECT_EQ(ZORADS::GetBannerHeight(), 0) << "a method that threw gives no number";
    ZORADS::ShowBannerAd();
    // The methods that threw are listed too, and the banner call after them still gets through.
    EXPECT_EQ(services(), "showMoreGames,getBannerHeight,showBannerAd");
    EXPECT_EQ(events(), "zor_more_game");
    expectNoPendingException();
}

TEST_F(BridgeJvm, JavaLoadsTheGameLibraryAndCallsTheNativeCallbacks) {
    JNIEnv* env = javaEnv();
    jclass c = env->FindClass(kServices);
    ASSERT_NE(c, nullptr);
    jmethodID m = env->GetStaticMethodID(c, "loadAndReward", "(Ljava/lang/String;)V");
    jstring path = env->NewStringUTF(SALON_JNI_PATH);
    env->CallStaticVoidMethod(c, m, path);
    // A library that does not load or a callback that is not found comes back as a Java exception,
    // so this is checked before any other JNI call.
    if (env->ExceptionCheck()) {
        // Prints the stack trace and also clears the exception, so it does not leak into the next
        // test.
        env->ExceptionDescribe();
        FAIL() << "loading the library or calling a callback threw";
    }
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(c);
    EXPECT_EQ(services(), "rewarded");
}

#elif defined(BRIDGE_VARIANT_PARTIAL)

TEST_F(BridgeJvm, MissingMethodsDoNothingAndTheEventIsStillSent) {
    ZORADS::ShowMoreGames();
    EXPECT_EQ(ZORADS::GetBannerHeight(), 0) << "only a ()I method counts";
    ZORADS::ShowInterstitialAd();
    EXPECT_EQ(services(), "showInterstitialAd");
    EXPECT_EQ(events(), "zor_more_game");
    expectNoPendingException();
    // The height of 0 leaves the scale as it was.
    EXPECT_FLOAT_EQ(fittedScale(2000), 0.8f);
}

#elif defined(BRIDGE_VARIANT_NONE)

TEST_F(BridgeJvm, WithoutTheServicesClassEveryCallDoesNothing) {
    ZORADS::ShowBannerAd();
    ZORADS::HideBannerAd();
    ZORADS::ShowRectBannerAd();
    ZORADS::HideRectBannerAd();
    ZORADS::ShowInterstitialAd();
    ZORADS::ShowRewardedVideo();
    EXPECT_EQ(ZORADS::GetBannerHeight(), 0);
    ZORADS::ShowMoreGames();
    // The answer of javaText for a missing class. The event below still arrives, because it goes
    // to the activity class, which every build has.
    EXPECT_EQ(services(), "<none>");
    EXPECT_EQ(events(), "zor_more_game");
    expectNoPendingException();
    EXPECT_FLOAT_EQ(fittedScale(2000), 0.8f);
}

#endif

// Every attempt is traced, found or not.
TEST_F(BridgeJvm, EveryAttemptIsTraced) {
    std::vector<std::string> seen;
    // The argument is added only when there is one, so the event reads "FirebaseEvent
    // zor_more_game" and the other calls are bare names.
    eng::setStaticCallObserver(
        [&](const std::string& m, const std::string& a) { seen.push_back(a.empty() ? m : m + " " + a); });
    ZORADS::ShowMoreGames();
    ZORADS::GetBannerHeight();
    // The observer holds a reference to the local vector, so it must be removed before the test
    // returns.
    eng::setStaticCallObserver(nullptr);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"showMoreGames", "FirebaseEvent zor_more_game", "getBannerHeight"}));
}
