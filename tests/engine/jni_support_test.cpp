// Static-method look-ups against a real JVM (one per process, so these tests have a program of their
// own): a found method can be called, a missing class or method finds nothing and leaves no pending
// exception, and without a VM nothing is found.
#include "engine/jni_support.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

// The JVM keeps its start-up allocations until the process ends; the leak checker of sanitizer builds
// is told to leave the JVM's own libraries alone (unused in other builds).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n";
}

namespace {

// The VM lives for the whole test program; the JVM cannot be created twice in one process.
JavaVM* testVM() {
    static JavaVM* vm = [] {
        std::string classPath = "-Djava.class.path=" JNI_TEST_CLASSPATH;
        JavaVMOption options[1];
        options[0].optionString = classPath.data();
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 1;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return (JavaVM*)nullptr;
        return created;
    }();
    return vm;
}

class JniSupport : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(testVM(), nullptr) << "the JVM did not start";
        eng::setJavaVM(testVM());
    }
    void TearDown() override { eng::setJavaVM(nullptr); }

    JNIEnv* env() {
        void* e = nullptr;
        testVM()->GetEnv(&e, JNI_VERSION_1_6);
        return static_cast<JNIEnv*>(e);
    }
};

TEST_F(JniSupport, FoundMethodCanBeCalledAndReleased) {
    auto m = eng::findStaticMethod("StaticCalls", "answer", "()I");
    ASSERT_TRUE(m.has_value());
    EXPECT_NE(m->env, nullptr);
    EXPECT_NE(m->cls, nullptr);
    EXPECT_EQ(m->env->CallStaticIntMethod(m->cls, m->method), 42);
    eng::releaseStaticMethod(*m);
    EXPECT_EQ(m->cls, nullptr);
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JniSupport, MissingClassOrMethodFindsNothingAndLeavesNoException) {
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> misses{
        {"com/example/NoSuchClass", {"answer", "()I"}},
        {"StaticCalls", {"noSuchMethod", "()V"}},
        {"StaticCalls", {"answer", "()V"}},                    // right name, wrong signature
        {"StaticCalls", {"record", "(Ljava/lang/String;)I"}},  // wrong return type
    };
    for (const auto& [cls, method] : misses) {
        EXPECT_FALSE(eng::findStaticMethod(cls, method.first, method.second).has_value())
            << cls << "." << method.first;
        EXPECT_FALSE(env()->ExceptionCheck()) << cls << "." << method.first;
    }
    // The VM is still usable: the next look-up and call work.
    auto m = eng::findStaticMethod("StaticCalls", "record", "(Ljava/lang/String;)V");
    ASSERT_TRUE(m.has_value());
    jstring arg = m->env->NewStringUTF("x");
    m->env->CallStaticVoidMethod(m->cls, m->method, arg);
    m->env->DeleteLocalRef(arg);
    eng::releaseStaticMethod(*m);
}

TEST_F(JniSupport, ThrowingMethodsExceptionIsClearedOnRelease) {
    auto m = eng::findStaticMethod("StaticCalls", "fail", "()V");
    ASSERT_TRUE(m.has_value());
    m->env->CallStaticVoidMethod(m->cls, m->method);
    EXPECT_TRUE(env()->ExceptionCheck());
    eng::releaseStaticMethod(*m);
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_FALSE(eng::clearJavaException(env()));
    EXPECT_FALSE(eng::clearJavaException(nullptr));
}

TEST_F(JniSupport, LookUpFromAnotherThreadAttachesIt) {
    bool found = false;
    std::thread worker([&] {
        auto m = eng::findStaticMethod("StaticCalls", "answer", "()I");
        found = m.has_value() && m->env->CallStaticIntMethod(m->cls, m->method) == 42;
        if (m) eng::releaseStaticMethod(*m);
        testVM()->DetachCurrentThread();
    });
    worker.join();
    EXPECT_TRUE(found);
}

TEST_F(JniSupport, WithoutAVmNothingIsFound) {
    eng::setJavaVM(nullptr);
    EXPECT_EQ(eng::javaVM(), nullptr);
    EXPECT_FALSE(eng::findStaticMethod("StaticCalls", "answer", "()I").has_value());
}

TEST_F(JniSupport, OnLoadKeepsTheVm) {
    eng::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(testVM(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(eng::javaVM(), testVM());
    EXPECT_TRUE(eng::findStaticMethod("StaticCalls", "answer", "()I").has_value());
}

TEST(StaticCallObserver, SeesEveryNotedCallWithOrWithoutAVm) {
    std::vector<std::pair<std::string, std::string>> seen;
    eng::setStaticCallObserver([&](const std::string& m, const std::string& a) { seen.emplace_back(m, a); });
    eng::noteStaticCall("ShowBanner", "");
    eng::noteStaticCall("LogEvent", "zor_more_game");
    eng::setStaticCallObserver(nullptr);
    eng::noteStaticCall("Dropped", "");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"ShowBanner", ""},
                                                                      {"LogEvent", "zor_more_game"}}));
}

}  // namespace
