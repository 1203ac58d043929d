#pragma once
// A live-ops package cache in a real temporary folder, with its record in a
// real preference file, for tests of the readers over it.

#include <memory>

#include "engine/platform/preference_store.h"
#include "sdk/liveops/resources/cache/cache_manager.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::ResourceManagers::Testing {

class LiveOpsCacheFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Install();
        Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        Store = std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
        Cache = std::make_shared<CacheManager>((Folder / "cache").string(), Store);
    }
    void TearDown() override {
        Cache.reset();
        Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }

    std::shared_ptr<DataManagement::PrefsDataProvider> Store;
    std::shared_ptr<CacheManager> Cache;
};

}  // namespace Quillfern::ResourceManagers::Testing
