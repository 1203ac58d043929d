#pragma once
// Test fixture for the ads modules: the stand-in of the native SDK installed
// with instant ad answers (no windows), the native locators reset, and a pump
// that delivers the stand-in's messages and drains the main-thread queue.

#include <string>
#include <vector>

#include "nativesdk/native_sdk.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Ads::Testing {

class AdsFixture : public Native::Testing::NativeSdkFixture {
protected:
    static constexpr const char* AdsClass = "com.quillfern.ads.engine.AdsPlugin";
    static constexpr const char* CrossPromoClass = "com.quillfern.crosspromo.engine.CrossPromoPlugin";

    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Core::MainThreadDispatcher::Clear();
        Settings.Ads["window"] = false;
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        Core::MainThreadDispatcher::Clear();
        Native::WrapperContext::Reset();
    }

    // Delivers every message sent so far and runs what it posted.
    void Pump() {
        for (int i = 0; i < 4; ++i) {
            Sdk->WaitIdle();
            Core::MainThreadDispatcher::DrainQueue();
        }
    }

    // The calls made on one stand-in class: "Method arg0 arg1 ...".
    std::vector<std::string> Calls(const char* cls) const {
        std::vector<std::string> out;
        for (const auto& c : Sdk->Recorder().Calls()) {
            if (c.ClassName != cls) continue;
            std::string line = c.Method;
            for (const auto& a : c.Args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> AdsCalls() const { return Calls(AdsClass); }

    void ChangeAds(const std::function<void(nlohmann::json&)>& change) {
        Sdk->UpdateSettings([&](NativeSdk::NativeSettings& s) { change(s.Ads); });
    }
};

}  // namespace Quillfern::Ads::Testing
