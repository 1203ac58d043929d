/*
 * Runs the real tabs against the fixture's server and compares the rows they build. A test
 * publishes a catalog, starts the manager, claims awards, then places a tab and shows it;
 * Describe() turns the resulting items into a short text to compare. The order matters: Catalog()
 * comes before Begin(), which downloads it, and claims and tabs come after Begin(), because they
 * use the manager. Tabs are dropped before the manager they were shown with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/ui/tabs/awards_tabs.h"
#include "sdk/awards/ui/tabs/awards_tabs_templates.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/awards/ui/toast/testing/awards_phone_screen.h"
#include "sdk/awards/ui/toast/testing/packaged_texts.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/packaged_theme.h"

namespace Quillfern::Awards {
namespace {

namespace T = Quillfern::UI::Templates;

// The row list as text: "s16" a space, "h2026" a header, "r3" a row of three
// awards, "empty" and "retry" the message rows.
std::string Describe(const std::vector<AwardsTabItem>& items) {
    // Tokens are parted by single spaces: the items 16, "2026", 16, a row of three cups and 24
    // give "s16 h2026 s16 r3 s24".
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += ' ';
        if (const auto* text = std::get_if<std::string>(&item)) {
            out += "h" + *text;
        } else if (const auto* space = std::get_if<int>(&item)) {
            out += "s" + std::to_string(*space);
        } else if (std::holds_alternative<EmptyRowData>(item)) {
            out += "empty";
        } else if (std::holds_alternative<RetryRowData>(item)) {
            out += "retry";
        } else if (const auto* cups = std::get_if<ChallengeRowData>(&item)) {
            out += "r" + std::to_string(cups->Awards.size());
        } else if (const auto* medals = std::get_if<EventRowData>(&item)) {
            out += "r" + std::to_string(medals->Awards.size());
        }
    }
    return out;
}

// Cup ids are 100 × year-offset + month (101 = January 2026, 212 = December
// 2025); medal ids from 1000. Every award has a picture on the stand-in CDN.
class AwardsTabsTest : public Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        // Fixes the reachability so that the outcome does not depend on the network of the machine
        // running the test.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        Screen = std::make_unique<Testing::AwardsPhoneScreen>(Pump);
        Theme = std::make_unique<UI::Testing::PackagedTheme>();
        Core::ScreenUtils::Reset();
    }
    void TearDown() override {
        // The reverse of SetUp(): the tabs hang under the screen's canvas, so they are released
        // before the screen, and both before the fixture is taken down.
        Tabs.clear();
        Theme.reset();
        Screen.reset();
        Core::ScreenUtils::Reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        AwardsModuleFixture::TearDown();
    }
    // Month and year are passed as text, as the catalog holds them, so a test can also give a year
    // that is not a number.
    static ServiceAward Cup(std::uint32_t id, const std::string& month, const std::string& year) {
        return CatalogAward(id, "dc", 0, 0, {{"dc_month", month}, {"dc_year", year}});
    }
    // Takes the list by value because it fills in each award's checksum from the very bundle it
    // has just put on the server; the two have to agree. Award 101, for example, gets a bundle
    // with one 8 by 8 picture named "t101".
    void Catalog(std::vector<ServiceAward> awards) {
        for (auto& award : awards) {
            const auto thumb = Testing::Bundle({{"t" + std::to_string(award.AwardId), Testing::Png(8, 8)}});
            Server.SetFile("/cdn/" + award.Res + "/thumbnail", thumb);
            award.Crc = {Testing::Crc(thumb), 0};
        }
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, awards, "etag-1");
    }
    AwardsManager& Begin(bool waitForCatalog = true) {
        auto setup = MakeSetup();
        setup.LocalizationController = Testing::PackagedTexts();
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), AwardsModuleFixture::Tabs());
        // A test whose server refuses the catalog passes false, since this wait would otherwise
        // fail.
        if (waitForCatalog) {
            EXPECT_TRUE(Run([&] { return Manager->IsCatalogDownloaded(); }));
        }
        // Configure() reads the colours only on its first call in the process. The direct
        // ConfigureInternal() makes the palette follow the theme created for this test, not one
        // left from an earlier test.
        Palette::Configure();
        Palette::ConfigureInternal();
        return *Manager;
    }
    void ClaimCup(std::uint32_t id, int current, int required = 31) {
        // The claim comes first, so that the award exists when its progress is set. No time is
        // given: a cup is placed by the month and year of its catalog entry.
        Manager->ClaimAward(ClaimAwardModel(id, DataTypes::AwardType::Challenge, false, std::nullopt));
        Manager->SetChallengeAwardValues(ChallengeAwardValueModel(id, current, required));
    }
    void ClaimMedal(std::uint32_t id, std::uint64_t at, ClaimAwardModel::Params params = {}) {
        // `at` is in Unix seconds and decides the year the medal is listed under. An empty map is
        // passed on as no parameters at all.
        Manager->ClaimAward(ClaimAwardModel(id, DataTypes::AwardType::Event, false, at, false,
                                            params.empty() ? std::nullopt : std::optional(params)));
    }
    // A tab from its template in `rect` (left, top, width, height) of the canvas.
    template <typename Tab>
    Tab& Place(const std::shared_ptr<Engine::GameObject>& original, Engine::Rect rect) {
        auto tab = UI::Spawn(*original, &Screen->CanvasObject->GetTransform());
        auto& r = T::Rect(*tab);
        // Anchor and pivot are both at the top left, where y grows upward, so the distance from
        // the top is negated: a top of 40 becomes a y of -40.
        r.SetAnchors({0, 1}, {0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({rect.width, rect.height});
        r.SetAnchoredPosition({rect.x, -rect.y});
        // The list holds the spawned object; do not use the returned reference after Tabs.clear().
        Tabs.push_back(tab);
        Pump.Step(1.0 / 60);
        return *tab->GetComponent<Tab>();
    }
    AwardsTabChallenges& ChallengesTab(Engine::Rect rect = {0, 0, 375, 667}) {
        return Place<AwardsTabChallenges>(TabTemplates::ChallengesTab(), rect);
    }
    // Needs Begin() first, because the texts of the empty row come from the manager's
    // localization.
    AwardsTabEvents& EventsTab(Engine::Rect rect = {0, 0, 375, 667}) {
        auto* texts = Manager->Localization();
        return Place<AwardsTabEvents>(TabTemplates::EventsTab(texts->GetValueByKey("awards_events_empty_title"),
                                                              texts->GetValueByKey("awards_events_empty_desc")),
                                      rect);
    }
    void Shot(const std::string& name, int width, int height) {
        // Pictures load in the background. The capture waits until no request is running, then
        // steps three more frames so that what has arrived can be laid out and drawn.
        SettleArt();
        for (int i = 0; i < 3; ++i) Pump.Step(1.0 / 60);
        std::string shot;
        auto image = Engine::UI::Testing::CaptureCanvases(width, height);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, name, shot)) << shot;
    }
    void SettleArt() {
        ASSERT_TRUE(Run([this] { return Manager->QfcsContentProvider().RequestsInProcess() == 0; }));
    }
    void Tablet() {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-landscape"));
        // The reset follows the profile change, so that the checks below answer for the tablet and
        // not for the phone.
        Core::ScreenUtils::Reset();
        ASSERT_TRUE(Core::ScreenUtils::IsTablet());
        ASSERT_TRUE(Core::ScreenUtils::IsLandscape());
    }

    std::unique_ptr<Testing::AwardsPhoneScreen> Screen;
    std::unique_ptr<UI::Testing::PackagedTheme> Theme;
    // Hides the fixture's function of the same name, which is why Begin() calls that one by its
    // qualified name.
    std::vector<std::shared_ptr<Engine::GameObject>> Tabs;
};

// The row list of the cups: years newest first, months December down,
// three to a row with 30 between rows of a section, 16 around headers and
// between sections, 24 at the end.
TEST_F(AwardsTabsTest, CupsAreGroupedByYearAndLaidOutInRows) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, int>> cups;  // id, month
        const char* rows;
        int firstMonth;
    };
    const Case cases[] = {
        {"seven in a year",
         {{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5}, {106, 6}, {107, 7}},
         "s16 h2026 s16 r3 s30 r3 s30 r1 s24",
         7},
        {"six in a year",
         {{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5}, {106, 6}},
         "s16 h2026 s16 r3 s30 r3 s24",
         6},
        {"two years",
         {{101, 1}, {102, 2}, {209, 9}, {210, 10}, {211, 11}, {212, 12}},
         "s16 h2026 s16 r2 s16 h2025 s16 r3 s30 r1 s24",
         2},
    };
    // Each case has its own catalog, manager and tab, so the cases do not depend on each other's
    // awards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ServiceAward> catalog;
        for (const auto& [id, month] : c.cups)
            catalog.push_back(Cup(id, std::to_string(month), id < 200 ? "2026" : "2025"));
        Catalog(catalog);
        Begin();
        for (const auto& [id, month] : c.cups) ClaimCup(id, 3);
        auto& tab = ChallengesTab();
        // The first showing reports true; showing a tab that is already shown reports false.
        EXPECT_TRUE(tab.OnShow());
        EXPECT_FALSE(tab.OnShow());
        EXPECT_EQ(Describe(tab.Items), c.rows);
        // Items 0 to 2 are the top space, the newest year's header and the space below it, so item
        // 3 is the first row of cups.
        const auto& first = std::get<ChallengeRowData>(tab.Items[3]);
        // The first cup must be the latest month of the newest year. With one year that is the
        // last cup listed, month 7 or 6. With two years the last one listed is December 2025, and
        // since 12 is not below 9 the expected month is 2, February 2026.
        EXPECT_EQ(Manager->GetMonthParam(first.Awards[0]->AwardId()),
                  c.cups.back().second < 9 ? c.cups.back().second : 2);
        EXPECT_TRUE(tab.Scroller()->Enabled());
        // The tab goes before its manager, and the stored awards are deleted last, because the
        // next case claims some of the same ids again.
        Tabs.clear();
        Manager.reset();
        AwardsDataManager::DeleteAll();
    }
}

// One cup per month: a later Accepted cup replaces the earlier one; a later
// cup that is not accepted replaces it only with more progress.
TEST_F(AwardsTabsTest, OneCupPerMonthWins) {
    Catalog({Cup(101, "1", "2026"), Cup(111, "1", "2026"), Cup(102, "2", "2026"), Cup(112, "2", "2026"),
             Cup(113, "3", "x")});
    Begin();
    ClaimCup(101, 5);
    ClaimCup(111, 2);  // Accepted: replaces 101 despite less progress
    ClaimCup(102, 5);
    ClaimCup(112, 5);  // a tie: 102 stays
    ClaimCup(113, 1);  // an unreadable year: left out
    // Every cup but 111 is set to Locked, so February is decided by progress alone and January by
    // the Accepted state.
    for (auto* cup : Manager->GetChallengesAwards()) {
        cup->SetState(cup->AwardId() == 111 ? DataTypes::AwardState::Accepted : DataTypes::AwardState::Locked);
    }
    auto& tab = ChallengesTab();
    // CreateSections() is called here without showing the tab, so the tab is initialised by hand.
    tab.Init();
    std::vector<std::uint32_t> shown;
    for (const auto& section : tab.CreateSections()) {
        for (const auto& month : section.AwardTabChallengeMonths) shown.push_back(month.AwardChallenge->AwardId());
    }
    // February's cup 102 comes before January's 111, as months run downward within a year.
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{102, 111}));
}

// Without awards the Challenges tab shows the retry row, the Events tab the
// empty row when a catalog is held and the retry row without one.
TEST_F(AwardsTabsTest, TabsWithoutAwardsShowTheEmptyOrRetryRow) {
    Catalog({Cup(101, "1", "2026"), CatalogAward(1000)});
    Begin();
    // The catalog lists a cup and a medal, but nothing has been claimed, so both tabs are without
    // awards.
    auto& cups = ChallengesTab();
    cups.OnShow();
    EXPECT_EQ(Describe(cups.Items), "retry");
    EXPECT_FALSE(cups.Scroller()->Enabled());
    auto& medals = EventsTab();
    medals.OnShow();
    EXPECT_EQ(Describe(medals.Items), "empty");
    EXPECT_FALSE(medals.Scroller()->Enabled());
    // The empty row takes the full height of the tab, here 667.
    EXPECT_FLOAT_EQ(std::get<EmptyRowData>(medals.Items[0]).Height, 667);

    Tabs.clear();
    Manager.reset();
    // The catalog request now answers 404 and the stored data is deleted, so the new manager has
    // neither a fresh nor a saved catalog.
    Service.SetFault(Harrowdeck::DevServer::AwardsRequest::Catalog, {404, false, false, -1});
    AwardsDataManager::DeleteAll();
    Begin(false);
    auto& offline = EventsTab();
    offline.OnShow();
    EXPECT_EQ(Describe(offline.Items), "retry");
}

// Medals by year, newest first, 24 between rows; a hidden tab gives its rows
// back and builds them again on the next showing.
TEST_F(AwardsTabsTest, MedalsAreGroupedByTheYearTheyWereReceivedIn) {
    Catalog({CatalogAward(1000), CatalogAward(1001), CatalogAward(1002), CatalogAward(1003), CatalogAward(1004)});
    Begin();
    ClaimMedal(1000, 1704067200);  // 2024
    ClaimMedal(1001, 1767225600);  // 2026
    // These times lie about 17 minutes into 2026. Together with 1001 that year has four medals, a
    // row of three and a row of one, and 2024 has a single medal.
    for (std::uint32_t id : {1002u, 1003u, 1004u}) ClaimMedal(id, 1767225600 + id);
    auto& tab = EventsTab();
    tab.OnShow();
    EXPECT_EQ(Describe(tab.Items), "s16 h2026 s16 r3 s24 r1 s24 h2024 s16 r1 s24");
    EXPECT_TRUE(tab.Scroller()->HasRows());
    tab.OnHide();
    EXPECT_FALSE(tab.IsShowed);
    EXPECT_FALSE(tab.Scroller()->HasRows());
    // Hiding returned the rows, so this counts as a new showing: it reports true and fills the
    // scroller again.
    EXPECT_TRUE(tab.OnShow());
    EXPECT_TRUE(tab.Scroller()->HasRows());
}

// Cells per row: an inner-mode tablet in landscape takes four, a tablet
// outside inner mode the landscape count.
TEST_F(AwardsTabsTest, ATabletInInnerModeLaysOutFourPerRow) {
    Tablet();
    std::vector<ServiceAward> catalog;
    for (std::uint32_t id = 101; id <= 105; ++id) catalog.push_back(Cup(id, std::to_string(id - 100), "2026"));
    Catalog(catalog);
    Begin();
    for (std::uint32_t id = 101; id <= 105; ++id) ClaimCup(id, 1);
    auto& tab = ChallengesTab({0, 0, 600, 700});
    tab.SetInnerMode(true);
    tab.OnShow();
    EXPECT_EQ(tab.CountInRow, 4);
    EXPECT_EQ(tab.HeaderOffsets, 16);
    // Five cups at four to a row make a full row and one more. The closing space is 8 here, where
    // the phone has 24.
    EXPECT_EQ(Describe(tab.Items), "s16 h2026 s16 r4 s30 r1 s8");
    // The mode is switched while the tab is hidden; the next showing works out the cells per row
    // and the header offsets anew.
    tab.OnHide();
    tab.SetInnerMode(false);
    tab.OnShow();
    EXPECT_EQ(tab.CountInRow, 3);
    EXPECT_EQ(tab.HeaderOffsets, 20);
}

// Screens: the cups and the medals on a phone, the empty Events tab, and a
// tablet in landscape with both tabs side by side.
TEST_F(AwardsTabsTest, ScreensShowTheTabsWithAwardsAndEmpty) {
    std::vector<ServiceAward> catalog;
    for (int m = 1; m <= 12; ++m) catalog.push_back(Cup(200 + m, std::to_string(m), "2025"));
    for (int m = 1; m <= 2; ++m) catalog.push_back(Cup(100 + m, std::to_string(m), "2026"));
    for (std::uint32_t id = 1000; id < 1005; ++id) catalog.push_back(CatalogAward(id));
    Catalog(catalog);
    Begin();
    // December is complete at 31 of 31 and the other months reach twice their number, 2 to 22 of
    // 31, so the picture holds both finished and partly filled cups.
    for (int m = 1; m <= 12; ++m) ClaimCup(200 + m, m == 12 ? 31 : m * 2);
    ClaimCup(101, 31, 31);
    ClaimCup(102, 4);
    {
        auto& cups = ChallengesTab();
        cups.OnShow();
        Shot("awards_tab_challenges_phone-portrait", 375, 667);
        // No medal has been claimed yet, so this showing captures the empty row.
        auto& medals = EventsTab();
        medals.OnShow();
        Shot("awards_tab_events_empty_phone-portrait", 375, 667);
        Tabs.clear();
    }
    ClaimMedal(1000, 1704067200, {{1, 100}, {2, 1}});
    // The medals are a day (86400 seconds) apart, from one to four days after the start of 2026,
    // so all four fall in the same year.
    for (std::uint32_t id = 1001; id < 1005; ++id) ClaimMedal(id, 1767225600 + (id - 1000) * 86400);
    auto& medals = EventsTab();
    medals.OnShow();
    Shot("awards_tab_events_phone-portrait", 375, 667);
    Tabs.clear();

    Tablet();
    // The two tabs split the 1024 by 768 canvas into halves 512 wide.
    auto& cups = ChallengesTab({0, 0, 512, 768});
    cups.OnShow();
    auto& events = EventsTab({512, 0, 512, 768});
    events.OnShow();
    EXPECT_EQ(cups.CountInRow, 3);
    Shot("awards_tabs_tablet-landscape", 1024, 768);
}

}  // namespace
}  // namespace Quillfern::Awards
