/*
 * Checks the typed handles against a plugin class that the fixture registers in NativeRegistry
 * before each test and clears afterwards. Most checks go through its Echo method, which hands the
 * first argument back, so one call covers both ToJava on the way in and FromJava on the way out.
 * The rest cover raised errors, construction with arguments, and callbacks implemented by the
 * game.
 */
#include "engine/android/android_java_class.h"

#include <gtest/gtest.h>

#include "engine/android/native_class.h"
#include "engine/android/native_registry.h"

namespace Engine::Android {
namespace {

class AndroidJavaClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto cls = std::make_shared<NativeClass>("com.example.Plugin");
        // With no arguments the answer is JavaNull, which is also what a void method gives.
        cls->Method("Echo", [](const JavaArgs& args) { return args.empty() ? JavaValue{} : args[0]; });
        cls->Method("Fail",
                    [](const JavaArgs&) -> JavaValue { ThrowJava("java.lang.IllegalStateException", "broken"); });
        cls->Field("DEBUG", [] { return JavaValue(true); });
        cls->Constructor([](const JavaArgs& args) {
            auto object = std::make_shared<NativeObject>("com.example.Plugin");
            // The seed is read while the constructor runs and captured by value, because Seed is
            // called later, when these arguments are gone. Without an argument ArgAt raises
            // IllegalArgumentException, which the error test relies on.
            const auto seed = ArgAt<std::int32_t>(args, 0);
            object->Method("Seed", [seed](const JavaArgs&) { return JavaValue(seed); });
            return object;
        });
        NativeRegistry::Register(cls);
    }
    void TearDown() override { NativeRegistry::Clear(); }
};

TEST_F(AndroidJavaClassTest, TypedResultsConvertLikeTheBridge) {
    AndroidJavaClass plugin("com.example.Plugin");
    EXPECT_TRUE(plugin.CallStatic<bool>("Echo", true));
    EXPECT_EQ(plugin.CallStatic<std::int32_t>("Echo", 42), 42);
    EXPECT_EQ(plugin.CallStatic<std::int64_t>("Echo", 7), 7);  // int widens to long
    EXPECT_FLOAT_EQ(plugin.CallStatic<float>("Echo", 1.5f), 1.5f);
    EXPECT_EQ(plugin.CallStatic<std::string>("Echo", "text"), "text");
    // The null travels as JavaNull and reads back as an empty string; only the optional form on
    // the next line can tell a null from an empty text.
    EXPECT_EQ(plugin.CallStatic<std::string>("Echo", nullptr), "");
    EXPECT_EQ(plugin.CallStatic<std::optional<std::string>>("Echo", nullptr), std::nullopt);
    EXPECT_TRUE(plugin.GetStatic<bool>("DEBUG"));
}

TEST_F(AndroidJavaClassTest, AndroidSideErrorsReachTheCaller) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
    };
    AndroidJavaClass plugin("com/example/Plugin");  // slashed names resolve too
    // Each case differs from a working call in one detail: "echo" fails because method names are
    // case-sensitive, and Echo with 3 succeeds as a call but its int result is refused as a
    // boolean.
    const Case cases[] = {
        {"missing class", [] { AndroidJavaClass("com.example.Missing"); }, "java.lang.ClassNotFoundException"},
        {"missing method", [&] { plugin.CallStatic("echo"); }, "java.lang.NoSuchMethodError"},
        {"method throws", [&] { plugin.CallStatic("Fail"); }, "java.lang.IllegalStateException"},
        {"wrong result type", [&] { (void)plugin.CallStatic<bool>("Echo", 3); }, "java.lang.ClassCastException"},
        {"missing field", [&] { (void)plugin.GetStatic<bool>("RELEASE"); }, "java.lang.NoSuchFieldError"},
        {"missing argument", [] { AndroidJavaObject::New("com.example.Plugin"); },
         "java.lang.IllegalArgumentException"},
        {"no activity", [] { CurrentActivity(); }, "java.lang.NullPointerException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached only when the call returns normally; without it a case that raises nothing
            // would pass.
            ADD_FAILURE() << "no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.JavaClass(), c.javaClass);
        }
    }
}

TEST_F(AndroidJavaClassTest, ObjectsAreMadeThroughTheConstructor) {
    auto object = AndroidJavaObject::New("com.example.Plugin", MakeArgs(9));
    EXPECT_EQ(object.Call<std::int32_t>("Seed"), 9);
}

TEST_F(AndroidJavaClassTest, ProxiesAnswerOnlyTheirMethods) {
    struct Handler : AndroidJavaProxy {
        Handler() : AndroidJavaProxy("com.example.IHandler") {}
        JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
            if (method == "OnValue") return ArgAt<std::int32_t>(args, 0) * 2;
            // Names the handler does not know go to the base class, which raises
            // NoSuchMethodError.
            return AndroidJavaProxy::Invoke(method, args);
        }
    };
    auto proxy = std::make_shared<Handler>();
    AndroidJavaClass plugin("com.example.Plugin");
    auto echoed = plugin.CallStatic<JavaProxyPtr>("Echo", proxy);
    // The handles share one object, so the callback comes back as the same instance and not as a
    // copy.
    ASSERT_EQ(echoed, proxy);
    // OnValue doubles its argument: 21 goes in as an int and 42 comes out.
    EXPECT_EQ(FromJava<std::int32_t>(echoed->Invoke("OnValue", MakeArgs(21))), 42);
    EXPECT_THROW(echoed->Invoke("onvalue", {}), JavaException);
}

}  // namespace
}  // namespace Engine::Android
