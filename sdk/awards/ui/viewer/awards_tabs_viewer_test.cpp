/*
 * Drives the paged viewer with injected mouse events on a simulated phone and checks the page
 * index, the strip's position and the raised events. Begin builds a manager, waits for its
 * catalogue, claims the awards, spawns the viewer and takes it through Initialize, ShowLogic and
 * Subscribe. Drag then sends a gesture through the screen's input. Time is advanced by stepping
 * Pump, so checks on a moved strip come after enough steps for the animation to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/awards/ui/toast/testing/awards_phone_screen.h"
#include "sdk/awards/ui/toast/testing/packaged_texts.h"
#include "sdk/awards/ui/viewer/awards_tabs_viewer.h"
#include "sdk/awards/ui/viewer/awards_viewer_templates.h"
#include "sdk/awards/ui/viewer/testing/room_awards.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/packaged_theme.h"

namespace Quillfern::Awards {
namespace {

namespace T = Quillfern::UI::Templates;
using DataTypes::AwardsTabType;

// Keeps the year and month of each request in order, so a test can check both what was opened and
// how often.
struct RecordedCalendar : IAwardsAdapterChallenges {
    std::vector<std::pair<int, int>> opened;
    bool OpenCalendar(int year, int month) override {
        opened.emplace_back(year, month);
        return true;
    }
};

// The paged viewer on a phone over the real manager: cups of January to
// March 2026 and two medals, each with a picture on the stand-in CDN.
class AwardsTabsViewerTest : public Testing::AwardsRoomFixture {
protected:
    void SetUp() override {
        AwardsRoomFixture::SetUp();
        Screen = std::make_unique<Testing::AwardsPhoneScreen>(Pump);
        Theme = std::make_unique<UI::Testing::PackagedTheme>();
        Core::ScreenUtils::Reset();
    }
    void TearDown() override {
        // The viewer hangs under the screen's canvas, so it is released before the screen.
        ViewerObject.reset();
        Theme.reset();
        Screen.reset();
        // Reset at both ends of a test, so that screen state does not carry over into the next
        // one.
        Core::ScreenUtils::Reset();
        AwardsRoomFixture::TearDown();
    }
    AwardsTabsViewer& Begin(bool swipes = true, const std::string& language = "en") {
        auto setup = MakeSetup();
        setup.LocalizationController = Testing::PackagedTexts(language);
        // The fixture keeps its own shared pointer, so the recorded requests stay readable after
        // the setup has been moved into the manager.
        setup.AdapterChallenges = Calendar;
        AwardsManagerSettings::Values values;
        values.Options = ActiveOptions::Challenges | ActiveOptions::Events;
        values.EnabledSwipes = swipes;
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), AwardsManagerSettings(values, nullptr));
        // The manager loads its catalogue over several pumped steps; the claims below wait until
        // it is there.
        EXPECT_TRUE(Run([&] { return Manager->IsCatalogDownloaded(); }));
        Palette::Configure();
        Palette::ConfigureInternal();
        ClaimRoomAwards();
        auto* texts = Manager->Localization();
        ViewerObject = UI::Spawn(*ViewerTemplates::TabsViewer(texts->GetValueByKey("awards_events_empty_title"),
                                                              texts->GetValueByKey("awards_events_empty_desc")),
                                 &Screen->CanvasObject->GetTransform());
        auto& viewer = *ViewerObject->GetComponent<AwardsTabsViewer>();
        viewer.Initialize(*Manager);
        Pump.Step(1.0 / 60);
        viewer.ShowLogic({AwardsTabType::Challenges, AwardsTabType::Events}, 0, true);
        viewer.Subscribe();
        Pump.Step(1.0 / 60);
        return viewer;
    }
    // A finger pressed mid-screen, moved 20 sideways (past the event system's
    // drag threshold of 13 at 200 dpi) towards `dx`, then to `dx` and lifted there.
    void Drag(float dx) {
        const Engine::Vector2 from{187, 400};
        using K = Engine::Input::InputEvent::Kind;
        Screen->Inject(K::MouseDown, from);
        // The overshoot lets a very short drag count as one. For dx = -4 the pointer goes from 187
        // to about 180.3, 173.7 and 167, then back to 183, so the drag has begun but ends 4 units
        // left of its press.
        const float overshoot = dx < 0 ? -20.0f : 20.0f;
        for (int i = 1; i <= 3; ++i)
            Screen->Inject(K::MouseMove, {from.x + overshoot * static_cast<float>(i) / 3, from.y});
        Screen->Inject(K::MouseMove, {from.x + dx, from.y});
        Screen->Inject(K::MouseUp, {from.x + dx, from.y});
        // 40 steps of 1/60 s are about 0.67 s, twice the pager's default 0.33 s.
        for (int i = 0; i < 40; ++i) Pump.Step(1.0 / 60);  // the page animation ends
    }
    float StripX(AwardsTabsViewer& viewer) { return UI::FindRect(viewer, "Tabs")->AnchoredPosition().x; }

    std::shared_ptr<RecordedCalendar> Calendar = std::make_shared<RecordedCalendar>();
    std::unique_ptr<Testing::AwardsPhoneScreen> Screen;
    std::unique_ptr<UI::Testing::PackagedTheme> Theme;
    std::shared_ptr<Engine::GameObject> ViewerObject;
};

// A drag that ends within 5 units of its press snaps back; one beyond moves
// a page the way it went (mirrored in Arabic) and raises TabChanged; with
// swipes off the strip stays.
TEST_F(AwardsTabsViewerTest, SidewaysDragsPageTheTabs) {
    // `page` is the expected index after the drag; the expected strip position and TabChanged
    // events are derived from it.
    struct Case {
        const char* name;
        bool swipes;
        const char* language;
        float dx;
        int page;
    };
    // -4 and -6 lie on either side of the pager's default snap threshold of 5. The Arabic case
    // drags right and still expects page 1.
    const Case cases[] = {
        {"4 left snaps back", true, "en", -4, 0},
        {"6 left pages on", true, "en", -6, 1},
        {"60 right on the first page springs back", true, "en", 60, 0},
        {"arabic: right pages on", true, "ar", 60, 1},
        {"swipes off", false, "en", -60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& viewer = Begin(c.swipes, c.language);
        EXPECT_EQ(viewer.UsesSwipes(), c.swipes);
        EXPECT_EQ(viewer.Strip()->Enabled(), c.swipes);
        std::vector<int> changed;
        auto sub = viewer.TabChanged.Subscribe([&](int index) { changed.push_back(index); });
        Drag(c.dx);
        EXPECT_EQ(viewer.CurrentIndex, c.page);
        // A page is 375 wide here, so page 1 puts the strip at -375 and page 0 at 0.
        EXPECT_NEAR(StripX(viewer), -375.0f * static_cast<float>(c.page), 0.5f);
        // A page change must raise the event exactly once, and a drag that stays on page 0 must
        // not raise it.
        EXPECT_EQ(changed, c.page == 0 ? std::vector<int>{} : std::vector<int>{c.page});
        // The next case calls Begin again within the same test. The viewer was initialized with a
        // reference to the manager, so it goes first; DeleteAll then removes the award data so
        // that the next case does not start from this one's claims.
        ViewerObject.reset();
        Manager.reset();
        AwardsDataManager::DeleteAll();
        Pump.Step(1.0 / 60);
    }
}

// Starting a sideways drag on the first tab builds the second tab's rows
// and raises TabActivated for it; a tap on a shown cup opens its calendar.
TEST_F(AwardsTabsViewerTest, ADragReadiesTheNeighbourAndATapOpensACup) {
    auto& viewer = Begin();
    ASSERT_EQ(viewer.Tabs.size(), 2u);
    EXPECT_TRUE(viewer.Tabs[0]->IsShowed);
    EXPECT_FALSE(viewer.Tabs[1]->IsShowed);
    std::vector<int> activated;
    auto sub = viewer.TabActivated.Subscribe([&](int index) { activated.push_back(index); });
    // Too short to change the page, yet long enough to start a drag: the neighbour must be built
    // at the start, not on arrival.
    Drag(-4);
    EXPECT_TRUE(viewer.Tabs[1]->IsShowed);
    EXPECT_EQ(activated, std::vector<int>{1});
    EXPECT_EQ(viewer.CurrentIndex, 0);

    // The pictures arrive through the content provider, and the cup's sprite is checked below, so
    // the test first waits until no request is running.
    ASSERT_TRUE(Run([this] { return Manager->QfcsContentProvider().RequestsInProcess() == 0; }));
    // The cast gives null if row 3 is of another kind, and the assertion then ends the test before
    // the row is used.
    auto* row = dynamic_cast<ChallengeRowView*>(viewer.Tabs[0]->Scroller()->RowAt(3));
    ASSERT_NE(row, nullptr);
    auto& march = *row->Cells()[0];
    ASSERT_TRUE(march.IsSpriteSet());
    Pump.Step(1.0 / 60);
    Screen->Click(*UI::FindRect(march, "Icon"));
    // The single entry shows that the first cell of that row is the March cup and that one tap
    // opens the calendar once.
    EXPECT_EQ(Calendar->opened, (std::vector<std::pair<int, int>>{{2026, 3}}));

    viewer.Select(1);
    for (int i = 0; i < 40; ++i) Pump.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(StripX(viewer), -375);
    // Hiding must also clear tab 0, which is not the current tab at this point.
    viewer.HideLogic();
    EXPECT_FALSE(viewer.Tabs[0]->IsShowed);
    EXPECT_FALSE(viewer.Tabs[0]->Scroller()->HasRows());
}

}  // namespace
}  // namespace Quillfern::Awards
