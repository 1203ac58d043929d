/*
 * Tests the invoker's module table, version extraction, static calls and method probe on top of
 * the SDK fixture. Cases that need certain answers fill in Settings first and then call Install;
 * the probe case installs a second time to change what the class offers.
 */
#include "sdk/native/bridge/android_invoker.h"

#include <gtest/gtest.h>

#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

class AndroidInvokerTest : public Testing::NativeSdkFixture {};

TEST_F(AndroidInvokerTest, ModuleTableErrors) {
    Install();
    EXPECT_EQ(AndroidInvoker::GetNativeClassName(AndroidModule::Config), "com.quillfern.config.engine.ConfigPlugin");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);  // the empty slot of EngineUtils fails again on every call
        EXPECT_THROW(AndroidInvoker::GetNativeClass(AndroidModule::EngineUtils), std::out_of_range);
    }
    // A try block instead of EXPECT_THROW, because the message is checked too; ADD_FAILURE reports
    // the case where nothing is thrown.
    try {
        AndroidInvoker::GetNativeClass(static_cast<AndroidModule>(19));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Wrong android module type: 19");
    }
    // -1 passes the upper limit and is stopped by the separate check for negatives, while 42 fails
    // the range check inside GetNativeClassName.
    EXPECT_THROW(AndroidInvoker::GetNativeClass(static_cast<AndroidModule>(-1)), std::out_of_range);
    EXPECT_THROW(AndroidInvoker::GetNativeClassName(static_cast<AndroidModule>(42)), std::out_of_range);
}

TEST_F(AndroidInvokerTest, ModuleVersionIsTheFirstVersionPattern) {
    // The rows cover a suffix, an absent third number, a third number cut to three digits, and
    // answers without a version, which come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"4.20.1-rc2", "4.20.1"}, {"12.3", "12.3"}, {"v1.2.3456", "1.2.345"}, {"unknown", "unknown"}, {"", ""}};
    for (const auto& [answer, version] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(AndroidInvoker::ExtractVersion(answer), version);
    }
    // The leading word shows that the version is searched for anywhere in the answer.
    Settings.ModuleVersion = "engine 4.20.1-rc2";
    Install();
    EXPECT_EQ(AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin), "4.20.1");
}

TEST_F(AndroidInvokerTest, CallsReachTheStandInAndItsErrorsReachTheCaller) {
    Settings.Quid = "q-7";
    Install();
    EXPECT_EQ(AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetQuid", "[qapp]"), "q-7");
    // The void form drops the result, so the next read is what proves that the argument arrived.
    AndroidInvoker::CallStatic(AndroidModule::Id, "SetQuid", "[qapp]", "q-8");
    EXPECT_EQ(AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetQuid", "[qapp]"), "q-8");
    // Differs from GetQuid only in the case of its first letter, and Java method names are
    // case-sensitive.
    EXPECT_THROW(AndroidInvoker::CallStatic(AndroidModule::Id, "getQuid", "[qapp]"), Engine::Android::JavaException);
}

TEST_F(AndroidInvokerTest, MethodProbeIsExactAndSurvivesMissingClasses) {
    Settings.HasPrivacyPreferencesQuery = true;
    Install();
    EXPECT_TRUE(AndroidInvoker::IsMethodAvailable(AndroidModule::Consent, "IsPrivacyPreferencesAvailable", "[qapp]"));
    EXPECT_FALSE(AndroidInvoker::IsMethodAvailable(AndroidModule::Consent, "isPrivacyPreferencesAvailable", "[qapp]"));
    // The std::out_of_range for the absent class name is caught by the probe and becomes false.
    EXPECT_FALSE(AndroidInvoker::IsMethodAvailable(AndroidModule::EngineUtils, "Any", "_"));
    Settings.HasPrivacyPreferencesQuery = false;
    Install();
    EXPECT_FALSE(AndroidInvoker::IsMethodAvailable(AndroidModule::Consent, "IsPrivacyPreferencesAvailable", "[qapp]"));
    // The probe looks the class up afresh, so handles cached by earlier calls do not affect this
    // result.
    Sdk->Uninstall();  // no class at all
    EXPECT_FALSE(AndroidInvoker::IsMethodAvailable(AndroidModule::Consent, "ConsentInit", "[qapp]"));
}

}  // namespace
}  // namespace Quillfern::Native
