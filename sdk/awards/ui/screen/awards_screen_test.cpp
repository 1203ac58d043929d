#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/awards/ui/screen/awards_header_panel.h"
#include "sdk/awards/ui/screen/awards_screen_templates.h"
#include "sdk/awards/ui/screen/awards_screen_vc.h"
#include "sdk/awards/ui/screen/awards_window_content.h"
#include "sdk/awards/ui/toast/testing/awards_phone_screen.h"
#include "sdk/awards/ui/toast/testing/packaged_texts.h"
#include "sdk/awards/ui/viewer/awards_tabs_viewer_inner_tablet.h"
#include "sdk/awards/ui/viewer/testing/room_awards.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Awards {
namespace {

namespace T = Quillfern::UI::Templates;
using Quillfern::UI::FindPart;
using Quillfern::UI::FindRect;
using K = Engine::Input::InputEvent::Kind;

// The awards screen in a real windows manager (back key = Escape) over the
// real manager and the trophy room's awards, none watched yet.
class AwardsScreenTest : public Testing::AwardsRoomFixture {
protected:
    void SetUp() override {
        AwardsRoomFixture::SetUp();
        Screen = std::make_unique<Testing::AwardsPhoneScreen>(Pump);
        // A phone with a 44-high top bar and a 20-high home indicator.
        auto profile = Engine::Screen::Profile();
        profile.safeArea = Engine::Rect{0, 20, 375, 667 - 20 - 44};
        Engine::Screen::SetProfile(profile);
        Theme = std::make_unique<Quillfern::UI::Testing::PackagedTheme>();
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
    }
    void TearDown() override {
        if (Windows && Windows->IsInitialized()) Windows->Unload();
        WindowsObject.reset();
        Template.reset();
        Manager.reset();
        Theme.reset();
        Screen.reset();
        T::Rect(T::Shelf()).SetSizeDelta({375, 667});
        Core::ScreenUtils::Reset();
        AwardsRoomFixture::TearDown();
    }

    // Landscape tablet before Begin.
    void Tablet() {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-landscape"));
        Core::ScreenUtils::Reset();
        ASSERT_TRUE(Core::ScreenUtils::IsTablet());
        Width = 1024;
        Height = 768;
    }

    // The manager with the active tabs given, the awards claimed when
    // `withAwards`, and the screen's template in a windows manager.
    void Begin(ActiveOptions options = ActiveOptions::Challenges | ActiveOptions::Events, bool withAwards = true) {
        auto setup = MakeSetup();
        setup.LocalizationController = Testing::PackagedTexts("en");
        setup.AwardsAdapterSounds = Sounds;
        AwardsManagerSettings::Values values;
        values.Options = options;
        values.ShowNewAwardsBadges = true;
        values.EnabledSwipes = true;
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), AwardsManagerSettings(values, nullptr));
        ASSERT_TRUE(Run([&] { return Manager->IsCatalogDownloaded(); }));
        if (withAwards) ClaimRoomAwards();
        T::Rect(T::Shelf()).SetSizeDelta({static_cast<float>(Width), static_cast<float>(Height)});
        WindowsObject = T::Stretched(*Screen->CanvasObject, "Windows");
        WindowsObject->AddComponent<Quillfern::UI::DefaultBackButtonListener>();
        Windows = WindowsObject->AddComponent<Quillfern::UI::WindowsManager>().get();
        auto settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
        Template = ScreenTemplates::AddAwardsScreen(*settings, *Manager->Localization());
        Windows->Initialize({settings}, nullptr, nullptr);
        Pump.Step(1.0 / 60);
    }
    AwardsScreenVc& Open() {
        auto* screen = Windows->Open<AwardsScreenVc>();
        EXPECT_NE(screen, nullptr);
        Frames(40);
        Settle();
        return *screen;
    }
    // Every picture asked for has come.
    void Settle() {
        EXPECT_TRUE(Run([this] { return Manager->QfcsContentProvider().RequestsInProcess() == 0; }));
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Pump.Step(1.0 / 60);
    }
    // A sideways drag across the middle of the screen, past the event
    // system's drag threshold, lifted `dx` from its press.
    void Drag(float dx) {
        const Engine::Vector2 from{static_cast<float>(Width) / 2, static_cast<float>(Height) / 2};
        Screen->Inject(K::MouseDown, from);
        for (int i = 1; i <= 3; ++i) Screen->Inject(K::MouseMove, {from.x + dx * static_cast<float>(i) / 4, from.y});
        Screen->Inject(K::MouseMove, {from.x + dx, from.y});
        Screen->Inject(K::MouseUp, {from.x + dx, from.y});
        Frames(40);
    }
    void BackKey() {
        Engine::Input::InputEvent e;
        e.kind = K::KeyDown;
        e.key = Engine::Input::KeyCode::Escape;
        Engine::Input::Current().Inject(e);
        Frames(40);
    }
    void TapSegment(AwardsWindowContent& content, int index) {
        const auto& items = content.Segmented()->Items()->Active();
        ASSERT_LT(static_cast<std::size_t>(index), items.size());
        Screen->Click(*FindRect(*items[static_cast<std::size_t>(index)], "."));
        Frames(40);
    }
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) {
        auto image = Engine::UI::Testing::CaptureCanvases(Width, Height);
        EXPECT_NE(image, nullptr);
        if (!image) return nullptr;
        std::string shot;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, name, shot)) << shot;
        return image;
    }
    static std::optional<std::string> Badge(AwardsWindowContent& content, int index) {
        auto* badge = content.Segmented()->Items()->Active()[static_cast<std::size_t>(index)]->Badge();
        if (!badge || !badge->GetGameObject().ActiveSelf() || !badge->_text) return std::nullopt;
        return badge->_text->GetText();
    }
    std::vector<std::string> Actions() {
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [name, params] : Events()) {
            if (name == "g_awards_action" || name == "g_awards_open") out.push_back(name + " " + params);
        }
        return out;
    }

    std::shared_ptr<Testing::RecordedSounds> Sounds = std::make_shared<Testing::RecordedSounds>();
    std::unique_ptr<Testing::AwardsPhoneScreen> Screen;
    std::unique_ptr<Quillfern::UI::Testing::PackagedTheme> Theme;
    std::shared_ptr<Engine::GameObject> WindowsObject, Template;
    Quillfern::UI::WindowsManager* Windows = nullptr;
    int Width = 375, Height = 667;
};

// Two tabs: the segmented control shows each tab's unwatched count, the
// viewer sits 44 lower; a tap on the other segment switches the tab (and
// clears its badge), a tap on the current one only clicks, a drag pages back.
TEST_F(AwardsScreenTest, TwoTabsSwitchByTapAndDrag) {
    Begin();
    auto& screen = Open();
    auto& content = *screen.Content();
    ASSERT_TRUE(content.WithSegmented());
    EXPECT_TRUE(FindRect(content, AwardsWindowContentBase::SegmentedHolderName)->GetGameObject().ActiveSelf());
    EXPECT_EQ(FindRect(content, AwardsWindowContentBase::ViewerName)->OffsetMax(), (Engine::Vector2{0, -44}));
    EXPECT_EQ(FindRect(content, AwardsWindowContentBase::SeparatorName)->AnchoredPosition(), (Engine::Vector2{0, -44}));
    EXPECT_FALSE(screen.Header()->BackButton()->ActiveSelf());
    EXPECT_TRUE(screen.Header()->DoneButton()->ActiveSelf());
    // The shown tab is watched at once; the other keeps its count.
    EXPECT_EQ(Badge(content, 0), std::nullopt);
    EXPECT_EQ(Badge(content, 1), std::optional<std::string>("2"));
    // The header under the top bar; the tabs reach down to the edge.
    const auto area = FindRect(content, ".")->GetWorldCorners();
    EXPECT_NEAR(area[0].y, 0, 0.5f);
    EXPECT_NEAR(area[2].y, 667 - 44, 0.5f);
    auto phone = Shot("awards_screen_challenges_phone-portrait");

    int changed = 0;
    auto sub = content.TabChanged.Subscribe([&] { ++changed; });
    TapSegment(content, 0);
    EXPECT_EQ(Sounds->clicks, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(content.CurrentIndex(), 0);

    TapSegment(content, 1);
    EXPECT_EQ(Sounds->clicks, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(content.CurrentIndex(), 1);
    EXPECT_EQ(content.Viewer()->CurrentIndex, 1);
    EXPECT_EQ(Badge(content, 1), std::nullopt);
    EXPECT_EQ(content.AwardsToast()->AwardTypes(), std::vector<DataTypes::AwardType>{DataTypes::AwardType::Event});
    EXPECT_NEAR(FindRect(*content.Viewer(), "Tabs")->AnchoredPosition().x, -375, 0.5f);
    Settle();
    auto events = Shot("awards_screen_events_phone-portrait");

    Drag(80);
    EXPECT_EQ(content.CurrentIndex(), 0);
    EXPECT_EQ(content.Segmented()->SelectedIndex(), 0);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Sounds->clicks, 3);
    EXPECT_NEAR(FindRect(*content.Viewer(), "Tabs")->AnchoredPosition().x, 0, 0.5f);

    // Pixel probes: the header is the theme's white, the body below the
    // segmented control differs between the two tabs' first rows.
    ASSERT_TRUE(phone && events);
    const auto statusBar = phone->GetPixel(187, 4);
    EXPECT_GT(statusBar.r, 240);
    EXPECT_GT(statusBar.g, 240);
    // The selected segment's plate is the theme's green, the other segment's is not.
    const auto challenges = phone->GetPixel(40, 122), eventsSegment = phone->GetPixel(220, 122);
    EXPECT_GT(challenges.g, challenges.r + 40);
    EXPECT_GT(eventsSegment.r, 200);
    const auto selected = events->GetPixel(220, 122);
    EXPECT_GT(selected.g, selected.r + 40);
    // The bottom edge is the tabs' background, not the canvas behind.
    const auto bottom = phone->GetPixel(187, 660);
    EXPECT_GT(bottom.r, 200);
}

// One active tab: no segmented control, no badges, the viewer and the
// separator at (0, 0). Without awards the Events tab shows its empty row and
// the Challenges tab its retry row.
TEST_F(AwardsScreenTest, OneTabHasNoSegmentedControl) {
    struct Case {
        const char* name;
        ActiveOptions options;
        const char* shot;
    };
    const Case cases[] = {
        {"events only, empty", ActiveOptions::Events, "awards_screen_events_empty_phone-portrait"},
        {"challenges only, retry", ActiveOptions::Challenges, "awards_screen_retry_phone-portrait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.options, false);
        auto& screen = Open();
        auto& content = *screen.Content();
        EXPECT_FALSE(content.WithSegmented());
        EXPECT_FALSE(FindRect(content, AwardsWindowContentBase::SegmentedHolderName)->GetGameObject().ActiveSelf());
        EXPECT_EQ(FindRect(content, AwardsWindowContentBase::ViewerName)->OffsetMax(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(FindRect(content, AwardsWindowContentBase::SeparatorName)->AnchoredPosition(),
                  (Engine::Vector2{0, 0}));
        Shot(c.shot);
        Windows->Unload();
        WindowsObject.reset();
        Template.reset();
        Manager.reset();
        AwardsDataManager::DeleteAll();
        Frames(1);
    }
}

// The done button and the back key both click, send the "back" action and
// close the screen; the next opening shows the tab left selected.
TEST_F(AwardsScreenTest, DoneAndBackKeyCloseAndTheTabIsKept) {
    Begin();
    auto& screen = Open();
    // Opened without data: the done button, closing from top to bottom.
    EXPECT_FALSE(screen.Data().IsBackButtonType);
    EXPECT_NE(std::dynamic_pointer_cast<Quillfern::UI::QuillTransition>(screen.Data().CloseTransition), nullptr);
    TapSegment(*screen.Content(), 1);
    Screen->Click(*FindRect(*screen.Header(), AwardsHeaderPanel::DoneButtonName));
    Frames(40);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(Sounds->clicks, 2);

    auto& again = Open();
    EXPECT_EQ(&again, &screen);
    EXPECT_EQ(again.Content()->CurrentIndex(), 1);
    EXPECT_EQ(again.Content()->Segmented()->SelectedIndex(), 1);
    BackKey();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(Sounds->clicks, 3);
    const std::string open = R"(g_awards_open {"module_ver":"2.2.0"})";
    const std::string back = R"(g_awards_action {"action":"back","module_ver":"2.2.0"})";
    EXPECT_EQ(Actions(), (std::vector<std::string>{open, back, open, back}));
}

// A landscape tablet shows the screen over the full width with four cups a row.
TEST_F(AwardsScreenTest, TabletLandscape) {
    Tablet();
    Begin();
    auto& screen = Open();
    EXPECT_TRUE(screen.Content()->WithSegmented());
    Shot("awards_screen_tablet-landscape");
    TapSegment(*screen.Content(), 1);
    EXPECT_EQ(screen.Content()->CurrentIndex(), 1);
    Settle();
    Shot("awards_screen_events_tablet-landscape");
}

// The inset content of a landscape tablet: its panel is 112 narrower, the
// island behind the tabs takes the current tab's height; a tab switch fades
// the old tab out in the first 0.15 s and the new one in during the next,
// while the island resizes; a switch during that ends it at once.
TEST_F(AwardsScreenTest, InsetTabletContentFadesTabsOverTheIsland) {
    Tablet();
    Begin();
    auto object = Quillfern::UI::Spawn(*ScreenTemplates::AwardsWindowContentInnerTablet(*Manager->Localization()),
                                       &Screen->CanvasObject->GetTransform());
    auto& content = *object->GetComponent<AwardsWindowContentInnerTablet>();
    AwardsWindowContentData data;
    data.Manager = Manager.get();
    content.OnInit(data);
    Frames(1);
    content.ShowLogic();
    content.OnSubscribe();
    Frames(2);
    Settle();
    EXPECT_FLOAT_EQ(FindRect(content, "InnerContent")->SizeDelta().x, -112);
    EXPECT_FLOAT_EQ(FindRect(content, "InnerContentBackground")->SizeDelta().x, -112);
    EXPECT_TRUE(FindRect(content, AwardsWindowContentBase::SeparatorName)->GetGameObject().ActiveSelf());
    auto& viewer = *dynamic_cast<AwardsTabsViewerInnerTablet*>(content.Viewer());
    ASSERT_EQ(viewer.Tabs.size(), 2u);
    auto& cups = *viewer.Tabs[0]->CanvasGroup();
    auto& medals = *viewer.Tabs[1]->CanvasGroup();
    EXPECT_EQ(cups.alpha, 1);
    EXPECT_EQ(medals.alpha, 0);
    EXPECT_FALSE(medals.blocksRaycasts);
    const float cupsHeight = viewer.Island()->GetRect().height;
    EXPECT_GT(cupsHeight, 100);
    EXPECT_NEAR(cupsHeight, viewer.GetIslandHeight(), 0.5f);
    Shot("awards_inner_tablet-landscape");

    const auto& items = content.Segmented()->Items()->Active();
    Screen->Click(*FindRect(*items[1], "."));  // two frames
    Frames(3);                                 // 5 frames: within the fade-out
    EXPECT_GT(cups.alpha, 0);
    EXPECT_LT(cups.alpha, 1);
    EXPECT_EQ(medals.alpha, 0);
    EXPECT_TRUE(medals.blocksRaycasts);
    EXPECT_FALSE(cups.blocksRaycasts);
    Frames(8);  // 13 frames: within the fade-in
    EXPECT_EQ(cups.alpha, 0);
    EXPECT_GT(medals.alpha, 0);
    EXPECT_LT(medals.alpha, 1);
    EXPECT_TRUE(viewer.IsIslandAnimating());
    Frames(10);
    EXPECT_EQ(medals.alpha, 1);
    EXPECT_FALSE(viewer.IsIslandAnimating());
    Settle();
    EXPECT_NEAR(viewer.Island()->GetRect().height, viewer.GetIslandHeight(), 0.5f);
    Shot("awards_inner_events_tablet-landscape");

    // Back to the cups, and again to the medals mid-way: the first switch ends at once.
    Screen->Click(*FindRect(*items[0], "."));
    Frames(3);
    Screen->Click(*FindRect(*items[1], "."));
    EXPECT_EQ(content.CurrentIndex(), 1);
    Frames(30);
    EXPECT_EQ(cups.alpha, 0);
    EXPECT_EQ(medals.alpha, 1);

    // Turned to portrait: the panel is 32 narrower at once, the tabs rebuild
    // with three medals a row two frames later and the island takes its new
    // height without animation.
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-portrait"));
    Core::ScreenUtils::Reset();
    content.OnOrientationChanged();
    EXPECT_FLOAT_EQ(FindRect(content, "InnerContent")->SizeDelta().x, -32);
    EXPECT_EQ(viewer.Tabs[1]->CountInRow, 4);
    Frames(3);
    EXPECT_EQ(viewer.Tabs[1]->CountInRow, 3);
    EXPECT_FALSE(viewer.IsIslandAnimating());
    EXPECT_NEAR(viewer.Island()->GetRect().height, viewer.GetIslandHeight(), 0.5f);
    content.OnUnsubscribe();
    content.HideLogic();
    EXPECT_FALSE(viewer.IsIslandAnimating());
}

}  // namespace
}  // namespace Quillfern::Awards
