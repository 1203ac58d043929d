/*
 * Tests theme picking and lookup at three levels: a provider on its own, the type's controller in
 * front of a real SubControllerThemes, and the fast accessors on top of both. The provider tests
 * call SetTheme themselves and then read keys; the fixture tests start from one root and one part
 * provider registered in SetUp and vary the ids, the part and the fallback flags. Outputs often
 * start with values other than the defaults, so that a miss has to be seen overwriting them.
 */
#include <gtest/gtest.h>

#include "sdk/events/core/common/themes/common_event_fast_themes_access.h"
#include "sdk/events/core/common/themes/common_event_themes_controller.h"
#include "sdk/events/core/common/themes/common_event_themes_provider.h"
#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::Events::Core {
namespace {

using Themes::Color;
using Themes::SpritePtr;
using Themes::ThemeStringKeysSetting;

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr Color None{0, 0, 0, 0};

// The name goes into the sprite too, so a test can tell from sprite->Name which setting answered;
// the sprite's pixels-per-unit is 2 to differ from the default of 1.
std::shared_ptr<ThemeStringKeysSetting> Setting(const std::string& name, Color title, bool badge) {
    return std::make_shared<ThemeStringKeysSetting>(
        name, std::vector<Themes::ThemeDataColor>{{"title", title}},
        std::vector<Themes::ThemeDataSprite>{
            {"icon", std::make_shared<Themes::Sprite>(Themes::Sprite{"atlas", name}), 2}},
        std::vector<Themes::ThemeDataBool>{{"badge", badge}});
}

TEST(CommonEventThemesProviderTest, SetThemePicksTheNamedPairElseTheDefaultElseNone) {
    using Provider = CommonEventThemesProviderSimpleScriptableStrings;
    // Two pairs share the name Dark and two are marked default, so order decides in both searches.
    // For "light" no key is equal, the search for a default passes over Light and stops at the
    // first Dark, giving Green; Blue would mean that Sepia or the second Dark had been taken.
    Provider provider({{"Light", false, Setting("light", Red, true)},
                       {"Dark", true, Setting("dark", Green, false)},
                       {"Dark", false, Setting("dark2", Blue, false)},
                       {"Sepia", true, Setting("sepia", Blue, true)}});
    struct Case {
        const char* theme;
        Color title;
    } cases[] = {
        {"Light", Red},   {"Dark", Green},  // the first pair of the name
        {"light", Green},                   // names match exactly: the first default
        {"", Green},                        // no app theme
        {"Sepia", Blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        provider.SetTheme(c.theme);
        Color color;
        EXPECT_TRUE(provider.GetColor("title", color));
        EXPECT_EQ(color, c.title);
    }
    provider.SetTheme("Light");
    SpritePtr sprite;
    float ppu = 0;
    EXPECT_TRUE(provider.GetSpriteExtended("icon", sprite, ppu));
    EXPECT_EQ(sprite->Name, "light");
    EXPECT_EQ(ppu, 2);
    bool state = false;
    EXPECT_TRUE(provider.GetState("badge", state));
    EXPECT_TRUE(state);
    Color color{5, 5, 5, 5};
    EXPECT_FALSE(provider.GetColor("unknown", color));
    EXPECT_EQ(color, None);
}

TEST(CommonEventThemesProviderTest, WithoutAMatchOrADefaultEveryLookupMisses) {
    // With the pair present, Light is neither named Dark nor marked default, so both searches
    // return null and SetTheme stores null; with an empty list their loops have nothing to visit.
    for (const bool withPairs : {true, false}) {
        SCOPED_TRACE(withPairs ? "no pair matches" : "no pairs");
        CommonEventThemesProviderSimpleScriptableStrings provider;
        if (withPairs) provider.ThemePairs() = {{"Light", false, Setting("light", Red, true)}};
        provider.SetTheme("Dark");
        EXPECT_EQ(provider.Current(), nullptr);
        Color color{5, 5, 5, 5};
        SpritePtr sprite = std::make_shared<Themes::Sprite>();
        float ppu = 3;
        bool state = true;
        EXPECT_FALSE(provider.GetColor("title", color));
        EXPECT_FALSE(provider.GetSpriteExtended("icon", sprite, ppu));
        EXPECT_FALSE(provider.GetState("badge", state));
        EXPECT_EQ(color, None);
        EXPECT_EQ(sprite, nullptr);
        EXPECT_EQ(ppu, 1);
        EXPECT_FALSE(state);
    }
}

TEST(CommonEventThemesProviderTest, TheLazyFormLoadsAThemeOnlyWhenPickedAndOnce) {
    int lightLoads = 0, darkLoads = 0;
    // The loaders count through references because the pairs are copied out of the initializer
    // list, and the counters must outlive the provider.
    CommonEventThemesProviderLazyScriptableStrings provider({{"Light", true, LazyReference<ThemeStringKeysSetting>([&] {
                                                                  ++lightLoads;
                                                                  return Setting("light", Red, true);
                                                              })},
                                                             {"Dark", false, LazyReference<ThemeStringKeysSetting>([&] {
                                                                  ++darkLoads;
                                                                  return Setting("dark", Green, true);
                                                              })}});
    provider.SetTheme("Light");
    // The second pick resolves the pair again, but LazyReference returns its stored value, so the
    // count stays at 1.
    provider.SetTheme("Light");
    EXPECT_EQ(lightLoads, 1);
    EXPECT_EQ(darkLoads, 0);
    provider.SetTheme("Dark");
    Color color;
    EXPECT_TRUE(provider.GetColor("title", color));
    EXPECT_EQ(color, Green);
    EXPECT_EQ(darkLoads, 1);
}

// The framework's themes with one event (type 106, id 7): the root knows
// "root", part 0 knows "banner".
class ThemesFrontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Themes.Initialize();
        Front->Initialize(static_cast<ISubControllerThemes*>(&Themes));  // as the type's initialization data has it
        Front->AddThemesProvider(7, Root);
        Front->AddThemesProvider(7, 0, Banner);
    }
    // The same key holds a colour and a true state, so one key serves both kinds of lookup. The
    // single pair is marked default, so whatever theme name the provider is given picks it.
    static std::shared_ptr<CommonEventThemesProviderSimpleScriptableStrings> Provider(const std::string& key,
                                                                                      Color color) {
        auto setting = std::make_shared<ThemeStringKeysSetting>(
            "event", std::vector<Themes::ThemeDataColor>{{key, color}}, std::vector<Themes::ThemeDataSprite>{},
            std::vector<Themes::ThemeDataBool>{{key, true}});
        return std::make_shared<CommonEventThemesProviderSimpleScriptableStrings>(
            std::vector<ThemePair<std::shared_ptr<ThemeStringKeysSetting>>>{{"Light", true, setting}});
    }

    // Declared first and so destroyed last, after the fixture's hold on the controller that points
    // to it. The member shares its name with the namespace, but lookup of a name before :: ignores
    // variables, so Themes::ThemeManager still means the namespace.
    SubControllerThemes Themes;
    std::shared_ptr<CommonEventThemesController> Front = std::make_shared<CommonEventThemesController>(106);
    std::shared_ptr<IEventThemesProvider> Root = Provider("root", Red);
    std::shared_ptr<IEventThemesProvider> Banner = Provider("banner", Blue);
};

TEST_F(ThemesFrontTest, TheFrontPutsItsTypeIdInFrontOfEveryCall) {
    Color color;
    EXPECT_TRUE(Themes.GetColor(106, 7, "root", color, false, false));
    EXPECT_TRUE(Themes.GetColor(106, 7, 0, "banner", color, false, false));
    EXPECT_FALSE(Themes.GetColor(101, 7, "root", color, false, false)) << "another type's event";
    EXPECT_TRUE(Front->GetColor(7, "banner", color, false, true));
    EXPECT_EQ(color, Blue);
    bool state = false;
    // Part 0 knows only "banner", so the last flag lets the lookup move on to the event's root,
    // where "root" is true.
    EXPECT_TRUE(Front->GetState(7, 0, "root", state, false, true));
    EXPECT_TRUE(state);

    Front->RemoveThemesProvider(7, 0);
    EXPECT_FALSE(Front->GetColor(7, "banner", color, false, true));
    EXPECT_TRUE(Front->GetColor(7, "root", color, false, true));
    Front->RemoveThemesProvider(7);
    EXPECT_FALSE(Front->GetColor(7, "root", color, false, true));
}

TEST_F(ThemesFrontTest, ThemeChangesReachListenersSubscribedAfterInitialize) {
    int heard = 0;
    auto late = Front->ThemeChanged().Subscribe([&] { ++heard; });
    Themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(heard, 1);

    // Same type id, but without Initialize its themes pointer is null, so the miss comes before
    // either fallback flag can matter.
    CommonEventThemesController idle(106);
    Color color{5, 5, 5, 5};
    EXPECT_FALSE(idle.GetColor(7, "root", color, true, true)) << "not initialized";
    EXPECT_EQ(color, None);
}

TEST_F(ThemesFrontTest, FastAccessorsUseThePartFormOnlyWhenAPartIsBound) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> part;
        bool second;
        const char* key;
        bool found;
    } cases[] = {
        {"event, no parts fallback: a part's key misses", std::nullopt, false, "banner", false},
        {"event, parts fallback: a part's key", std::nullopt, true, "banner", true},
        {"part, no root fallback: the root's key misses", 0u, false, "root", false},
        {"part, root fallback: the root's key", 0u, true, "root", true},
        {"part: its own key", 0u, false, "banner", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The global fallback is off, so a hit can come only from the event's own root or part
        // provider. The meaning of c.second follows c.part: parts fallback without a part, root
        // fallback with one.
        CommonEventFastThemesAccessRoot root(Themes, 106, 7, c.part, false, c.second);
        CommonEventFastThemesAccessSub sub(Front, 7, c.part, false, c.second);
        for (IFastThemesAccess* access :
             {static_cast<IFastThemesAccess*>(&root), static_cast<IFastThemesAccess*>(&sub)}) {
            Color color;
            bool state = false;
            EXPECT_EQ(access->GetColor(c.key, color), c.found);
            EXPECT_EQ(access->GetState(c.key, state), c.found);
            // Both providers store true and a miss writes false, so the state has to equal found.
            EXPECT_EQ(state, c.found);
        }
    }
    // Both fallbacks are on, but with no controller nothing is asked: the scale goes from 4 to 1.
    CommonEventFastThemesAccessSub empty(nullptr, 7, std::nullopt, true, true);
    SpritePtr sprite;
    float ppu = 4;
    EXPECT_FALSE(empty.GetSpriteExtended("root", sprite, ppu));
    EXPECT_EQ(ppu, 1);
}

}  // namespace
}  // namespace Quillfern::Events::Core
