/*
 * Tests the booster button on a small hand-built hierarchy, driving it through its public calls
 * and through simulated mouse input. The fixture wires the parts but gives the button no data, so
 * each test chooses whether SetData or Initialize sets it up. Time moves only when a test steps
 * it, which lets the tests look at a change at its start, partway and at rest. They check the
 * badge text, alphas, sizes and positions, the press states and the sizing of a translated label.
 */
#include "sdk/ui/elements/quill_booster_button.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::UI {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;
using Layout = QuillBoosterButton::ButtonLayout;
using State = QuillBoosterButton::ButtonState;

// Both have alpha 1, the value Background keeps in the Normal layout, so the press test can
// compare whole colours.
const Color kNormalBg{0.2f, 0.3f, 0.9f, 1}, kPressedBg{0.1f, 0.1f, 0.5f, 1};

// A 160 x 60 booster in the middle of the 400 x 300 test screen, its badge 20 high.
struct BoosterTest : ::testing::Test, UiFixture {
    // The counter texts of the kit's amount formatter.
    std::unique_ptr<Localization::LocalizationController> language = UI::Testing::MakeLanguage("en");
    // Centred on the 400 x 300 screen, the button covers x 120 to 280 and y 120 to 180. The press
    // test relies on this: (200, 150) hits it and (390, 290) misses.
    std::shared_ptr<Engine::GameObject> object = MakeRect("Booster", *canvasObject, {0, 0}, {160, 60});
    std::shared_ptr<QuillBoosterButton> booster;

    BoosterTest() {
        // Added while the object is active: the first state hook runs before the parts are wired.
        object->AddComponent<Engine::UI::EmptyGraphic>();
        booster = object->AddComponent<QuillBoosterButton>();
        // A child between the button and its visuals. The press scale is applied to this rect,
        // while the root keeps its own size.
        auto& anim = *MakeRect("Anim", *object, {0, 0}, {160, 60});
        booster->Root = &RectOf(*object);
        booster->AnimationRect = &RectOf(anim);
        booster->Background = Image("Bg", anim, {0, 0}, {160, 60});
        booster->BackgroundAd = Image("BgAd", anim, {0, 0}, {160, 60});
        booster->Icon = Image("Icon", anim, {-50, 0}, {30, 30});
        booster->IconAd = Image("IconAd", anim, {-50, 0}, {30, 30});
        booster->Text = Label("Label", anim, {10, 0}, {60, 20});
        auto badge = MakeRect("Badge", anim, {60, 25}, {20, 20});
        booster->BadgeRect = &RectOf(*badge);
        booster->BadgeBackground = badge->AddComponent<Engine::UI::Image>().get();
        // The visual parts are not raycast targets, which leaves the EmptyGraphic on the root to
        // receive the pointer.
        booster->BadgeBackground->raycastTarget = false;
        booster->BadgeText = Label("Count", *badge, {0, 0}, {10, 20});
        booster->BadgeTextAnimation = Label("Incoming", *badge, {0, 0}, {10, 20});
        booster->Text->SetText("Hint");
        // The two states differ only in the background key, so the Background colour alone tells
        // pressed from normal.
        booster->ColorsDescriptions = {{State::Normal, "accent", "bg", "text", "badge"},
                                       {State::Pressed, "accent", "bg_pressed", "text", "badge"}};
        // Stands in for the theme: the two background keys give distinct colours, and any other
        // key gives opaque white.
        booster->Theme = [](const std::string& key) {
            if (key == "bg") return kNormalBg;
            if (key == "bg_pressed") return kPressedBg;
            return Color{1, 1, 1, 1};
        };
    }
    static Engine::UI::Image* Image(const char* name, Engine::GameObject& parent, Engine::Vector2 at,
                                    Engine::Vector2 size) {
        auto* image = MakeTarget<Engine::UI::Image>(name, parent, at, size)->GetComponent<Engine::UI::Image>().get();
        image->raycastTarget = false;
        return image;
    }
    static Engine::UI::Text* Label(const char* name, Engine::GameObject& parent, Engine::Vector2 at,
                                   Engine::Vector2 size) {
        auto* text = MakeTarget<Engine::UI::Text>(name, parent, at, size)->GetComponent<Engine::UI::Text>().get();
        text->raycastTarget = false;
        return text;
    }
    // Returns the record that the button now shares, so a test can watch UpdateAmount write to it.
    std::shared_ptr<QuillBoosterButton::Data> Init(Layout layout, bool showAd, int amount, int adAmount) {
        auto data = std::make_shared<QuillBoosterButton::Data>(layout, showAd, amount, adAmount);
        booster->Initialize(data);
        return data;
    }
    float BadgeWidth() const { return booster->BadgeRect->GetRect().width; }
    static float Alpha(Engine::UI::Graphic* g) { return g->GetColor().a; }
    void Seconds(float s) { pump.StepFor(s); }
};

// Runs the cases in turn on one button, so later rows also check that the alphas return after an
// ad offer. The first SetData initializes the button. The ad increase is 3 throughout, hence "+3".
// The first row shows that the "Ad" text alone leaves the normal background in place, and 1550
// reads "1.5K" rather than "1.6K".
TEST_F(BoosterTest, TheBadgeShowsTheCountOrTheAdOfferWithItsBackground) {
    struct Case {
        Layout layout;
        bool showAd;
        int amount;
        const char* badge;
        float normalAlpha, adAlpha;
    };
    const Case cases[] = {
        {Layout::Normal, true, 0, "Ad", 1, 0},
        {Layout::Normal, false, 0, "0", 1, 0},
        {Layout::Normal, true, 12, "12", 1, 0},
        {Layout::AdBackground, false, 0, "+3", 0, 1},
        {Layout::AdBackground, true, 2, "2", 1, 0},
        {Layout::Normal, false, 1550, "1.5K", 1, 0},
        {Layout::AdBackground, false, 2'000'000, "2M", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badge);
        booster->SetData(std::make_shared<QuillBoosterButton::Data>(c.layout, c.showAd, c.amount, 3));
        EXPECT_EQ(booster->BadgeText->GetText(), c.badge);
        EXPECT_EQ(Alpha(booster->Background), c.normalAlpha);
        EXPECT_EQ(Alpha(booster->BackgroundAd), c.adAlpha);
        EXPECT_EQ(Alpha(booster->IconAd), c.adAlpha);
        EXPECT_GE(BadgeWidth(), 20);  // never narrower than high
    }
    // A value outside the enum gets past the types through the cast. The exception comes from
    // choosing the badge text during layout and passes out through SetData.
    EXPECT_THROW(booster->SetData(std::make_shared<QuillBoosterButton::Data>(static_cast<Layout>(4), false, 1, 0)),
                 std::out_of_range);
}

TEST_F(BoosterTest, ACountChangeSlidesTheNewCountInAndWidensTheBadgeForTheWiderText) {
    auto data = Init(Layout::AdBackground, false, 0, 3);
    EXPECT_EQ(Alpha(booster->BadgeTextAnimation), 0);
    // The width for the "+3" offer, the baseline for the growth checked below.
    const float narrow = BadgeWidth();

    booster->UpdateAmount(120'000, true);
    // The record changes as soon as the call is made, before any time has been stepped.
    EXPECT_EQ(data->Amount, 120'000);
    // While the slide runs, the new count is on the incoming text; BadgeText takes it over only at
    // the end.
    EXPECT_EQ(booster->BadgeTextAnimation->GetText(), "120K");
    EXPECT_LT(RectOf(booster->BadgeTextAnimation->GetGameObject()).AnchoredPosition().y, 0);  // rises from below
    Seconds(0.06f);
    const float wide = BadgeWidth();
    EXPECT_GT(wide, narrow);  // within the size duration
    // Enough time for the whole sequence to end, so the alphas can be compared exactly.
    Seconds(0.3f);
    EXPECT_EQ(Alpha(booster->Background), 1);  // the ad offer faded back
    EXPECT_EQ(Alpha(booster->BackgroundAd), 0);

    // A change to fewer digits keeps the wider, old width, since both texts are measured.
    booster->UpdateAmount(5, false);
    EXPECT_GT(RectOf(booster->BadgeTextAnimation->GetGameObject()).AnchoredPosition().y, 0);  // comes from above
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(BadgeWidth(), wide);

    // A second change completes the first at once: its count is shown at rest.
    booster->UpdateAmount(4, false);
    // One step puts the change to 4 in progress, so the next call has a running sequence to
    // complete.
    Step();
    booster->UpdateAmount(3, false);
    // UpdateAmount(3) has finished the change to 4, while its own count is still on the incoming
    // text. Without that completion, BadgeText would still read "5" and be partway through its
    // slide.
    EXPECT_EQ(booster->BadgeText->GetText(), "4");
    EXPECT_EQ(Alpha(booster->BadgeText), 1);
    EXPECT_EQ(RectOf(booster->BadgeText->GetGameObject()).AnchoredPosition().y, 0);
    // Ends the change to 3 without stepping time. The end handler runs inside this call, so the
    // text can be checked on the next line.
    booster->KillUpdateBadgeAnimations();
    EXPECT_EQ(booster->BadgeText->GetText(), "3");

    // Back to zero with the ad: the badge offers "+3" and the ad background returns.
    booster->UpdateAmount(0, false);
    Seconds(0.4f);
    EXPECT_EQ(booster->BadgeText->GetText(), "+3");
    EXPECT_EQ(Alpha(booster->BackgroundAd), 1);
}

// Checks the press cycle in both directions, then repeats the press on a button that is not
// interactable. The scale is read from AnimationRect and the colour from Background, after enough
// time for each transition to settle.
TEST_F(BoosterTest, AnInjectedPressShrinksTheButtonUntilThePointerLeavesUnlessItIsNotInteractable) {
    Init(Layout::Normal, false, 2, 0);
    Step();  // the canvas numbers its graphics for hit tests at its first update
    MouseDown({200, 150});
    Seconds(0.15f);
    EXPECT_EQ(booster->State(), State::Pressed);
    EXPECT_FLOAT_EQ(booster->AnimationRect->LocalScale().x, 0.9f);
    EXPECT_EQ(booster->Background->GetColor(), kPressedBg);
    MouseMove({390, 290});  // leaves the button
    Seconds(0.35f);
    EXPECT_EQ(booster->State(), State::Normal);
    EXPECT_FLOAT_EQ(booster->AnimationRect->LocalScale().x, 1);
    EXPECT_EQ(booster->Background->GetColor(), kNormalBg);
    // Released outside the button, so that the press further down starts from a mouse button that
    // is up.
    MouseUp({390, 290});

    booster->SetInteractable(false);
    Seconds(0.2f);
    EXPECT_EQ(booster->State(), State::Disabled);
    MouseDown({200, 150});
    Seconds(0.15f);
    // The press is ignored: the state stays Disabled and the scale stays 1, where the same press
    // gave 0.9 before.
    EXPECT_EQ(booster->State(), State::Disabled);
    EXPECT_FLOAT_EQ(booster->AnimationRect->LocalScale().x, 1);
}

// A label whose localization has not started yet: the layout starts it first, so the label is sized for
// the translated text rather than for the template's placeholder.
TEST_F(BoosterTest, TheLayoutSizesTheLabelForItsTranslatedText) {
    auto& label = booster->Text->GetGameObject();
    label.AddComponent<Localization::UiRichText>();
    auto localized = label.AddComponent<Localization::LocalizedRichTextField>();
    // A key whose text in the "en" test language is "Cancel".
    localized->Key = "popup_cancel";
    booster->LocalizedText = localized.get();
    booster->Text->SetText("Hint");
    // Measured while the placeholder is still showing; Init replaces the text, and this width
    // could not be read afterwards.
    const float placeholderWidth = booster->Text->PreferredWidth();

    Init(Layout::Normal, false, 2, 0);
    // Shows that Initialize started the localization through its layout pass, without any time
    // being stepped.
    EXPECT_EQ(booster->Text->GetText(), "Cancel");
    const float width = RectOf(label).GetRect().width;
    EXPECT_FLOAT_EQ(width, booster->Text->PreferredWidth());
    // "Cancel" is wider than "Hint", so a label sized before translation would fail here.
    EXPECT_GT(width, placeholderWidth);
}

}  // namespace
}  // namespace Quillfern::UI
