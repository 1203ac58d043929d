// The awards manager's window side on a real windows manager: the trophy
// room opens as a popup on the "OverUI" layer on tablets and as a full
// window on phones, its opening and closing keep IsAwardsOpened, other
// windows are ignored, and nothing follows the manager after Unsubscribe.
// The cup's calendar date, the calendar it opens and the calendar's absence.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "game/adapters/awards/harrowdeck_awards_adapter_challenges.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/awards/i_awards_calendar.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/testing/window_fixture.h"

namespace Harrowdeck::Adapters::Awards {
namespace {

using Quillfern::UI::Testing::HeldAnimation;
using Quillfern::UI::Testing::WindowA;
using Quillfern::UI::Testing::WindowB;
using Quillfern::UI::Testing::WindowScreen;

// The trophy room is window A of the test screen; B is any other window.
struct AwardsWindows : WindowScreen {
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Awards");
    std::shared_ptr<HarrowdeckAwardsManager> awards = object->AddComponent<HarrowdeckAwardsManager>();

    explicit AwardsWindows(const char* profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Quillfern::Core::ScreenUtils::Reset();
        awards->Window = AwardsWindowType::Of<WindowA>();
        awards->Subscribe(*manager);
    }
    // Lets the windows' show and hide animations and the transition finish.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            HeldAnimation::Release();
            pump.Step(0.05);
        }
    }
};

TEST(HarrowdeckAwardsManagerTest, OpensAsAPopupOverTheUiOnTabletsAndAsAFullWindowOnPhones) {
    struct Case {
        const char* profile;
        bool popup;
        std::string layer;
    };
    for (const Case& c : {Case{"tablet-landscape", true, HarrowdeckAwardsManager::TabletSortingLayer},
                          Case{"phone-portrait", false, std::string(Engine::SortingLayers::DefaultName)}}) {
        SCOPED_TRACE(c.profile);
        AwardsWindows screen(c.profile);
        screen.manager->Open<WindowB>();
        screen.Settle();
        ASSERT_FALSE(screen.awards->IsAwardsOpened());

        screen.awards->OpenAwards();
        screen.Settle();
        EXPECT_TRUE(screen.awards->IsAwardsOpened());
        auto* window = screen.manager->GetController<WindowA>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(screen.manager->IsTopPopup(), c.popup);
        auto canvas = window->GetView()->GetComponent<Engine::UI::Canvas>();
        EXPECT_EQ(canvas ? canvas->sortingLayerName : std::string(Engine::SortingLayers::DefaultName), c.layer);
    }
}

TEST(HarrowdeckAwardsManagerTest, ClosingTheTrophyRoomClearsTheFlagAndOtherWindowsAreIgnored) {
    AwardsWindows screen("phone-portrait");
    screen.awards->OpenAwards();
    screen.Settle();
    ASSERT_TRUE(screen.awards->IsAwardsOpened());

    // Another window over it and closed again leaves the flag alone.
    screen.manager->Open<WindowB>(true);
    screen.Settle();
    screen.manager->Close<WindowB>();
    screen.Settle();
    EXPECT_TRUE(screen.awards->IsAwardsOpened());

    screen.manager->Close<WindowA>();
    screen.Settle();
    EXPECT_FALSE(screen.awards->IsAwardsOpened());

    // Unsubscribed, the manager neither opens nor follows the windows.
    screen.awards->Unsubscribe();
    EXPECT_EQ(screen.awards->Windows(), nullptr);
    screen.awards->OpenAwards();
    screen.Settle();
    EXPECT_FALSE(screen.manager->IsOpened<WindowA>());
    screen.manager->Open<WindowA>();
    screen.Settle();
    EXPECT_FALSE(screen.awards->IsAwardsOpened());
}

TEST(HarrowdeckAwardsManagerTest, WithoutATrophyRoomWindowTypeNothingOpens) {
    AwardsWindows screen("phone-portrait");
    screen.awards->Window = {};
    screen.awards->OpenAwards();
    screen.Settle();
    EXPECT_FALSE(screen.manager->IsOpened<WindowA>());
    EXPECT_FALSE(screen.awards->IsAwardsOpened());
}

TEST(HarrowdeckAwardsAdapterChallengesTest, ACupsMonthIsItsFirstDayAsADailyChallengeDate) {
    struct Case {
        int year, month;
        std::optional<std::uint32_t> date;
    };
    const Case cases[] = {
        {2024, 3, 1709251200u},  // 2024-03-01 00:00
        {1970, 1, 0u},
        {2024, 12, 1733011200u},
        {2024, 0, std::nullopt},
        {2024, 13, std::nullopt},
        {1969, 12, std::nullopt},
        {2106, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(HarrowdeckAwardsAdapterChallenges::MonthStartDate(c.year, c.month), c.date);
    }
}

struct RecordedCalendar final : IAwardsCalendar {
    std::vector<AwardsCalendarRequest> opened;
    void OpenCalendar(const AwardsCalendarRequest& request) override { opened.push_back(request); }
};

TEST(HarrowdeckAwardsAdapterChallengesTest, ACupOpensTheCalendarItIsGivenOnlyForADateAndClosesTheTrophyRoomFirst) {
    auto calendar = std::make_shared<RecordedCalendar>();
    int closed = 0;
    HarrowdeckAwardsAdapterChallenges challenges(calendar, [&] {
        ++closed;
        EXPECT_TRUE(calendar->opened.empty()) << "the room closes before the calendar opens";
    });
    EXPECT_FALSE(challenges.OpenCalendar(2024, 13));
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(challenges.OpenCalendar(2024, 3));
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(calendar->opened.size(), 1u);
    EXPECT_EQ(calendar->opened[0].MonthDate, 1709251200u);
    EXPECT_EQ(calendar->opened[0].Placement, CalendarPlacementAwards);
}

TEST(HarrowdeckAwardsAdapterChallengesTest, WithoutACalendarACupOpensNothingAndKeepsTheTrophyRoom) {
    int closed = 0;
    HarrowdeckAwardsAdapterChallenges challenges(nullptr, [&closed] { ++closed; });
    EXPECT_FALSE(challenges.OpenCalendar(2024, 3));
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Awards
