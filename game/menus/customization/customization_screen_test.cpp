#include "game/menus/customization/customization_screen_vc.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/menus/customization/customization_views.h"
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

// A face style's button draws each preview card from the style's marks in the suit's colour; the court
// cards of CardFace6 sit lower on the button than the other styles'.
TEST_F(Customization, FaceButtonsDrawTheirPreviewCardsInTheSuitsColour) {
    Open();
    ASSERT_TRUE(Press("CardFacesTab"));
    const auto models = styles->GetCardsStyles();
    const auto& buttons = View("CardFaces").Buttons();
    ASSERT_EQ(buttons.size(), models.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(models[i].CardsStyle));
        auto* button = dynamic_cast<CardStyleButton*>(buttons[i]);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->Previews().size(), models[i].Previews.size());
        for (std::size_t j = 0; j < models[i].Previews.size(); ++j) {
            const auto& card = models[i].Previews[j];
            auto* preview = button->Previews()[j];
            ASSERT_NE(preview->RankImage()->Sprite(), nullptr);
            const auto want = models[i].GetCardColor(card.Suit);
            EXPECT_FLOAT_EQ(preview->RankImage()->GetColor().r, want.r);
            EXPECT_FLOAT_EQ(preview->RankImage()->GetColor().g, want.g);
            if (card.Rank == Core::CardRank::K) {
                const auto at =
                    static_cast<Engine::UI::RectTransform&>(preview->SuitBigImage()->GetTransform()).AnchoredPosition();
                EXPECT_EQ(at.x == CardUIPreview::Face6CourtOffset.x && at.y == CardUIPreview::Face6CourtOffset.y,
                          models[i].CardsStyle == CardStyle::CardFace6);
            }
        }
    }
    // On screen the first button's heart king shows a red suit and its spade ace a dark one.
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    auto centre = [&](const Engine::UI::Image* image) {
        const auto c = image->Rect().GetWorldCorners();
        return shot->GetPixel(static_cast<int>((c[0].x + c[2].x) / 2),
                              height - 1 - static_cast<int>((c[0].y + c[2].y) / 2));
    };
    auto* first = dynamic_cast<CardStyleButton*>(buttons.front());
    const auto heart = centre(first->Previews()[0]->SuitBigImage());
    const auto spade = centre(first->Previews()[1]->SuitBigImage());
    EXPECT_GT(heart.r, heart.g + 80) << "the heart is red";
    EXPECT_LT(spade.r, 90) << "the spade is dark";
}

// The tabs take their taps through the bar: a drag from one tab to another presses neither and leaves
// the first inert until a short tap on it, which then switches.
TEST_F(Customization, TheTabBarForwardsTapsAndADragAcrossItPressesNothing) {
    Open();
    auto centre = [&](const char* part) {
        auto* t = Engine::FindDescendant(window->GetTransform(), part);
        const auto c = static_cast<Engine::UI::RectTransform&>(*t).GetWorldCorners();
        return Engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    const auto backs = centre("CardBacksTabBar");
    const auto faces = centre("CardFacesTabBar");
    MouseDown(backs);
    MouseMove(faces);
    MouseUp(faces);
    RunFor(0.3f);
    EXPECT_EQ(window->CurrentType(), CustomizationType::Backgrounds);
    auto* tab = Engine::FindPart<Engine::UI::Button>(*window, "CardBacksTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->IsInteractable()) << "a long move leaves the tab inert";
    Click(backs);
    RunFor(0.3f);
    EXPECT_TRUE(tab->IsInteractable());
    EXPECT_EQ(window->CurrentType(), CustomizationType::CardBacks);
    ASSERT_TRUE(Press("CardFacesTabBar"));
    EXPECT_EQ(window->CurrentType(), CustomizationType::CardFaces);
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
