/*
 * Exercises colour, sprite and state lookups through SubControllerThemes with in-memory providers,
 * a real ThemeManager and a two-theme catalogue. The fixture registers one provider for the event
 * itself and two for its parts; their tables overlap on chosen keys, so the colour that comes back
 * tells which provider answered. Each provider also logs the theme names it is given, and the
 * tests compare those logs when themes change and when providers are added, replaced or removed.
 * The last test stands apart from the fixture and pins the names and numbers of the framework's
 * popup keys.
 */
#include "sdk/events/core/themes/sub_controller_themes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/platform/preference_store.h"
#include "sdk/events/core/themes/theme_settings_events_core.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/key_text.h"
#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::Events::Core {
namespace {

using Themes::Color;
using Themes::SpritePtr;
using Themes::ThemeManager;

// One distinct colour per source: red from the event's own provider, green from part 2, blue from
// part 1, grey from the common colours. A wrong fallback order therefore shows up as a wrong
// colour, not just a wrong result flag.
constexpr Color SelfColor{1, 0, 0, 1}, PartColor{0, 1, 0, 1}, Part1Color{0, 0, 1, 1}, GlobalColor{0.5f, 0.5f, 0.5f, 1};

// A provider answering from fixed tables; it writes garbage on a miss so
// that the sub-controller has to restore the defaults itself.
class TableProvider final : public IEventThemesProvider {
public:
    explicit TableProvider(std::map<std::string, Color> colors, std::map<std::string, bool> states = {})
        : _colors(std::move(colors)), _states(std::move(states)) {}
    // Only records the name; the tables do not depend on the theme, so a theme change cannot alter
    // a lookup result in these tests.
    void SetTheme(const std::string& themeName) override { Themes.push_back(themeName); }
    bool GetColor(const std::string& key, Color& color) override {
        const auto found = _colors.find(key);
        color = found == _colors.end() ? Color{9, 9, 9, 9} : found->second;
        return found != _colors.end();
    }
    bool GetSprite(const std::string& key, SpritePtr& sprite) override {
        float ppu = 1;
        return GetSpriteExtended(key, sprite, ppu);
    }
    bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) override {
        // Sprites share the colour table's keys: a key with a colour also has a sprite, named
        // after the key. A miss still hands out a sprite and 7 pixels per unit, which the caller
        // has to replace with null and 1.
        const bool found = _colors.count(key) > 0;
        sprite = std::make_shared<Themes::Sprite>(Themes::Sprite{"event", key});
        ppu = found ? 2.0f : 7.0f;
        return found;
    }
    bool GetState(const std::string& key, bool& state) override {
        const auto found = _states.find(key);
        // A miss writes true, the opposite of the false the caller must end up with, so a default
        // that was not restored is visible.
        state = found == _states.end() || found->second;
        return found != _states.end();
    }
    // Theme names in the order received. The member has the same name as the namespace, but
    // Themes::Sprite above still compiles, because lookup of a name before :: ignores data
    // members.
    std::vector<std::string> Themes;

private:
    std::map<std::string, Color> _colors;
    std::map<std::string, bool> _states;
};

// Light stands at index 0 and Dark at index 1, which is why SetThemeStatic(1) in the tests means
// Dark. Dark has no colours at all, so tests that expect global colours have to run under Light.
std::shared_ptr<Themes::ThemesCatalog> Catalog() {
    auto catalog = std::make_shared<Themes::ThemesCatalog>();
    auto light = std::make_shared<Themes::ThemeSettings>();
    light->ThemeName = "Light";
    light->CommonColors = {{"global_only", GlobalColor}, {"both", GlobalColor}};
    // The popup title colour sits in the events setting and not in CommonColors, so finding it by
    // key shows that the global lookup also reaches the settings of a theme.
    light->Settings = {std::make_shared<ThemeSettingsEventsCore>(
        std::vector<Themes::ThemeDataColor>{{"um_ev_core_popup_title", PartColor}},
        std::vector<Themes::ThemeDataSprite>{})};
    auto dark = std::make_shared<Themes::ThemeSettings>();
    dark->ThemeName = "Dark";
    catalog->Themes = {light, dark};
    return catalog;
}

class SubControllerThemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time from sharing
        // one preference file.
        _file = std::filesystem::temp_directory_path() / ("ev_themes_" + std::to_string(::getpid()) + ".json");
        Engine::PreferenceStore::UseFile(_file.string());
        // Starts each test from empty preferences, so that a theme choice stored earlier cannot
        // decide which theme is current.
        Engine::PreferenceStore().DeleteAll();
        _manager.Init(
            std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()),
            Catalog());
        // The manager is set up before this call and the providers come after it; each provider is
        // then told the current theme, Light, as it is added.
        Themes.Initialize();
        Themes.AddThemesProvider(Type, Id, Self);
        // Part 2 is added before part 1 on purpose: the parts fallback has to go by part number,
        // and adding them in ascending order would not tell that apart from order of arrival.
        Themes.AddThemesProvider(Type, Id, 2, Part2);
        Themes.AddThemesProvider(Type, Id, 1, Part1);
    }
    void TearDown() override { std::filesystem::remove(_file); }

    static constexpr std::uint32_t Type = 106, Id = 7;
    // The key "both" is here and in part 2, and also in the global theme, so it shows who is asked
    // first; "self_only" is reachable only through the event's root provider.
    std::shared_ptr<TableProvider> Self =
        std::make_shared<TableProvider>(std::map<std::string, Color>{{"self_only", SelfColor}, {"both", SelfColor}},
                                        std::map<std::string, bool>{{"self_state", true}});
    // "parts_both" is shared with part 1 in a different colour, while "part_only" and "part_state"
    // exist nowhere else.
    std::shared_ptr<TableProvider> Part2 = std::make_shared<TableProvider>(
        std::map<std::string, Color>{{"part_only", PartColor}, {"both", PartColor}, {"parts_both", PartColor}},
        std::map<std::string, bool>{{"part_state", true}});
    std::shared_ptr<TableProvider> Part1 =
        std::make_shared<TableProvider>(std::map<std::string, Color>{{"parts_both", Part1Color}});

private:
    std::filesystem::path _file;
    ThemeManager _manager;

protected:
    SubControllerThemes Themes;  // after the manager: it unsubscribes first
};

// Each row is one lookup with its two fallback switches. For "parts_both" on the whole event the
// root misses, then part 1 is asked before part 2 and blue comes back. For "part_only" asked of
// part 1 the answer is a miss even with both switches on, since neither part 1, the root nor the
// global theme has the key.
TEST_F(SubControllerThemesTest, ColourLookupsFallBackInTheirOrder) {
    // What a failed lookup has to leave in the output; it differs from the provider's nines and
    // from the threes the loop starts with.
    constexpr Color None{0, 0, 0, 0};
    constexpr std::uint32_t WholeEvent = ~0u;
    struct Case {
        const char* name;
        std::uint32_t id;
        std::uint32_t part;  // WholeEvent: the event-wide form
        const char* key;
        bool global;
        bool second;  // usePartsFallback or useLocalRootFallback
        bool found;
        Color color;
    } cases[] = {
        {"event: own provider first", Id, WholeEvent, "both", true, true, true, SelfColor},
        {"event: a part's key without parts fallback", Id, WholeEvent, "part_only", true, false, false, None},
        {"event: a part's key with parts fallback", Id, WholeEvent, "part_only", false, true, true, PartColor},
        {"event: parts in part-number order", Id, WholeEvent, "parts_both", false, true, true, Part1Color},
        {"event: global theme when allowed", Id, WholeEvent, "global_only", true, true, true, GlobalColor},
        {"event: no global theme when not allowed", Id, WholeEvent, "global_only", false, true, false, None},
        {"event: framework popup key from the global theme", Id, WholeEvent, "um_ev_core_popup_title", true, false,
         true, PartColor},
        {"unknown event: global theme", 99, WholeEvent, "both", true, true, true, GlobalColor},
        {"unknown event without global: nothing", 99, WholeEvent, "both", false, true, false, None},
        {"part: its own provider first", Id, 2, "both", true, true, true, PartColor},
        {"part: root key without root fallback", Id, 2, "self_only", true, false, false, None},
        {"part: root key with root fallback", Id, 2, "self_only", false, true, true, SelfColor},
        {"part: no root fallback goes straight to global", Id, 2, "global_only", true, false, true, GlobalColor},
        {"part: another part's key is not asked", Id, 1, "part_only", true, true, false, None},
        {"unknown part: root fallback", Id, 9, "self_only", false, true, true, SelfColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with a value no source uses, so a lookup that fails without writing the output is
        // caught as well.
        Color color{3, 3, 3, 3};
        const bool found = c.part == WholeEvent ? Themes.GetColor(Type, c.id, c.key, color, c.global, c.second)
                                                : Themes.GetColor(Type, c.id, c.part, c.key, color, c.global, c.second);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(color, c.color);
    }
}

TEST_F(SubControllerThemesTest, SpriteAndStateLookupsShareTheOrderAndTheirDefaults) {
    SpritePtr sprite;
    float ppu = 0;
    // The event's own provider lacks the key and the global theme is off, so the hit comes from
    // part 2 by the parts fallback, with its 2 pixels per unit.
    EXPECT_TRUE(Themes.GetSpriteExtended(Type, Id, "part_only", sprite, ppu, false, true));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name, "part_only");
    EXPECT_EQ(ppu, 2.0f);
    // With both fallbacks off only part 2 is asked. It misses and writes a sprite and 7, so null
    // and 1 prove that the defaults were put back.
    EXPECT_FALSE(Themes.GetSpriteExtended(Type, Id, 2, "self_only", sprite, ppu, false, false));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(ppu, 1.0f);
    EXPECT_TRUE(Themes.GetSprite(Type, Id, 2, "self_only", sprite, false, true));
    EXPECT_EQ(sprite->Name, "self_only");

    bool state = false;
    // Part 1 has no states at all, so this answer comes from the event's root provider.
    EXPECT_TRUE(Themes.GetState(Type, Id, 1, "self_state", state, false, true));
    EXPECT_TRUE(state);
    // The state is still true from the lookup before, and the provider writes true on a miss, so
    // false can only be the restored default.
    EXPECT_FALSE(Themes.GetState(Type, Id, "part_state", state, true, false));
    EXPECT_FALSE(state);
    EXPECT_TRUE(Themes.GetState(Type, Id, "part_state", state, true, true));
    EXPECT_TRUE(state);
}

TEST_F(SubControllerThemesTest, ProvidersGetTheCurrentThemeWhenAddedAndOnEveryChange) {
    EXPECT_EQ(Self->Themes, (std::vector<std::string>{"Light"}));
    EXPECT_EQ(Part1->Themes, (std::vector<std::string>{"Light"}));

    std::vector<std::string> seenAtRaise;
    // Copies part 2's log at the moment of the notice. Checking the log after the change would not
    // show whether the provider was switched before or after subscribers were told.
    auto token = Themes.ThemeChanged().Subscribe([&] { seenAtRaise = Part2->Themes; });
    ThemeManager::SetThemeStatic(1);
    EXPECT_EQ(Themes.CurrentThemeName(), "Dark");
    EXPECT_EQ(Self->Themes, (std::vector<std::string>{"Light", "Dark"}));
    EXPECT_EQ(Part1->Themes, (std::vector<std::string>{"Light", "Dark"}));
    EXPECT_EQ(seenAtRaise, (std::vector<std::string>{"Light", "Dark"})) << "providers switch before the notice";

    auto replacement = std::make_shared<TableProvider>(std::map<std::string, Color>{});
    Themes.AddThemesProvider(Type, Id, replacement);
    // A provider added later hears only the theme in force, not the Light that came before it.
    EXPECT_EQ(replacement->Themes, (std::vector<std::string>{"Dark"}));
    Color color;
    // The replacement's table is empty and both fallbacks are off, so a hit could only come from
    // the provider it displaced.
    EXPECT_FALSE(Themes.GetColor(Type, Id, "self_only", color, false, false)) << "the old provider was replaced";
}

TEST_F(SubControllerThemesTest, RemovingAPartKeepsTheEventRemovingTheEventDropsAll) {
    Color color;
    Themes.RemoveThemesProvider(Type, Id, 2);
    EXPECT_FALSE(Themes.GetColor(Type, Id, "part_only", color, false, true));
    // Part 1 also has this key and is still registered, so the parts fallback goes on working
    // after part 2 is gone.
    EXPECT_TRUE(Themes.GetColor(Type, Id, "parts_both", color, false, true));
    // Part 2 is now an unknown part of a known event, which still lets the root fallback answer.
    EXPECT_TRUE(Themes.GetColor(Type, Id, 2, "self_only", color, false, true)) << "the event's root stays";

    Themes.RemoveThemesProvider(Type, Id);
    // Part 1 was never removed by itself; this miss shows that removing the event took its parts
    // along.
    EXPECT_FALSE(Themes.GetColor(Type, Id, "parts_both", color, false, true));
    EXPECT_FALSE(Themes.GetColor(Type, Id, 1, "self_only", color, false, true));
    Themes.RemoveThemesProvider(Type, Id, 1);  // nothing left: no effect

    ThemeManager::SetThemeStatic(1);
    // The one entry is the Light received when it was added.
    EXPECT_EQ(Self->Themes.size(), 1u) << "removed providers hear no more changes";
}

// Ties each key's text to its enumerator and pins two numbers, 16 in the middle and 31 at the end.
// Inserting, removing or moving a colour key ahead of either one makes this fail.
TEST(ThemeSettingsEventsCoreTest, KeysAreTheValueNamesInTheirOrder) {
    using C = EventsCoreThemeColorKey;
    EXPECT_EQ(Services::KeyText(C::um_ev_core_popup_out), "um_ev_core_popup_out");
    EXPECT_EQ(static_cast<int>(C::um_ev_core_popup_counter_text), 16);
    EXPECT_EQ(static_cast<int>(C::um_ev_core_promo_popup_btn_close), 31);
    EXPECT_EQ(Services::KeyText(C::um_ev_core_promo_popup_btn_close), "um_ev_core_promo_popup_btn_close");
    EXPECT_EQ(Services::KeyText(EventsCoreThemeSpriteKey::um_ev_core_popup_bg), "um_ev_core_popup_bg");
    EXPECT_EQ(ThemeSettingsEventsCore({}, {}).SettingName(), "Events.Core");
}

}  // namespace
}  // namespace Quillfern::Events::Core
