#include "game/menus/customization/customization_screen_vc.h"

#include <gtest/gtest.h>

#include "game/menus/me_hub/testing/menu_windows_screen.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuWindowsScreen;

struct Customization : ::testing::Test, MenuWindowsScreen {
    CustomizationScreenVc* window = nullptr;
    void Open() {
        window = OpenCustomization();
        ASSERT_NE(window, nullptr);
    }
    CustomizationScreenViewBase& View(const std::string& panel) {
        return *Engine::FindPart<CustomizationScreenViewBase>(*window, panel + "Panel");
    }
    // Taps the tile of the style with value `style` on the panel shown.
    void Pick(const std::string& panel, int style) {
        for (auto* button : View(panel).Buttons()) {
            if (button->Style() == style) return Tap(button->GetTransform());
        }
        ADD_FAILURE() << "no tile of style " << style;
    }
    // The customization events sent, as "action mode".
    [[nodiscard]] std::vector<std::string> Applied() const {
        std::vector<std::string> applied;
        for (const auto& e : data.sink.Events) {
            std::string action, mode;
            for (const auto& [key, value] : e.Params) {
                if (const auto* text = std::get_if<std::string>(&value)) {
                    if (key == "action") action = *text;
                    if (key == "mode_id") mode = *text;
                }
            }
            if (!mode.empty()) applied.push_back(action + " " + mode);
        }
        return applied;
    }
};

TEST_F(Customization, PicksWaitForDoneWhichAppliesFacesThenBacksThenTheBackgroundAndSaves) {
    Open();
    EXPECT_EQ(window->CurrentType(), CustomizationType::Backgrounds) << "the first opening shows the backgrounds";
    ASSERT_EQ(View("CardFaces").Buttons().size(), 7u);
    ASSERT_EQ(View("CardBacks").Buttons().size(), 24u);
    ASSERT_EQ(View("Backgrounds").Buttons().size(), 9u);
    Pick("Backgrounds", 20);
    ASSERT_TRUE(Press("CardBacksTab"));
    Pick("CardBacks", 50);
    ASSERT_TRUE(Press("CardFacesTab"));
    Pick("CardFaces", 30);
    EXPECT_EQ(styles->GetCardStyle(), CardStyle::CardFace1) << "nothing applies before Done";

    const auto writes = data.files.Writes;
    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_EQ(styles->GetCardStyle(), CardStyle::CardFace3);
    EXPECT_EQ(styles->GetCardBackStyle(), static_cast<CardBackStyle>(50));
    EXPECT_EQ(styles->GetBackgroundStyle(), BackgroundStyle::Background2);
    EXPECT_GT(data.files.Writes, writes) << "Done saves the customization record";
    EXPECT_EQ(Applied(), (std::vector<std::string>{"cardface_tab CardFace3", "cardback_tab CardBack5",
                                                   "background_tab Background2"}));
    EXPECT_FALSE(data.updates->IsPaused()) << "the game clock runs again once the window has gone";
}

TEST_F(Customization, ClosingDropsThePicksAndTheNextOpeningShowsTheSavedStylesOnTheLastTab) {
    Open();
    ASSERT_TRUE(Press("CardFacesTab"));
    Pick("CardFaces", 40);
    EXPECT_EQ(View("CardFaces").SelectedStyle(), 40);
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(styles->GetCardStyle(), CardStyle::CardFace1);

    Open();
    EXPECT_EQ(window->CurrentType(), CustomizationType::CardFaces) << "the tab last shown stays";
    EXPECT_EQ(View("CardFaces").SelectedStyle(), 10);
    for (auto* button : View("CardFaces").Buttons()) {
        SCOPED_TRACE(button->Style());
        EXPECT_EQ(button->_checkmark->ActiveSelf(), button->Style() == 10);
    }
    // Done without a change applies nothing and still reports "done".
    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_TRUE(Applied().empty());
    const auto actions = data.Actions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(
        std::count(actions.begin(), actions.end(), std::pair<std::string, std::string>{"done", "customization_screen"}),
        1);
}

TEST(CustomizationScreenshots, EachTabOnPhonesAndTablets) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    for (const Shot& s : {Shot{"phone-portrait", "en", "Customization-phone-en"},
                          Shot{"phone-portrait", "ar", "Customization-phone-ar"},
                          Shot{"tablet-landscape", "en", "Customization-tablet-en"},
                          Shot{"tablet-landscape", "ar", "Customization-tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        MenuWindowsScreen screen(s.profile, s.language);
        ASSERT_NE(screen.OpenCustomization(), nullptr);
        screen.Shot(std::string(s.name) + "-backgrounds");
        ASSERT_TRUE(screen.Press("CardBacksTab"));
        screen.Shot(std::string(s.name) + "-backs");
        ASSERT_TRUE(screen.Press("CardFacesTab"));
        screen.Shot(std::string(s.name) + "-faces");
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
