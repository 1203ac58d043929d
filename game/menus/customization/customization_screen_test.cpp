/*
 * Drives the customization window through taps and presses and checks the outcome in the style
 * provider, the saved files and the analytics events. The fixture opens the window and finds its
 * panels and tiles by name, and picks wait in the window until Done or Close decides about them.
 * The last test walks the tabs on several devices and languages to take pictures.
 */
#include "game/menus/customization/customization_screen_vc.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/customization/customization_views.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/table/views/card_skin.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuWindowsScreen;

struct Customization : ::testing::Test, MenuWindowsScreen {
    CustomizationScreenVc* window = nullptr;
    // Returns void because ASSERT macros need it; a failure there leaves this helper but not the
    // calling test. Each opening points `window` at what was opened, so tests call this again
    // after a close.
    void Open() {
        window = OpenCustomization();
        ASSERT_NE(window, nullptr);
    }
    CustomizationScreenViewBase& View(const std::string& panel) {
        // The panel's object name is the prefix plus "Panel", so "CardFaces" finds
        // "CardFacesPanel". The result is dereferenced unchecked, so the name must exist.
        return *Engine::FindPart<CustomizationScreenViewBase>(*window, panel + "Panel");
    }
    // Taps the tile of the style with value `style` on the panel shown.
    void Pick(const std::string& panel, int style) {
        for (auto* button : View(panel).Buttons()) {
            // Returns right after the tap, so the failure below is reached only when no tile
            // matched.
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
                // Parameters of other types are skipped, as only text can name an action or a
                // mode.
                if (const auto* text = std::get_if<std::string>(&value)) {
                    if (key == "action") action = *text;
                    if (key == "mode_id") mode = *text;
                }
            }
            // Events without a mode, such as the plain "done" report, are left out, so the list
            // holds applied styles only.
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
    // The picks go backgrounds, backs, faces, the reverse of the order expected from Done. The
    // event list below therefore shows the order in which Done applies them, not the order of the
    // taps.
    Pick("Backgrounds", 20);
    ASSERT_TRUE(Press("CardBacksTab"));
    Pick("CardBacks", 50);
    ASSERT_TRUE(Press("CardFacesTab"));
    Pick("CardFaces", 30);
    EXPECT_EQ(styles->GetCardStyle(), CardStyle::CardFace1) << "nothing applies before Done";

    // Counted just before Done, so that writes made by the opening or by the picks cannot satisfy
    // the check.
    const auto writes = data.files.Writes;
    ASSERT_TRUE(Press("DoneButton"));
    // Style values run in tens here: the tile with value 30 is CardFace3, 20 is Background2, and
    // 50 is reported as CardBack5.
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
    // The panel marks the pick at once, although the provider still holds the old style after the
    // close.
    EXPECT_EQ(View("CardFaces").SelectedStyle(), 40);
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(styles->GetCardStyle(), CardStyle::CardFace1);

    Open();
    EXPECT_EQ(window->CurrentType(), CustomizationType::CardFaces) << "the tab last shown stays";
    // 10 is the value of CardFace1, the saved style, so the dropped pick of 40 has left no trace.
    EXPECT_EQ(View("CardFaces").SelectedStyle(), 10);
    for (auto* button : View("CardFaces").Buttons()) {
        SCOPED_TRACE(button->Style());
        // Checked on every tile, so a second checkmark left on would fail as well as a missing
        // one.
        EXPECT_EQ(button->_checkmark->ActiveSelf(), button->Style() == 10);
    }
    // Done without a change applies nothing and still reports "done".
    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_TRUE(Applied().empty());
    const auto actions = data.Actions();
    // Stops here on an empty list, so the count below is made on real events.
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(
        std::count(actions.begin(), actions.end(), std::pair<std::string, std::string>{"done", "customization_screen"}),
        1);
}

// A face style's button draws each preview card as the style's own face picture, untinted, under the
// style's name; the court cards of CardFace6 would sit lower on the button than the other styles'.
TEST_F(Customization, FaceButtonsShowTheirStylesCardsAndNames) {
    Open();
    ASSERT_TRUE(Press("CardFacesTab"));
    const auto models = styles->GetCardsStyles();
    const auto& buttons = View("CardFaces").Buttons();
    // Buttons and models are matched by index from here on, so their numbers must agree before the
    // loop.
    ASSERT_EQ(buttons.size(), models.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(models[i].CardsStyle));
        auto* button = dynamic_cast<CardStyleButton*>(buttons[i]);
        ASSERT_NE(button, nullptr);
        const auto* name = Engine::FindPart<Engine::UI::Text>(*button, "Name");
        ASSERT_NE(name, nullptr);
        // A label containing "CardFace" would mean that the style's internal name reached the
        // player.
        EXPECT_EQ(name->GetText().find("CardFace"), std::string::npos) << name->GetText();
        EXPECT_FALSE(name->GetText().empty());
        // The set drops duplicates, so its size equals the number of models only if no two styles
        // share a name.
        names.insert(name->GetText());
        ASSERT_EQ(button->Previews().size(), models[i].Previews.size());
        for (std::size_t j = 0; j < models[i].Previews.size(); ++j) {
            const auto& card = models[i].Previews[j];
            auto* preview = button->Previews()[j];
            ASSERT_NE(preview->SuitBigImage()->Sprite(), nullptr);
            EXPECT_EQ(preview->SuitBigImage()->Sprite()->Name(), GameView::CardSkin::FaceName(card.Suit, card.Rank));
            EXPECT_FLOAT_EQ(preview->SuitBigImage()->GetColor().g, 1.0f) << "the face keeps its own colours";
            const bool court =
                card.Rank == Core::CardRank::J || card.Rank == Core::CardRank::Q || card.Rank == Core::CardRank::K;
            if (court) {
                const auto at =
                    static_cast<Engine::UI::RectTransform&>(preview->SuitBigImage()->GetTransform()).AnchoredPosition();
                // Comparing two truth values checks both directions: CardFace6 must have the
                // offset, and a court card of another style must not.
                EXPECT_EQ(at.x == CardUIPreview::Face6CourtOffset.x && at.y == CardUIPreview::Face6CourtOffset.y,
                          models[i].CardsStyle == CardStyle::CardFace6);
            }
        }
    }
    EXPECT_EQ(names.size(), models.size()) << "every style has a name of its own";
    // On screen the seven of diamonds' empty middle shows each style's paper: white for the classic
    // style, dark for the night style, and the two differ from each other.
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    // Reads the pixel at the centre of the style's seven, where no pip is printed. It relies on
    // the models and buttons sharing their order, as checked above.
    auto paper = [&](CardStyle style) {
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (models[i].CardsStyle != style) continue;
            auto* button = dynamic_cast<CardStyleButton*>(buttons[i]);
            for (std::size_t j = 0; j < models[i].Previews.size(); ++j) {
                if (models[i].Previews[j].Rank != Core::CardRank::R7) continue;
                // Corners 0 and 2 are opposite each other, so their average is the centre.
                const auto c = button->Previews()[j]->SuitBigImage()->Rect().GetWorldCorners();
                // World y grows upwards while the picture's rows count from the top, hence the
                // flip: with a height of 100, a centre at y 30 is read from row 69.
                return shot->GetPixel(static_cast<int>((c[0].x + c[2].x) / 2),
                                      height - 1 - static_cast<int>((c[0].y + c[2].y) / 2));
            }
        }
        ADD_FAILURE() << "no seven on the style's button";
        // A default pixel of the same type, because all returns of the lambda must deduce one
        // type.
        return decltype(shot->GetPixel(0, 0)){};
    };
    const auto classic = paper(CardStyle::CardFace1);
    const auto night = paper(CardStyle::CardFace6);
    // The limits are sums over three channels: above 690 for white and below 240 for dark. The
    // ranges do not overlap, so passing both also proves that the two styles differ.
    EXPECT_GT(classic.r + classic.g + classic.b, 3 * 230) << "white paper";
    EXPECT_LT(night.r + night.g + night.b, 3 * 80) << "dark paper";
}

// The tabs take their taps through the bar: a drag from one tab to another presses neither and leaves
// the first inert until a short tap on it, which then switches.
TEST_F(Customization, TheTabBarForwardsTapsAndADragAcrossItPressesNothing) {
    Open();
    // Gives the middle of a part's rectangle, which the mouse helpers take as the pointer
    // position.
    auto centre = [&](const char* part) {
        auto* t = Engine::FindDescendant(window->GetTransform(), part);
        const auto c = static_cast<Engine::UI::RectTransform&>(*t).GetWorldCorners();
        return Engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    const auto backs = centre("CardBacksTabBar");
    const auto faces = centre("CardFacesTabBar");
    // Pressed on one tab and released on another, with no tap completed on either.
    MouseDown(backs);
    MouseMove(faces);
    MouseUp(faces);
    // Gives a late reaction time to show before the tab is checked.
    RunFor(0.3f);
    EXPECT_EQ(window->CurrentType(), CustomizationType::Backgrounds);
    auto* tab = Engine::FindPart<Engine::UI::Button>(*window, "CardBacksTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->IsInteractable()) << "a long move leaves the tab inert";
    // The tab itself is inert now, so this tap can work only through the bar, which both enables
    // the tab again and switches to it.
    Click(backs);
    RunFor(0.3f);
    EXPECT_TRUE(tab->IsInteractable());
    EXPECT_EQ(window->CurrentType(), CustomizationType::CardBacks);
    ASSERT_TRUE(Press("CardFacesTabBar"));
    EXPECT_EQ(window->CurrentType(), CustomizationType::CardFaces);
}

TEST(CustomizationScreenshots, EachTabOnPhonesAndTablets) {
    // A plain test without the fixture, because each picture set needs a screen with its own
    // profile and language.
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
        // A new screen on each pass, so no tab choice carries over and the first picture shows the
        // backgrounds. Four setups with three tabs give twelve pictures.
        MenuWindowsScreen screen(s.profile, s.language);
        // A failed assertion here ends the whole test, so the remaining setups are not captured.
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
