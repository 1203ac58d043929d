/*
 * Tests the standard card together with its promo content and button, and beside them the widget
 * ids, the choice of card kind and the theme keys. CardScreen builds a card template and a promo
 * template in code, and Spawn puts a copy of the card on the canvas, so the copy constructors are
 * exercised too. Most card tests then call Initialize, and where visibility matters Subscribe,
 * Show and Step, before reading sizes, colours and fonts back from the named parts. The remaining
 * tests call plain functions and need no screen.
 */
#include "sdk/ui/widgets/quill_base_widget.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/packaged_fonts.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/standard/testing/template_builder.h"
#include "sdk/ui/standard/theme_colors.h"
#include "sdk/ui/testing/test_languages.h"
#include "sdk/ui/widgets/quill_promo_widget_content.h"
#include "sdk/ui/widgets/widgets_theme_keys.h"

namespace Quillfern::Ui::Widgets {
namespace {

using namespace UI::Testing;

// A standard card with a countdown and a button, and a promo content
// template, on a 375 x 667 screen.
struct CardScreen : Engine::UI::Testing::UiFixture {
    // Declared before language and the templates, so it is built first and destroyed last among
    // the members.
    PackagedTheme theme;
    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<Engine::GameObject> card, promo;
    QuillBaseWidgetController* controller = nullptr;
    // Filled by the callbacks that Data installs: "shown" for a reported show, "play" for a button
    // click.
    std::vector<std::string> log;

    // The part names given here must match the ones the controller, button and contents look up,
    // as a renamed child would not be found.
    explicit CardScreen(const std::string& code = "en") : UiFixture(375, 667), language(MakeLanguage(code)) {
        card = TemplateRoot("Card");
        // Anchored to both sides of its parent, so the size delta of -32 is taken off the parent's
        // width: 375 gives a card 343 wide. Vertically the anchors coincide and 100 is the height
        // itself.
        Rect(*card).SetAnchors({0, 0.5f}, {1, 0.5f});
        Rect(*card).SetSizeDelta({-32, 100});
        Paint(*card, {0.2f, 0.3f, 0.6f, 1});
        card->AddComponent<Engine::UI::CanvasGroup>();
        card->AddComponent<Engine::UI::LayoutElement>();
        auto content = Stretched(*card, "Content");
        // The timer and the button are both centred 18 below the top edge, the middle of the 36
        // high header.
        auto timer = Child(*content, "Timer", {0, 1}, {0, 1}, {100, 24}, {60, -18});
        Label(*Stretched(*timer, "Text"), "", 14, {1, 1, 1, 1});
        timer->AddComponent<QuillWidgetTimer>();
        auto button = Child(*content, "Button", {1, 1}, {1, 1}, {72, 28}, {-50, -18});
        Paint(*button, {1, 1, 1, 1});
        button->AddComponent<Engine::UI::Button>();
        Label(*Centered(*button, "Text", {60, 20}), "", 14, {0, 0, 0, 1});
        button->AddComponent<QuillWidgetButton>();
        // Loses 36 in height and moves down by half of that, which keeps its lower edge on the
        // card's and leaves the header free above.
        Child(*content, "InternalContent", {0, 0}, {1, 1}, {0, -36}, {0, -18});
        auto base = card->AddComponent<QuillBaseWidgetController>();
        // Lets the first test read the card's height from its layout element.
        base->UpdateRectHeight = true;

        promo = TemplateRoot("Promo");
        Paint(*Stretched(*promo, "Background"), {0.1f, 0.2f, 0.5f, 1});
        auto frame = Child(*promo, "ImageParent", {0, 0.5f}, {0, 0.5f}, {48, 48}, {36, 0});
        Paint(*Stretched(*frame, "Image"), {1, 0.8f, 0.2f, 1});
        // A title 20 high and centred 19 below the top leaves 9 above it, the same as
        // Layout.TitleTopOffset.
        auto title = Child(*promo, "Title", {0, 1}, {1, 1}, {-80, 20}, {36, -19});
        Label(*title, "", 14, {1, 1, 1, 1});
        auto text = Child(*promo, "Text", {0, 0}, {1, 0}, {-80, 26}, {36, 13});
        auto* body = Label(*text, "", 12, {1, 1, 1, 1});
        // Settings returns a copy here, so the change has to be written back. Without wrapping,
        // the long text in the height test would stay on one line and the content would not grow.
        auto wrap = body->Settings();
        wrap.wrap = true;
        body->SetSettings(wrap);
        promo->AddComponent<QuillPromoWidgetContent>();
    }

    // The id is the one Data gives the card, and 66 is the content's default height.
    std::shared_ptr<QuillPromoWidgetContentData> Promo(const std::string& text, bool imageScaleForRtl = true) {
        auto data = std::make_shared<QuillPromoWidgetContentData>(QuillWidgetId{3, 1, 7}, 66, imageScaleForRtl);
        data->Title = "Harvest festival";
        data->Text = text;
        return data;
    }
    // The callbacks capture this fixture, so it has to outlive the cards that use the data. A null
    // content is allowed and stands for a card with nothing to show.
    std::shared_ptr<QuillBaseWidgetData> Data(std::shared_ptr<QuillAbstractWidgetContentData> content, bool withTimer,
                                              bool withButton) {
        auto data = std::make_shared<QuillBaseWidgetData>();
        data->Id = {3, 1, 7};
        data->AnalyticsData = std::make_shared<QuillWidgetAnalyticsData>();
        data->AnalyticsData->WidgetShow = [this](const QuillAbstractWidgetControllerData&) { log.push_back("shown"); };
        data->ContentData = {promo, std::move(content)};
        // Three days ahead, so the countdown cannot run out during a test.
        if (withTimer) data->TimerData = std::make_shared<QuillWidgetTimerData>(Engine::DateTime::Now().AddDays(3));
        if (withButton)
            data->ButtonData = std::make_shared<QuillWidgetButtonData>(
                "Play", [this](const QuillAbstractWidgetControllerData&) { log.push_back("play"); });
        return data;
    }
    // Can be called more than once; each call makes a new copy, and controller then points to the
    // latest.
    QuillBaseWidgetController& Spawn() {
        auto object = UI::Spawn(*card, &canvasObject->GetTransform());
        controller = object->GetComponent<QuillBaseWidgetController>().get();
        return *controller;
    }
};

TEST(QuillBaseWidgetTest, ShowStartsTheCountdownSizesTheButtonAndReportsEachShow) {
    CardScreen screen;
    auto& card = screen.Spawn();
    card.Initialize(screen.Data(screen.Promo("Join now to win"), true, true));
    card.Subscribe();
    ASSERT_TRUE(card.GetWidgetStateOnShow());
    int shows = 0, hides = 0;
    const auto onShow = card.OnShow().Subscribe([&] { ++shows; });
    const auto onHide = card.OnHide().Subscribe([&] { ++hides; });
    card.Show();
    // Lets one frame pass before the timer and the sizes are read.
    screen.Step();
    auto* timer = UI::FindPart<QuillWidgetTimer>(card, "Timer");
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_GE(UI::FindRect(card, "Button")->Size().x, 72);
    // Content 66 plus the 36 header.
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::LayoutElement>(card, ".")->PreferredHeight(), 102);
    // Hiding and showing again must report a second show: two log entries and two OnShow events
    // against one OnHide.
    card.Hide();
    card.Show();
    EXPECT_EQ(screen.log, (std::vector<std::string>{"shown", "shown"}));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 1);
    // The button's theme colours apply without an override.
    EXPECT_EQ(UI::FindPart<Engine::UI::Image>(card, "Button")->GetColor(), *UI::ThemeColor("WidgetsBaseButton"));
    // Differs from the card's id in the third number alone, so the card has to stay. The full
    // match that follows hides it and brings the hide count to 2.
    card.OnWidgetTerminationRequest({3, 1, 8});
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());
    card.OnWidgetTerminationRequest({3, 1, 7});
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    EXPECT_EQ(hides, 2);
}

// Initialize alone must leave the card inactive here, as the test never calls Show.
TEST(QuillBaseWidgetTest, WithoutContentOrTimerAndButtonDataTheCardHidesThoseParts) {
    CardScreen screen;
    auto& card = screen.Spawn();
    card.Initialize(screen.Data(nullptr, false, false));
    EXPECT_FALSE(card.GetWidgetStateOnShow());
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    EXPECT_FALSE(UI::FindObject(card, "Timer")->ActiveSelf());
    EXPECT_FALSE(UI::FindObject(card, "Button")->ActiveSelf());
    // Content data of another type: the content refuses it and the card hides.
    auto& other = screen.Spawn();
    // The plain base type fails the cast to QuillPromoWidgetContentData in OnInit, which then
    // returns false.
    other.Initialize(screen.Data(std::make_shared<QuillBaseWidgetContentData>(QuillWidgetId{}, 10), false, false));
    EXPECT_FALSE(other.GetWidgetStateOnShow());
}

TEST(QuillPromoContentTest, HeightFollowsTheTextsAndThePictureMirrorsOnlyWhenAsked) {
    // When grows is false, the height must be exactly 66, the sum of the default layout: 9 + 20 +
    // 2 + 26 + 9.
    struct Case {
        const char* language;
        std::string text;
        bool imageScaleForRtl;
        bool grows;
        float imageScaleX;
    };
    // The picture is mirrored in one combination, Arabic with imageScaleForRtl false; the last row
    // shows that Arabic by itself is not enough.
    const Case cases[] = {
        {"en", "Join now", true, false, 1},
        {"en",
         "A long text about the event that wraps over several lines of the card so that the content grows by its "
         "height and the card follows it",
         true, true, 1},
        {"ar", "Join now", false, false, -1},
        {"ar", "Join now", true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text.substr(0, 12));
        // The language is chosen when the screen is built, so every case gets its own.
        CardScreen screen(c.language);
        auto& card = screen.Spawn();
        card.Initialize(screen.Data(screen.Promo(c.text, c.imageScaleForRtl), false, false));
        auto* content = card.Content();
        // An assertion and not an expectation, because the lines below use the pointer.
        ASSERT_NE(content, nullptr);
        if (c.grows)
            EXPECT_GT(content->GetContentHeight(), 66);
        else
            EXPECT_FLOAT_EQ(content->GetContentHeight(), 66);
        EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::Image>(*content, "Image")->GetTransform().LocalScale().x,
                        c.imageScaleX);
    }
}

TEST(QuillPromoContentTest, ThePictureFrameTakesTheSpriteSizeAtItsDensity) {
    CardScreen screen;
    auto data = screen.Promo("Join");
    // 200 x 100 pixels at 200 pixels per unit: the density scale is 200 / 100 = 2, so the frame
    // becomes 100 x 50.
    data->Sprite = Engine::Sprite::FromTexture(Engine::Texture::Create(200, 100), 200);
    auto& card = screen.Spawn();
    card.Initialize(screen.Data(data, false, false));
    EXPECT_EQ(UI::FindRect(*card.Content(), "ImageParent")->Size(), (Engine::Vector2{100, 50}));
}

// Equal ids must have equal hashes. Nothing is claimed about the hashes of different ids, since
// they may collide; the set still has to keep both apart through equality.
TEST(WidgetIdentityTest, IdsCompareAndHashByTheirThreeNumbers) {
    const QuillWidgetId a{1, 2, 3}, b{1, 2, 3}, c{1, 2, 4};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(std::hash<QuillWidgetId>{}(a), std::hash<QuillWidgetId>{}(b));
    std::unordered_set<QuillWidgetId> set{a, c};
    EXPECT_EQ(set.size(), 2u);
}

TEST(WidgetSelectionTest, TheCardKindByModeGameModeAndProgress) {
    using T = WidgetSelectionHelper::WidgetType;
    struct Case {
        WidgetProviderMode mode;
        std::optional<std::vector<int>> progress, promo;
        bool hasProgress;
        T expected;
    };
    // The calls below pass 1 as the game mode, so a list holding just 5 excludes it, while a
    // missing list sets no limit.
    const std::vector<int> other{5};
    // The second row has progress, but its progress list lacks mode 1, so no card is expected. In
    // the third the same list makes CheckGameMode fall back to the promo. The forced modes ignore
    // the progress flag, yet ForcePromo still gives None when the promo list lacks the mode.
    const Case cases[] = {
        {WidgetProviderMode::CheckEventProgress, std::nullopt, std::nullopt, false, T::Promo},
        {WidgetProviderMode::CheckEventProgress, other, std::nullopt, true, T::None},
        {WidgetProviderMode::CheckGameMode, other, std::nullopt, false, T::Promo},
        {WidgetProviderMode::CheckGameMode, std::vector<int>{1}, other, false, T::Progress},
        {WidgetProviderMode::ForcePromo, std::nullopt, other, true, T::None},
        {WidgetProviderMode::ForceProgress, std::nullopt, other, false, T::Progress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        QuillWidgetSetup setup;
        setup.Mode = c.mode;
        setup.GameModeForProgressWidget = c.progress;
        setup.GameModeForPromoWidget = c.promo;
        EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, 1, c.hasProgress), c.expected);
    }
    // No setup means no card, even with progress.
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(nullptr, 1, true), T::None);
}

// The promo's title and text and the card's button take the current
// language's faces of their styles and keep the card's text sizes.
TEST(QuillPromoContentTest, TextsAndButtonTakeTheLanguageFacesOfTheirStyles) {
    // Holds the title's face for each language. The shared pointers keep the fonts alive after
    // their screen is gone, so the final comparison cannot be fooled by a reused address.
    std::vector<std::shared_ptr<const Engine::Font>> seen;
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        CardScreen screen(code);
        // Built before the card is initialised, since the labels take their faces during OnInit.
        UI::Testing::PackagedFonts fonts(*screen.language);
        auto& card = screen.Spawn();
        auto data = screen.Promo(std::string(code) == "ar" ? "انضم الآن للفوز" : "Join now to win");
        auto cardData = screen.Data(data, true, true);
        // The texts are replaced before Initialize, because the content reads them there.
        if (std::string(code) == "ar") {
            data->Title = "مهرجان الحصاد";
            cardData->ButtonData->Text = "العب";
        }
        card.Initialize(cardData);
        card.Subscribe();
        card.Show();
        screen.Step();
        auto* content = dynamic_cast<QuillPromoWidgetContent*>(card.Content());
        ASSERT_NE(content, nullptr);
        auto* button = UI::FindPart<QuillWidgetButton>(card, "Button");
        // The sizes are those CardScreen gave the template labels: 14 for the title, 12 for the
        // text and 14 for the button.
        const struct {
            Engine::UI::Text* label;
            Localization::ProjectFontStyle style;
            float size;
        } labels[] = {
            {UI::FindPart<Engine::UI::Text>(*content, "Title"), content->TitleFontStyle, 14},
            {UI::FindPart<Engine::UI::Text>(*content, "Text"), content->TextFontStyle, 12},
            {UI::FindPart<Engine::UI::Text>(*button, "Text"), button->FontStyle, 14},
        };
        for (const auto& l : labels) {
            ASSERT_NE(l.label, nullptr);
            const auto face = fonts.Face(l.style);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(l.label->font, face);
            EXPECT_FLOAT_EQ(l.label->Settings().fontSize, l.size);
        }
        EXPECT_NE(content->TitleFont(), nullptr);
        EXPECT_NE(button->Font(), nullptr);
        // Compares pointers: the button must hold the card's own data object, not a copy.
        EXPECT_EQ(button->WidgetData(), card.Data());
        // The Arabic face's lines are taller and the content grows for them.
        if (std::string(code) == "en") {
            EXPECT_FLOAT_EQ(content->CalculatedHeight(), 66);
        }
        seen.push_back(labels[0].label->font);
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("promo_card_") + code, error)) << error;
    }
    // Both entries exist at this point, as a failed ASSERT in the loop would have left the test.
    EXPECT_NE(seen[0], seen[1]);
}

// The theme keys are looked up by their names, in their declared order, and
// the button's default keys are two of them.
TEST(WidgetsThemeKeysTest, KeysAreLookedUpByTheirNames) {
    EXPECT_EQ(WidgetsThemeColorName(WidgetsThemeColorKey::WidgetsBaseButton), "WidgetsBaseButton");
    EXPECT_EQ(WidgetsThemeColorName(WidgetsThemeColorKey::WidgetsCollectButtonShadow), "WidgetsCollectButtonShadow");
    // Positions count from 0, so this is the thirteenth of the 15 keys. Adding or moving a key
    // ahead of it changes the number.
    EXPECT_EQ(static_cast<int>(WidgetsThemeColorKey::WidgetsRewardedBadgeBackgroundShadow), 12);
    EXPECT_EQ(Extensions::SystemEnumExt::GetEnumValues<WidgetsThemeColorKey>().size(), 15u);
    // A bare button without a game object is enough, since just its default key names are read.
    QuillWidgetButton button;
    EXPECT_EQ(button.ThemeKeyBackground, WidgetsThemeColorName(WidgetsThemeColorKey::WidgetsBaseButton));
    EXPECT_EQ(button.ThemeKeyText, WidgetsThemeColorName(WidgetsThemeColorKey::WidgetsBaseButtonText));
    EXPECT_STREQ(ThemeSettingsWidgets::SettingName, "Ui.Widgets");
}

}  // namespace
}  // namespace Quillfern::Ui::Widgets
