/*
 * Feeds JSON text to EventSceneSettingsAsset and checks both of its steps: reading the name lists,
 * then making live settings from them. The first test needs no game objects and only compares
 * results and error texts. The other two go through a fixture whose maker stands in for the
 * package and keeps a reference to each object it makes. That reference lets the tests see that an
 * object was marked for destruction, both after the settings are released and after a failed
 * build.
 */
#include "sdk/events/core/ui/event_scene_settings_asset.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Core {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(EventSceneSettingsAssetTest, DamagedListsAreRefusedWithTheReason) {
    const struct {
        const char* json;
        const char* error;  // empty: read
    } cases[] = {
        {R"({})", ""},
        {R"({"Phone":["A","B"],"Tablet":[]})", ""},
        {"not json", "scene settings are not a JSON object"},
        {R"(["A"])", "scene settings are not a JSON object"},
        {R"({"Phone":"A"})", "Phone is not a list of template names"},
        {R"({"Tablet":[""]})", "Tablet is not a list of template names"},
        {R"({"Phone":["A",3]})", "Phone is not a list of template names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        const auto asset = EventSceneSettingsAsset::FromBundleBytes(Bytes(c.json), error);
        // The error column also decides the expected outcome: for {} it is empty, so an asset must
        // come back, while for "not json" it holds text, so the result must be null.
        EXPECT_EQ(asset == nullptr, *c.error != '\0');
        EXPECT_EQ(error, c.error);
    }
}

// The package's templates as the maker gives them: a loading screen, a plain object.
class EventSceneSettingsMakeTest : public ::testing::Test {
protected:
    EventSceneSettingsAsset::TemplateMaker Maker() {
        // The maker captures the fixture, so it may only be used while the test that asked for it
        // is running.
        return [this](const std::string& name) -> std::shared_ptr<Engine::GameObject> {
            ++made[name];
            if (name == "missing") return nullptr;
            auto object = Engine::GameObject::Create(name);
            // "plain" is the one name that yields an object without a window component, which is
            // how a test reaches the "has no window" error.
            if (name != "plain") object->AddComponent<UI::LoadingScreen>();
            // The extra reference keeps the object reachable after the settings let go of it, so
            // IsDestroyPending can still be asked.
            objects.push_back(object);
            return object;
        };
    }
    // Declared first and so destroyed last: the objects below are released while the UI world
    // still exists.
    Engine::UI::Testing::UiFixture world;
    std::map<std::string, int> made;
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(EventSceneSettingsMakeTest, EachDeviceListsItsTemplatesWindowsAndTheSettingsOwnThem) {
    std::string error;
    const auto asset =
        EventSceneSettingsAsset::FromBundleBytes(Bytes(R"({"Phone":["Loading"],"Tablet":["LoadingTab"]})"), error);
    ASSERT_NE(asset, nullptr);
    auto settings = asset->MakeSettings(Maker(), error);
    ASSERT_NE(settings, nullptr) << error;
    const std::type_index loading = typeid(UI::LoadingScreen);
    // Asserted before the name is read, since the next line dereferences the result.
    ASSERT_NE(settings->GetViewController(loading, false), nullptr);
    EXPECT_EQ(settings->GetViewController(loading, false)->GetGameObject().Name(), "Loading");
    EXPECT_EQ(settings->GetViewController(loading, true)->GetGameObject().Name(), "LoadingTab");
    // objects[0] is "Loading", the first template made, and its parent must be the shared shelf.
    EXPECT_EQ(objects[0]->GetTransform().Parent(), &UI::Templates::Shelf().GetTransform());
    EXPECT_EQ(settings->LiveTemplates(), 2U);

    settings.reset();
    // The test still holds both objects, so a pending destroy here comes from the settings going
    // away, not from a last reference being dropped.
    for (const auto& object : objects) EXPECT_TRUE(object->IsDestroyPending()) << object->Name();
}

TEST_F(EventSceneSettingsMakeTest, ATemplateWithoutAWindowFailsTheSettingsAndDropsWhatWasMade) {
    // In both cases "Loading" is made before the failing name is reached, so there is always an
    // earlier template to clean up.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"Phone":["Loading","plain"]})", "template plain has no window"},
        {R"({"Phone":["Loading"],"Tablet":["missing"]})", "template missing is not in the package"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this the second case would also check the objects left over from the first.
        objects.clear();
        std::string error;
        const auto asset = EventSceneSettingsAsset::FromBundleBytes(Bytes(c.json), error);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->MakeSettings(Maker(), error), nullptr);
        EXPECT_EQ(error, c.error);
        // For the first case this covers "plain" too: the template that caused the failure must be
        // destroyed along with "Loading". "missing" never became an object, so the second case
        // checks one.
        for (const auto& object : objects) EXPECT_TRUE(object->IsDestroyPending()) << object->Name();
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
