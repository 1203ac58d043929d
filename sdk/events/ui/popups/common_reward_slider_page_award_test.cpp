// The award pages of the reward popup: each page's award id asks the events
// controller's awards for the picture; the page shows the themed spinner
// while it loads, then the picture or the no-connection placeholder; an answer
// that comes after the popup closed touches nothing.

#include "sdk/events/ui/popups/common_reward_slider_page_award.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "sdk/events/ui/common/common_events_spinner.h"
#include "sdk/events/ui/common/themed_ui_targets.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/events/ui/popups/testing/popup_screen.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {
namespace {

using UI::Templates::Rect;

const Themes::Color SpinnerColor{0.95f, 0.75f, 0.2f, 1}, NoWifiColor{0.85f, 0.3f, 0.3f, 1};

// Each call makes a new sprite, so the tests can tell pictures apart by pointer even when size and
// colour are equal.
std::shared_ptr<const Engine::Sprite> Square(const char* name, int size, Engine::Color32 color) {
    auto texture = Engine::Texture::Create(size, size, name);
    texture->Fill(color);
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f},
                                  100);
}

// Thumbnail requests held until the test answers them.
class HeldAwards final : public IEventAwardsService {
public:
    struct Request {
        std::function<void(const AwardSprite&)> loaded;
        std::function<void()> failed;
    };
    // Keyed by award id: a second request for the same id replaces the callbacks of the first, so
    // the tests give each page its own id.
    std::map<std::uint32_t, Request> requests;

    void CacheThumbnail(std::uint32_t /*awardId*/) override {}
    void ProvideThumbnail(std::uint32_t awardId, std::function<void(const AwardSprite&)> onLoaded,
                          std::function<void()> onFailed) override {
        requests[awardId] = {std::move(onLoaded), std::move(onFailed)};
    }
    void ClaimEventAward(std::uint32_t, bool, const std::optional<AwardClaimParams>&) override {}
};

// The award pages' two colours, as a theme provider of the app.
class PageColors final : public Themes::IThemeProvider {
public:
    // An unknown key returns false and leaves the colour as it was, which sends the page to its
    // white fallback. Neither test colour is white, so a missed lookup shows up in the colour
    // checks.
    bool GetColor(const std::string& key, Themes::Color& color) override {
        if (key == "award_spinner") color = SpinnerColor;
        if (key == "award_no_wifi") color = NoWifiColor;
        return key == "award_spinner" || key == "award_no_wifi";
    }
    bool GetSprite(const std::string&, Themes::SpritePtr&) override { return false; }
    bool GetSpriteExtended(const std::string&, Themes::SpritePtr&, float&) override { return false; }
    bool GetState(const std::string&, bool&) override { return false; }
    void ThemeChanged(const std::string&) override {}
};

// Opens a real reward popup whose award requests stay pending until a test answers them. SetUp
// puts the held service and the colour provider in place, AwardPage builds one template per id,
// OpenAwards pairs templates with ids, and the static helpers read back what the page's image
// shows.
class AwardPagesTest : public Testing::PopupScreenTest {
protected:
    std::shared_ptr<PageColors> colors = std::make_shared<PageColors>();
    std::shared_ptr<HeldAwards> held = std::make_shared<HeldAwards>();
    std::shared_ptr<const Engine::Sprite> spinner = Square("spinner", 16, {255, 255, 255, 255});
    std::shared_ptr<const Engine::Sprite> noWifi = Square("no_wifi", 16, {255, 255, 255, 255});

    void SetUp() override {
        PopupScreenTest::SetUp();
        // Set before OpenScreen; the test that runs without a service follows the same order,
        // changing awards and then opening the screen again.
        awards = held;
        Themes::ThemeManager::RegisterThemeProvider(colors);
        OpenScreen("phone-portrait");
    }
    void TearDown() override {
        // The registration is made through static ThemeManager calls and not through the fixture,
        // so it has to be undone here or the colours would carry over into later tests.
        Themes::ThemeManager::UnregisterThemeProvider(colors);
        PopupScreenTest::TearDown();
    }

    // A page template: the award image (with its spinner) over the description.
    std::shared_ptr<CommonRewardSliderPage> AwardPage(const std::string& key) {
        auto object = UI::Templates::Stretched(UI::Templates::Shelf(), "Page");
        // Templates wait inactive; the slider activates each copy when it shows it.
        object->SetActive(false);
        // The 10 by 10 starting size matches none of the page's three sizes, so a check for 48,
        // 120 or 72 passes only if the page resized the image.
        auto picture = UI::Templates::Child(*object, "AwardImage", {0.5f, 1}, {0.5f, 1}, {10, 10}, {0, -80});
        UI::Templates::Paint(*picture, {1, 1, 1, 1});
        // Starts disabled, so a turning spinner proves that the page switched it on.
        picture->AddComponent<CommonEventsSpinner>()->SetEnabled(false);
        auto description = UI::Templates::Child(*object, "Description", {0, 1}, {1, 1}, {-48, 60}, {0, -170});
        Rect(*description).SetPivot({0.5f, 1});
        UI::Templates::Label(*description, "", 17, {1, 1, 1, 1});
        auto page = object->AddComponent<CommonRewardSliderPageAward>();
        page->_localizationKey = key;
        // Matches the description's offset of -170, so the page's height is the space above the
        // text plus the text: a description 40 high gives 210.
        page->_additionalHeight = 170;
        page->_awardSize = {120, 120};
        page->_spinnerSize = {48, 48};
        page->_noWifiSize = {72, 72};
        page->_spinnerSprite = spinner;
        page->_noWifiSprite = noWifi;
        page->_colorKeySpinner = "award_spinner";
        page->_colorKeyNoWifi = "award_no_wifi";
        contents.push_back(object);
        return page;
    }
    CommonRewardPopupVc& OpenAwards(std::vector<std::uint32_t> ids) {
        CommonRewardPopupSettings s;
        s.LocalizedTitle = Text("um_events_reward_popup_title");
        s.LocalizedButtonNext = Text("um_events_popup_next");
        s.LocalizedButtonDone = Text("common_done");
        std::vector<std::any> data;
        // Templates and data are matched by index, so both grow in the same pass. The ids stay
        // std::uint32_t inside the std::any, the one type the award page accepts.
        for (const auto id : ids) {
            s.PagesTemplates.push_back(AwardPage("um_events_reward_page_1"));
            data.emplace_back(id);
        }
        s.SpecificPagesObjects = data;
        // The false tells the page that the text needs no right-to-left line fixing.
        s.Translator = [this](const std::string& key) { return std::pair{Text(key), false}; };
        s.AnalyticsEventMeta = meta;
        EXPECT_TRUE(OpenCommonReward(*ui, s, true));
        Settle();
        return *Popup<CommonRewardPopupVc>();
    }
    // The award image of the popup's page `index` (its pages in order).
    static Engine::UI::Image* ImageOf(const Engine::Component& popup, std::size_t index) {
        const auto pages = popup.GetGameObject().GetComponentsInChildren<CommonRewardSliderPageAward>();
        // An index past the last page gives null, which the tests catch with ASSERT_NE before
        // using the image.
        if (index >= pages.size()) return nullptr;
        return UI::FindPart<Engine::UI::Image>(*pages[index], "AwardImage");
    }
    static bool Spinning(const Engine::UI::Image& image) {
        // An image without the spinner component counts as not spinning.
        auto turning = image.GetGameObject().GetComponent<CommonEventsSpinner>();
        return turning && turning->IsSpinning();
    }
    static Engine::Vector2 SizeOf(const Engine::UI::Image& image) {
        // The cast is to a reference, so a transform of another type throws std::bad_cast instead
        // of yielding a wrong size.
        return dynamic_cast<Engine::UI::RectTransform&>(image.GetTransform()).SizeDelta();
    }
};

// What one page should show after its answer; the position in the table is the page's index in the
// popup.
struct Outcome {
    const char* name;
    bool loads;
    Engine::Vector2 size;
    Themes::Color color;
};

// Each page loads with the themed spinner, then shows the award in white or the themed placeholder.
TEST_F(AwardPagesTest, APageSpinsWhileItsAwardLoadsThenShowsTheAwardOrThePlaceholder) {
    auto& popup = OpenAwards({31, 32});
    // Both pages ask while the popup opens, and nothing has been answered yet, so the loop below
    // sees the pure loading state.
    ASSERT_EQ(held->requests.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* image = ImageOf(popup, i);
        ASSERT_NE(image, nullptr);
        // Compared by pointer: the spinner and no-connection squares are both white and 16 wide,
        // so only identity separates them.
        EXPECT_EQ(image->Sprite(), spinner);
        EXPECT_EQ(image->GetColor(), ToEngineColor(SpinnerColor));
        EXPECT_FLOAT_EQ(SizeOf(*image).x, 48);
        EXPECT_TRUE(Spinning(*image));
    }
    EXPECT_TRUE(screen->Shot("events_reward_popup_award_loading"));

    const auto award = Square("award_31", 32, {60, 160, 230, 255});
    // One answer of each kind, matched by id: page 0 (id 31) gets its picture and page 1 (id 32)
    // fails. Both callbacks run inside these calls, so the checks can follow without settling.
    held->requests[31].loaded(award);
    held->requests[32].failed();
    // The award is expected at 120 in plain white, the placeholder at 72 in the theme's
    // no-connection colour.
    const Outcome outcomes[] = {{"award", true, {120, 120}, {1, 1, 1, 1}}, {"no wifi", false, {72, 72}, NoWifiColor}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& o = outcomes[i];
        SCOPED_TRACE(o.name);
        auto* image = ImageOf(popup, i);
        EXPECT_EQ(image->Sprite(), o.loads ? award : noWifi);
        EXPECT_EQ(image->GetColor(), ToEngineColor(o.color));
        EXPECT_FLOAT_EQ(SizeOf(*image).x, o.size.x);
        EXPECT_FALSE(Spinning(*image)) << "the spinner kept turning";
    }
    Settle();
    EXPECT_TRUE(screen->Shot("events_reward_popup_award_shown"));
}

// A picture that arrives once the popup and its pages are gone is dropped.
TEST_F(AwardPagesTest, AnAwardArrivingAfterThePopupClosedIsDropped) {
    OpenAwards({31});
    // Makes sure the entry exists, since operator[] below would otherwise insert empty functions,
    // and calling one throws.
    ASSERT_EQ(held->requests.count(31), 1u);
    ASSERT_TRUE(ui->CloseCommonPopup<CommonRewardPopupVc>(true));
    Settle();
    ASSERT_EQ(TopId(), "");
    // The held callbacks outlive the page, so both are called to cover the success and the failure
    // path. There is no picture left to inspect; the test passes if neither call reaches a
    // destroyed page.
    held->requests[31].loaded(Square("award_31", 32, {60, 160, 230, 255}));
    held->requests[31].failed();
}

// A datum that is no award id starts no load; without an awards sub-controller the placeholder shows.
TEST_F(AwardPagesTest, OnlyAnAwardIdLoadsAndNoAwardsServiceShowsThePlaceholder) {
    auto page = AwardPage("um_events_reward_page_1");
    page->GetGameObject().SetActive(true);
    // The text "31" reads like an id but has the wrong type, so the page only measures itself. It
    // is called directly, without a popup, which is why the template had to be activated by hand.
    page->ShowAndGetHeight(std::any(std::string("31")));
    EXPECT_TRUE(held->requests.empty());

    awards = nullptr;
    OpenScreen("phone-portrait");
    // No answer is given by hand here: the placeholder must already be up, and the spinner
    // stopped, once the popup has opened.
    auto& popup = OpenAwards({31});
    auto* image = ImageOf(popup, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Sprite(), noWifi);
    EXPECT_FALSE(Spinning(*image));
}

}  // namespace
}  // namespace Quillfern::Events::Core
