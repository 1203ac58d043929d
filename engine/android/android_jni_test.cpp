/*
 * Walks through building an exception the way a crash report would: find the class, construct it
 * with a text, give it an array of frames and pass it to a static method. Recording lambdas keep
 * what arrived on the Android side, so the test can compare identity and contents. Finally it
 * deletes the references and expects the live count to return to its starting value.
 */
#include "engine/android/android_jni.h"

#include <gtest/gtest.h>

#include "engine/android/native_class.h"
#include "engine/android/native_registry.h"

namespace Engine::Android {
namespace {

// A stand-in for java.lang.Exception that remembers its message and frames.
struct RecordedException : NativeObject {
    explicit RecordedException(std::string message) : NativeObject("java.lang.Exception"), Message(std::move(message)) {
        // The handler stores through this, so the frames land in the very object that the test
        // keeps in made.
        Method("setStackTrace", [this](const JavaArgs& args) {
            Frames = FromJava<JavaObjectPtr>(args.at(0));
            return JavaValue{};
        });
    }
    std::string Message;
    JavaObjectPtr Frames;
};

TEST(AndroidJNITest, BuildsObjectsAndArraysAndReleasesEveryReference) {
    std::shared_ptr<RecordedException> made;
    JavaObjectPtr logged;
    auto exceptionClass = std::make_shared<NativeClass>("java.lang.Exception");
    // This entry only makes the name known to GetMethodID; the call itself goes to the object,
    // whose own handler records the frames.
    exceptionClass->Method("setStackTrace", [](const JavaArgs&) { return JavaValue{}; });
    // The lambdas capture made and logged by reference, so they may run only while this test is
    // active.
    exceptionClass->Constructor([&](const JavaArgs& args) {
        made = std::make_shared<RecordedException>(ArgAt<std::string>(args, 0));
        return made;
    });
    auto reporter = std::make_shared<NativeClass>("com.example.Reporter");
    reporter->Method("Log", [&](const JavaArgs& args) {
        logged = FromJava<JavaObjectPtr>(args.at(0));
        return JavaValue{};
    });
    NativeRegistry::Register(exceptionClass);
    NativeRegistry::Register(reporter);
    const auto before = AndroidJNI::LocalRefCount();

    auto cls = AndroidJNI::FindClass("java/lang/Exception");
    ASSERT_TRUE(cls);
    auto ctor = AndroidJNI::GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
    auto text = AndroidJNI::NewStringUTF("boom");
    auto exception = AndroidJNI::NewObject(cls, ctor, {text});
    auto array = AndroidJNI::NewObjectArray(2, cls, JniRef{});
    AndroidJNI::SetObjectArrayElement(array, 1, text);
    // With length 2 the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(AndroidJNI::SetObjectArrayElement(array, 2, text), JavaException);
    auto setTrace = AndroidJNI::GetMethodID(cls, "setStackTrace", "([Ljava/lang/StackTraceElement;)V");
    AndroidJNI::CallVoidMethod(exception, setTrace, {array});
    auto reporterClass = AndroidJNI::FindClass("com/example/Reporter");
    auto log = AndroidJNI::GetStaticMethodID(reporterClass, "Log", "(Ljava/lang/Throwable;)V");
    AndroidJNI::CallStaticVoidMethod(reporterClass, log, {exception});
    // The method was registered as "Log"; the lookup is case-sensitive and gives a null id.
    EXPECT_FALSE(AndroidJNI::GetStaticMethodID(reporterClass, "log", "()V"));
    EXPECT_FALSE(AndroidJNI::FindClass("java/lang/Missing"));

    ASSERT_TRUE(made);
    EXPECT_EQ(made->Message, "boom");
    EXPECT_EQ(logged, made);
    auto* frames = dynamic_cast<JavaArray*>(made->Frames.get());
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->Length(), 2u);
    EXPECT_EQ(FromJava<std::string>(frames->Get(1)), "boom");

    // These are the five references made above. The failed FindClass added none, and method ids
    // are not counted as references.
    for (auto ref : {cls, text, exception, array, reporterClass}) AndroidJNI::DeleteLocalRef(ref);
    EXPECT_EQ(AndroidJNI::LocalRefCount(), before);
    NativeRegistry::Clear();
}

}  // namespace
}  // namespace Engine::Android
