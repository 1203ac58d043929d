/*
 * Checks how themed components find their targets, when they apply and what they skip, using stub
 * targets that record what they were given. The fixture builds a catalogue of two themes, A at
 * index 0 and B at index 1, whose values differ so that each assertion shows which theme was
 * painted. Most tests set a component up on an inactive object and then activate it, because
 * activation triggers the first and only application for a theme.
 */
#include "sdk/services/themes/themed_component.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/frame_pump.h"
#include "engine/platform/preference_store.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::Themes {
namespace {

// Serves both as a themed graphic and as a property target, so one stub covers the single colour
// component and the property list.
class GraphicStub : public Engine::Component, public IThemedGraphic, public IColorProperties {
public:
    Color GetColor() const override { return Value; }
    void SetColor(const Color& color) override {
        Value = color;
        // Counts calls, which exposes a repeated application that would leave the colour
        // unchanged.
        ++Sets;
    }
    bool TrySetColorProperty(const std::string& name, const Color& color) override {
        // Knows a single property name, which lets a test exercise the refusal path.
        if (name != "outlineColor") return false;
        Outline = color;
        return true;
    }
    // The alpha of 0.5 differs from the theme colours' alpha of 1, so a kept alpha can be told
    // from a replaced one.
    Color Value{1, 1, 1, 0.5f};
    Color Outline;
    int Sets = 0;
};

class ImageStub : public Engine::Component, public IThemedImage {
public:
    void SetSprite(const SpritePtr& sprite) override { Value = sprite; }
    void SetPixelsPerUnitMultiplier(float multiplier) override { PPU = multiplier; }
    void SetNativeSize() override { ++NativeSizes; }
    SpritePtr Value;
    // Starts at a value the tests never expect, so a multiplier that was not set shows up.
    float PPU = -1;
    int NativeSizes = 0;
};

class ThemedComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing a preference file.
        _file = std::filesystem::temp_directory_path() / ("themed_" + std::to_string(::getpid()) + ".json");
        Engine::PreferenceStore::UseFile(_file.string());
        // Clears stored preferences before Init, since the tests rely on starting with theme A.
        Engine::PreferenceStore().DeleteAll();
        auto catalog = std::make_shared<ThemesCatalog>();
        for (const char* name : {"A", "B"}) {
            auto theme = std::make_shared<ThemeSettings>();
            theme->ThemeName = name;
            // 0.25 and 0.75 are exact in binary floating point, so whole colours can be compared
            // with EXPECT_EQ.
            const float v = name[0] == 'A' ? 0.25f : 0.75f;
            // The setting below has no colours, so "Label" is found only after the search falls
            // through to the common list.
            theme->CommonColors = {{"Label", Color{v, v, v, 1}}};
            // The sprite carries the theme's name to show its origin, its multiplier is 0, and
            // "on" is true in A and false in B.
            theme->Settings = {std::make_shared<ThemeStringKeysSetting>(
                "S", std::vector<ThemeDataColor>{},
                std::vector<ThemeDataSprite>{{"zero_ppu", std::make_shared<Sprite>(Sprite{"a", name}), 0}},
                std::vector<ThemeDataBool>{{"on", name[0] == 'A'}})};
            catalog->Themes.push_back(theme);
        }
        Manager.Init(
            std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()),
            catalog);
    }
    void TearDown() override { std::filesystem::remove(_file); }

    Engine::FramePump Pump;
    ThemeManager Manager;

private:
    std::filesystem::path _file;
};

TEST_F(ThemedComponentTest, AppliesOncePerThemeAndCatchesUpOnActivation) {
    auto object = Engine::GameObject::Create("label");
    auto graphic = object->AddComponent<GraphicStub>();
    // Inactive while the component is added, so that key and alpha option are set before the first
    // application.
    object->SetActive(false);
    auto themed = object->AddComponent<ThemedColorCommon>();
    themed->SetKey("Label");
    themed->SetUseAlpha(false);
    object->SetActive(true);
    EXPECT_EQ(graphic->Sets, 1);
    EXPECT_EQ(graphic->Value, (Color{0.25f, 0.25f, 0.25f, 0.5f}));  // alpha kept with use-alpha off
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(graphic->Sets, 1);  // same theme: nothing applied again

    object->SetActive(false);
    Manager.SetTheme(1);  // not told while inactive
    EXPECT_EQ(graphic->Sets, 1);
    object->SetActive(true);
    // The component last applied index 0 and now reads 1, so activation paints again.
    EXPECT_EQ(graphic->Sets, 2);
    EXPECT_FLOAT_EQ(graphic->Value.r, 0.75f);
    Manager.SetTheme(0);  // active: applies on the event
    EXPECT_EQ(graphic->Sets, 3);
}

TEST_F(ThemedComponentTest, FindsTheGraphicOnAnInactiveChild) {
    auto parent = Engine::GameObject::Create("button");
    parent->SetActive(false);
    auto child = Engine::GameObject::Create("text", &parent->GetTransform());
    child->SetActive(false);
    auto graphic = child->AddComponent<GraphicStub>();
    auto themed = parent->AddComponent<ThemedColorCommon>();
    themed->SetKey("Label");
    parent->SetActive(true);
    EXPECT_EQ(themed->Graphic(), graphic);
    // Alpha is 1 rather than the stub's 0.5 because use-alpha is on by default.
    EXPECT_EQ(graphic->Value, (Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(ThemedComponentTest, ListsSkipMissingTargetsAndKeysAndAddAppliesOnlyWhenActive) {
    auto object = Engine::GameObject::Create("row");
    auto image = object->AddComponent<ImageStub>();
    auto sprites = object->AddComponent<ThemedSpriteList>();
    // The object is active, so Add applies at once and the results can be checked without a theme
    // change.
    sprites->Add(std::make_shared<ThemedSpriteData>(ThemedSpriteData{image, true, true, "zero_ppu"}));
    EXPECT_EQ(image->PPU, 1);  // a multiplier of 0 counts as 1
    EXPECT_EQ(image->NativeSizes, 1);
    EXPECT_EQ(image->Value->Name, "A");
    // An element without an image is stored and skipped when applied, whereas a null element is
    // not stored at all; hence the size of 2.
    sprites->Add(std::make_shared<ThemedSpriteData>(ThemedSpriteData{nullptr, false, false, "zero_ppu"}));
    sprites->Add(nullptr);
    EXPECT_EQ(sprites->Elements().size(), 2u);

    auto badge = Engine::GameObject::Create("badge");
    auto states = object->AddComponent<ThemedStateList>();
    object->SetActive(false);
    states->Add(std::make_shared<ThemedStateData>(ThemedStateData{badge, "on"}));
    // Misses in both themes, so it must not disturb the flag that the "on" entry sets on the same
    // badge.
    states->Add(std::make_shared<ThemedStateData>(ThemedStateData{badge, "unknown"}));
    EXPECT_TRUE(badge->ActiveSelf());  // stored, not applied while inactive
    Manager.SetTheme(1);
    object->SetActive(true);
    EXPECT_FALSE(badge->ActiveSelf());  // theme B: "on" is false

    // Deactivated so that the target and properties are complete before the new list applies theme
    // B.
    object->SetActive(false);
    auto graphic = object->AddComponent<GraphicStub>();
    auto properties = object->AddComponent<ThemedColorPropertyList>();
    properties->SetTarget(graphic);
    // The first entry is refused by the stub and the third has no colour in either theme; only the
    // second writes, giving B's 0.75.
    properties->Properties() = {
        {"Label", "missingProperty", true}, {"Label", "outlineColor", false}, {"nothing", "outlineColor", false}};
    object->SetActive(true);
    EXPECT_FLOAT_EQ(graphic->Outline.r, 0.75f);
}

// A live themed object copied (as a screen copies a shown row): the copy
// paints its own graphic and image, at once and after each theme change.
TEST_F(ThemedComponentTest, ACopyOfAnAppliedComponentAppliesToItsOwnTargetsAndListens) {
    auto original = Engine::GameObject::Create("row");
    original->SetActive(false);
    auto graphic = original->AddComponent<GraphicStub>();
    auto image = original->AddComponent<ImageStub>();
    original->AddComponent<ThemedColorCommon>()->SetKey("Label");
    original->AddComponent<ThemedSpriteCommon>()->SetKey("zero_ppu");
    original->SetActive(true);
    // The original must have found its targets and painted by now, since the copy has to drop
    // exactly that state.
    ASSERT_EQ(graphic->Sets, 1);

    auto copy = Engine::Instantiate(*original);
    // Switching off and on cannot paint twice: once the copy has applied theme 0, a further
    // activation finds the same index.
    copy->SetActive(false);
    copy->SetActive(true);
    auto copyGraphic = copy->GetComponent<GraphicStub>();
    auto copyImage = copy->GetComponent<ImageStub>();
    EXPECT_EQ(copy->GetComponent<ThemedColorCommon>()->Graphic(), copyGraphic);
    EXPECT_EQ(copy->GetComponent<ThemedSpriteCommon>()->Image(), copyImage);
    EXPECT_EQ(copyGraphic->Sets, 2) << "the copied stub counts the original's paint, then its own";
    EXPECT_EQ(graphic->Sets, 1);

    // Both objects are active, so one event must reach two separate subscriptions.
    Manager.SetTheme(1);
    EXPECT_FLOAT_EQ(copyGraphic->Value.r, 0.75f);
    EXPECT_EQ(copyImage->Value->Name, "B");
    EXPECT_EQ(graphic->Sets, 2);
    EXPECT_EQ(image->Value->Name, "B");
}

TEST(ThemedComponent, WithoutAManagerNothingIsApplied) {
    Engine::FramePump pump;
    // Precondition: no manager is present. The index -1 equals a new component's initial value, so
    // Apply sees no difference and never reaches OnApply.
    ASSERT_EQ(ThemeManager::ThemeStatic(), -1);
    auto object = Engine::GameObject::Create("x");
    object->SetActive(false);
    auto graphic = object->AddComponent<GraphicStub>();
    auto themed = object->AddComponent<ThemedColorCommon>();
    themed->SetKey("Label");
    object->SetActive(true);
    EXPECT_EQ(graphic->Sets, 0);
    EXPECT_EQ(themed->AppliedTheme(), -1);
}

}  // namespace
}  // namespace Quillfern::Themes
