/*
 * These tests pin down the host side of the live-ops module: which missing service the
 * initialization data reports, how a store-backed progress collection behaves, and how a play
 * request raises its event. The fixture builds one chain of shared objects, in which the JSON
 * provider feeds the store and the store feeds the collection, so a test can write through the
 * collection and look at the raw text in the store. SetUp builds on the native fixture and
 * TearDown undoes that work before handing back to it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/host/live_ops_initialization_data.h"
#include "sdk/liveops/core/host/testing/live_ops_test_host.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {
namespace {

namespace Q = Quillfern;

// ProgressKind becomes the front part of the storage key, so a Note saved under id 12 lands at
// "Note12".
struct Note {
    std::string Text;
    int Count = 0;
    static constexpr std::string_view ProgressKind = "Note";
};
// The default nlohmann object sorts its keys, so the stored text has Count before Text whatever
// the order written here. The raw-text check in the progress test depends on that.
void to_json(nlohmann::json& j, const Note& v) {
    j = {{"Text", v.Text}, {"Count", v.Count}};
}
// at() throws when a key is absent, so a damaged record fails loudly instead of reading back as a
// default Note.
void from_json(const nlohmann::json& j, Note& v) {
    v.Text = j.at("Text").get<std::string>();
    v.Count = j.at("Count").get<int>();
}
// Same data as Note under a different kind. Redeclaring ProgressKind hides the inherited one;
// without it both types would share the "Note" keys and overwrite each other.
struct OtherNote : Note {
    static constexpr std::string_view ProgressKind = "OtherNote";
};
// The cast selects the Note overload. Passing v unchanged would pick this function again and
// recurse without end.
void to_json(nlohmann::json& j, const OtherNote& v) {
    to_json(j, static_cast<const Note&>(v));
}
void from_json(const nlohmann::json& j, OtherNote& v) {
    from_json(j, static_cast<Note&>(v));
}

// gtest builds a new fixture object for each test, so the Host created by its member initializer
// starts with no recorded calls and default facts every time.
class LiveOpsHostTest : public Q::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Q::Native::WrapperContext::Reset();
        // The preference file is set up inside the fixture's Folder before the store is created,
        // so the store's data goes to this test's file.
        Install();
        ::Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        Json = std::make_shared<Q::Json::StandardJsonProvider>();
        Store = std::make_shared<Q::DataManagement::PrefsDataProvider>(Json);
        Collection = std::make_shared<Testing::StoreProgressCollection>(Store);
        Ab = Q::Native::QuillAbController::Create();
        App = Q::Native::QuillAppController::Create();
        Utils = Q::Native::QuillUtils::Create();
        Requests = std::make_shared<Q::Backend::HttpRequestProvider>(std::weak_ptr<::Engine::NetFrameHost>{});
        Listener = std::make_shared<Q::Localization::LocalizationListener>(nullptr);
        World = std::make_unique<::Engine::World>();
        Root = ::Engine::GameObject::Create("Windows");
        Windows = Root->AddComponent<Q::UI::WindowsManager>();
    }
    // Handles are released in the reverse of their creation: the component first, then its game
    // object, then the world. The wrapper context is reset while the base fixture is still up.
    void TearDown() override {
        Windows.reset();
        Root.reset();
        World.reset();
        Q::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }

    // Swaps one service for null when its short name is in the dropped set. Callers spell out T
    // where the constructor takes an interface, because template deduction will not convert a
    // pointer to a derived class. A misspelled name drops nothing, so the case would then see ""
    // or another argument's name.
    template <typename T>
    static std::shared_ptr<T> Unless(const std::set<std::string>& dropped, const char* name, std::shared_ptr<T> p) {
        return dropped.contains(name) ? nullptr : p;
    }
    // The argument that the construction names with these services missing,
    // or "" when it passes.
    std::string Missing(const std::set<std::string>& d) {
        try {
            // Arguments follow the constructor's parameter order, which differs from its check
            // order. Host fills two places, sender and UI adapter, and each can be dropped
            // separately. The null callback is legal, so it never affects the result.
            LiveOpsInitializationData data(
                Unless<Q::Native::IQuillAbProvider>(d, "ab", Ab), Unless<ILiveOpsAppStateSender>(d, "sender", Host),
                Unless<Q::DataManagement::IDataProvider>(d, "store", Store),
                Unless<Q::Json::IJsonProvider>(d, "json", Json),
                Unless<Q::Core::ILocalizationListener>(d, "texts", Listener),
                Unless<ILiveOpsProgressCollection>(d, "collection", Collection),
                Unless<ILiveOpsUiAdapter>(d, "ui", Host), Unless(d, "windows", Windows),
                Unless<Q::Backend::IWebRequestProvider>(d, "web", Requests), Unless(d, "utils", Utils),
                Unless<Q::Native::IQuillAppController>(d, "app", App), nullptr, false);
            return "";
        } catch (const Q::Core::ArgumentNullException& e) {
            return e.ParamName();
        }
    }

    std::shared_ptr<Testing::LiveOpsTestHost> Host = std::make_shared<Testing::LiveOpsTestHost>();
    std::shared_ptr<Q::Json::StandardJsonProvider> Json;
    std::shared_ptr<Q::DataManagement::PrefsDataProvider> Store;
    // Writes through to Store, so both views show the same records.
    std::shared_ptr<Testing::StoreProgressCollection> Collection;
    std::shared_ptr<Q::Native::QuillAbController> Ab;
    std::shared_ptr<Q::Native::QuillAppController> App;
    std::shared_ptr<Q::Native::QuillUtils> Utils;
    std::shared_ptr<Q::Backend::HttpRequestProvider> Requests;
    std::shared_ptr<Q::Localization::LocalizationListener> Listener;
    std::unique_ptr<::Engine::World> World;
    std::shared_ptr<::Engine::GameObject> Root;
    std::shared_ptr<Q::UI::WindowsManager> Windows;
};

TEST_F(LiveOpsHostTest, TheFirstMissingServiceInCheckOrderIsNamed) {
    struct Case {
        std::set<std::string> Dropped;
        std::string Expected;
    };
    // Cases that drop several services prove the order. With "utils" and "json" gone the answer is
    // quillUtils, although the JSON provider comes earlier in the parameter list; with "app" and
    // "windows" gone it is appController, although the windows manager is the earlier parameter.
    const std::vector<Case> cases{
        {{}, ""},
        {{"json"}, "jsonProvider"},
        {{"windows"}, "windowsManager"},
        {{"windows", "app", "ab"}, "quillAbProvider"},
        {{"sender", "store"}, "appStateSender"},
        {{"store", "utils"}, "dataProvider"},
        {{"utils", "json"}, "quillUtils"},
        {{"texts", "collection"}, "localizationListener"},
        {{"collection", "ui"}, "progressCollection"},
        {{"ui", "web"}, "uiAdapter"},
        {{"web", "app", "windows"}, "webRequestProvider"},
        {{"app", "windows"}, "appController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(Missing(c.Dropped), c.Expected);
    }
}

TEST_F(LiveOpsHostTest, TheCallbackAndFlagAreKeptAndAppIdStartsAtZero) {
    int calls = 0;
    LiveOpsInitializationData data(
        Ab, Host, Store, Json, Listener, Collection, Host, Windows, Requests, Utils, App, [&calls] { ++calls; }, true);
    // The constructor must only store the callback: a count of 1 after this single call shows that
    // it was not run during construction.
    data.InitializedCallback();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(data.UpdateSavedConfig);
    EXPECT_EQ(data.AppId, 0);
    EXPECT_EQ(data.WindowsManager, Windows);
}

// The typed front over a host's store: kinds under one id stay apart, a
// stored record reads back as stored, and deletes answer whether one existed.
TEST_F(LiveOpsHostTest, ProgressCollectionKeepsKindsApartAndReadsBackWhatWasStored) {
    // Calls go through the interface because its typed methods are what the module uses; the
    // record methods that the collection overrides are protected.
    ILiveOpsProgressCollection& collection = *Collection;
    collection.SetProgress(12, Note{"twelve", 3});
    // The inner braces fill the Note base of the aggregate.
    collection.SetProgress(12, OtherNote{{"other", 9}});
    collection.SetProgress(std::string("7"), Note{"seven", 1});

    // Stored with the integer 12 and read with the string "12": both forms of an id must reach the
    // same record.
    const auto twelve = collection.GetProgress<Note>(std::string("12"));
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->Text, "twelve");
    EXPECT_EQ(twelve->Count, 3);
    EXPECT_EQ(collection.GetProgress<OtherNote>(12)->Text, "other");
    EXPECT_EQ(collection.GetProgress<Note>(13), nullptr);
    // Reads the store directly to fix the saved format, both the key (kind followed by id) and the
    // compact JSON text.
    EXPECT_EQ(Store->GetValue<std::string>("Note12", ""), R"({"Count":3,"Text":"twelve"})");

    collection.SetProgress(12, Note{"again", 4});
    EXPECT_EQ(collection.GetProgress<Note>(12)->Text, "again");
    // Ids 12 and 7 remain. Writing 12 a second time replaced its text without adding a second
    // index entry.
    EXPECT_EQ(collection.GetAll<Note>().size(), 2u);

    EXPECT_TRUE(collection.DeleteProgress<Note>(12));
    // The first delete took 12 out of the index, so the second finds nothing to remove and answers
    // false.
    EXPECT_FALSE(collection.DeleteProgress<Note>(12));
    EXPECT_NE(collection.GetProgress<OtherNote>(12), nullptr);
    // Id 7 is still stored, which makes this true; the repeat meets an empty index and returns
    // false. OtherNote has its own index and keeps its record.
    EXPECT_TRUE(collection.DeleteAll<Note>());
    EXPECT_FALSE(collection.DeleteAll<Note>());
    EXPECT_TRUE(collection.GetAll<Note>().empty());
    EXPECT_EQ(collection.GetAll<OtherNote>().size(), 1u);
}

TEST_F(LiveOpsHostTest, PlayRequestRaisesItsTransformEvent) {
    PlayRequestData request(5, "L3", 3, 2, 0.5f, {1, 2, 30, 40});
    int raised = 0;
    auto token = request.TransformUpdated().Subscribe([&raised] { ++raised; });
    request.InvokeTransformUpdated();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(request.LevelId, "L3");
    EXPECT_FLOAT_EQ(request.LevelProgress, 0.5f);
    // The rectangle was given as 1, 2, 30, 40, so the width is the third value.
    EXPECT_EQ(request.PlayButton.width, 30.0f);
}

}  // namespace
}  // namespace LiveOps
