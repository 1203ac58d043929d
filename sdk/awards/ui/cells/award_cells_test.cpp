/*
 * Drives the award rows with a real manager, a catalog and pictures served by the fixture's
 * server, and a phone-sized screen. Each test calls Begin, builds records with Cup or Medal,
 * places them with CupRow or MedalRow and calls SettleArt before it checks pictures that should
 * have arrived. Records belong to the test and reach the rows as plain pointers, so they have to
 * live as long as the row is in use. Picture ownership is checked through the use counts kept by
 * the manager's art store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/ui/cells/award_cells_templates.h"
#include "sdk/awards/ui/cells/awards_row_views.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/awards/ui/toast/testing/awards_phone_screen.h"
#include "sdk/awards/ui/toast/testing/packaged_texts.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/packaged_theme.h"

namespace Quillfern::Awards {
namespace {

namespace T = Quillfern::UI::Templates;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;

// Plays the game's calendar: it notes each month it is asked to open, in order, and answers that
// it opened.
struct RecordedCalendar : IAwardsAdapterChallenges {
    std::vector<std::pair<int, int>> opened;
    bool OpenCalendar(int year, int month) override {
        // Year first, then month, so March 2026 is noted as {2026, 3}.
        opened.emplace_back(year, month);
        return true;
    }
};

// Cups 1..4 (months 1..4 of 2026) and medals 11..13 in the catalog, all
// with pictures on the stand-in CDN except medal 13.
class AwardCellsTest : public Testing::AwardsModuleFixture {
protected:
    // Listed in the catalog, so the manager knows the award, but no file answers the request for
    // its picture; the tests use it for the failure path.
    static constexpr std::uint32_t MissingPicture = 13;

    void SetUp() override {
        AwardsModuleFixture::SetUp();
        // Reports a network whatever the machine running the tests has. The override is static and
        // would outlast the test, so TearDown clears it.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        std::vector<ServiceAward> catalog;
        for (std::uint32_t id : {1u, 2u, 3u, 4u, 11u, 12u, MissingPicture}) {
            // Ids below 10 are cups whose month equals their id, which is why cup 3 later opens
            // March.
            const bool cup = id < 10;
            auto award = CatalogAward(
                id, cup ? "dc" : "liveops", 0, 0,
                cup ? std::map<std::string, std::string>{{"dc_month", std::to_string(id)}, {"dc_year", "2026"}}
                    : std::map<std::string, std::string>{});
            if (id != MissingPicture) {
                const auto thumb = Testing::Bundle({{"t" + std::to_string(id), Testing::Png(8, 8)}});
                Server.SetFile("/cdn/res/" + std::to_string(id) + "/thumbnail", thumb);
                // The checksum is taken from the very bytes that are served, so the two cannot
                // drift apart.
                award.Crc = {Testing::Crc(thumb), 0};
            }
            catalog.push_back(award);
        }
        // Set before a test calls Begin, which waits until the catalog has been downloaded.
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, catalog, "etag-1");
        Screen = std::make_unique<Testing::AwardsPhoneScreen>(Pump);
        Theme = std::make_unique<UI::Testing::PackagedTheme>();
        Column = T::Stretched(*Screen->CanvasObject, "Column");
        T::Paint(*Column, {0.97f, 0.97f, 0.98f, 1});
    }
    void TearDown() override {
        // Rows go before the column they hang in, and the column before the theme and the screen.
        // The fixture's own teardown comes last, because the screen was built on its Pump.
        Rows.clear();
        Column.reset();
        Theme.reset();
        Screen.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        AwardsModuleFixture::TearDown();
    }
    // Starts a manager with both kinds of award switched on and returns once the catalog is there,
    // so that cells can look up their awards at once.
    AwardsManager& Begin(bool showProgressOnZero = true) {
        auto setup = MakeSetup();
        setup.LocalizationController = Testing::PackagedTexts();
        setup.AwardsAdapterSounds = Sounds;
        setup.AdapterChallenges = Calendar;
        AwardsManagerSettings::Values values;
        values.Options = ActiveOptions::Challenges | ActiveOptions::Events;
        values.ShowProgressOnZero = showProgressOnZero;
        // Only gold and bronze get crown settings; the silver case of the crown test relies on
        // that gap.
        auto crowns = std::make_shared<CrownAwardSettings>(
            std::vector<CrownSettings>{{MedalSubType::Gold, nullptr, {0.9f, 0.7f, 0.1f, 1}},
                                       {MedalSubType::Bronze, nullptr, {0.6f, 0.4f, 0.2f, 1}}});
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), AwardsManagerSettings(values, crowns));
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function has to return the manager.
        EXPECT_TRUE(Run([&] { return Manager->IsCatalogDownloaded(); }));
        Palette::Configure();
        Palette::ConfigureInternal();
        return *Manager;
    }
    // Waits until no picture request is open, whether it ended in a picture or in a failure. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void SettleArt() {
        ASSERT_TRUE(Run([this] { return Manager->QfcsContentProvider().RequestsInProcess() == 0; }));
    }
    template <typename Row>
    Row& PlaceRow(const Engine::GameObject& original, float top) {
        auto row = UI::Spawn(original, &Column->GetTransform());
        T::Rect(*row).SetAnchoredPosition({0, -top});
        // Rows keeps the spawned object alive. The caller gets a plain reference to its component,
        // good only until Rows is cleared.
        Rows.push_back(row);
        return *row->GetComponent<Row>();
    }
    // The record is given no month: the cell gets January 2026 for id 1 from the catalog's
    // dc_month and dc_year.
    static std::unique_ptr<AwardChallengeModel> Cup(std::uint32_t id, int current, int required) {
        auto cup = std::make_unique<AwardChallengeModel>();
        cup->SetAwardId(id);
        cup->SetType(DataTypes::AwardType::Challenge);
        cup->SetState(DataTypes::AwardState::Accepted);
        cup->CurrentValue = current;
        cup->RequiredValue = required;
        return cup;
    }
    static std::unique_ptr<AwardEventModel> Medal(std::uint32_t id, std::map<std::uint16_t, std::uint32_t> params) {
        auto medal = std::make_unique<AwardEventModel>();
        medal->SetAwardId(id);
        medal->SetType(DataTypes::AwardType::Event);
        medal->SetState(DataTypes::AwardState::Accepted);
        medal->SetReceivedTimestamp(1767225600);  // 2026-01-01
        // An empty map leaves AdditionalParams unset instead of set to nothing. Key 1 holds the
        // medal's kind and key 2 its rank.
        if (!params.empty()) medal->AdditionalParams = std::move(params);
        return medal;
    }
    // A row of three places holding `awards`, `top` below the column's top.
    template <typename RowView, typename Data, typename Award>
    RowView& AwardRow(std::shared_ptr<Engine::GameObject>& rowTemplate, std::shared_ptr<Engine::GameObject> (*make)(),
                      const std::vector<Award*>& awards, float top) {
        // Built on first use and kept, so later rows of the same test are copies of one original.
        if (!rowTemplate) rowTemplate = make();
        auto& row = PlaceRow<RowView>(*rowTemplate, top);
        Data data;
        data.Awards = awards;
        // Three places even for fewer awards, so a cell's width does not depend on how many awards
        // are passed.
        data.CountInRow = 3;
        row.SetData(data, 375, Paddings, 8);
        return row;
    }
    ChallengeRowView& CupRow(const std::vector<AwardChallengeModel*>& cups, float top = 0) {
        return AwardRow<ChallengeRowView, ChallengeRowData>(CupTemplate, &CellTemplates::ChallengeRowTemplate, cups,
                                                            top);
    }
    EventRowView& MedalRow(const std::vector<AwardEventModel*>& medals, float top = 0) {
        return AwardRow<EventRowView, EventRowData>(MedalTemplate, &CellTemplates::EventRowTemplate, medals, top);
    }
    // Being shown takes more than being there: the image must be enabled and its object active all
    // the way up. A part that is not found counts as not shown, so a misspelt name would still
    // pass an EXPECT_FALSE.
    static bool Shown(const Engine::Component& cell, const std::string& part) {
        auto* g = UI::FindPart<Engine::UI::Image>(cell, part);
        return g && g->Enabled() && g->IsActiveAndEnabled();
    }
    // The part has to exist. Its text is read whether or not the label is drawn, so this says
    // nothing about visibility.
    static std::string TextOf(const Engine::Component& cell, const std::string& part) {
        return UI::FindPart<Engine::UI::Text>(cell, part)->GetText();
    }

    std::shared_ptr<Testing::RecordedSounds> Sounds = std::make_shared<Testing::RecordedSounds>();
    std::shared_ptr<RecordedCalendar> Calendar = std::make_shared<RecordedCalendar>();
    // 16 on the left and right and nothing above or below, which leaves 375 - 32 = 343 for the
    // cells and the gaps between them.
    Engine::UI::RectOffset Paddings{16, 16, 0, 0};
    std::unique_ptr<Testing::AwardsPhoneScreen> Screen;
    std::unique_ptr<UI::Testing::PackagedTheme> Theme;
    std::shared_ptr<Engine::GameObject> Column, CupTemplate, MedalTemplate;
    std::vector<std::shared_ptr<Engine::GameObject>> Rows;
};

// A cup's progress: the line hides at zero unless the settings show it
// (then at its minimal width); a reached goal shows the completed text,
// icon and mark over a white cup; 0 of 0 is not completed.
TEST_F(AwardCellsTest, CupCellsShowProgressOrTheCompletedMark) {
    struct Case {
        const char* name;
        int current, required;
        bool showZero;
        bool line, completed;
        float lineWidth;
    };
    // The bar is 64 wide, so 15 of 30 gives a line of 32, while a zero that is shown gets the
    // least width, 6. 0 of 0 counts as zero progress, not as a reached goal.
    const Case cases[] = {
        {"zero hidden", 0, 31, false, false, false, 0},   {"zero shown", 0, 31, true, true, false, 6},
        {"half", 15, 30, false, true, false, 32},         {"completed", 31, 31, false, false, true, 0},
        {"nothing required", 0, 0, true, true, false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts its own manager, since showing the line at zero is a setting handed
        // over at Init.
        auto& manager = Begin(c.showZero);
        auto cup = Cup(1, c.current, c.required);
        auto& row = CupRow({cup.get()});
        ASSERT_EQ(row.Cells().size(), 1u);
        auto& cell = *row.Cells()[0];
        SettleArt();
        ASSERT_TRUE(cell.IsSpriteSet());
        EXPECT_EQ(cell.Skeletons()->State(), StubCellState::Off);
        EXPECT_EQ(TextOf(cell, "Title"), manager.Texts().GetMonthLocalized(1, true, true));
        // The comparison before this one would also pass if both sides fell back to the same
        // missing text; the plain word rules that out.
        EXPECT_EQ(TextOf(cell, "Title"), "January");
        auto* bar = UI::FindPart<ProgressBar>(cell, "Progress");
        // In a completed case the bar's object is inactive, so the line is not looked at.
        if (!c.completed) {
            EXPECT_EQ(bar->Line()->Enabled(), c.line);
            if (c.line) {
                EXPECT_FLOAT_EQ(UI::FindRect(*bar->Line(), ".")->Size().x, c.lineWidth);
            }
            EXPECT_EQ(TextOf(cell, "ProgressText"), std::to_string(c.current) + "/" + std::to_string(c.required));
        } else {
            EXPECT_EQ(TextOf(cell, "ProgressText"), manager.Texts().GetDcCompleted());
            // Shows that a real text was found and not just the key handed back.
            EXPECT_NE(TextOf(cell, "ProgressText"), "um_awards_dc_completed");
            // White is the neutral tint, so a completed cup appears in its picture's own colours.
            EXPECT_EQ(cell.Icon()->GetColor(), Engine::Color::White());
        }
        EXPECT_EQ(Shown(cell, "CompletedIcon"), c.completed);
        EXPECT_EQ(Shown(cell, "CompletedMark"), c.completed);
        EXPECT_EQ(UI::FindObject(cell, "Progress")->ActiveSelf(), !c.completed);
        // With the bar gone the text moves up from the template's -46 to -24, into the space the
        // bar leaves.
        EXPECT_EQ(UI::FindRect(cell, "ProgressText")->AnchoredPosition(),
                  (c.completed ? Engine::Vector2{0, -24} : Engine::Vector2{0, -46}));
        // The row goes first, while the cup and the manager it uses still exist; the next case
        // then starts afresh.
        Rows.clear();
        Manager.reset();
    }
}

// A shown cup opens the calendar at its month with a click and the
// analytics action; before its picture arrives a tap does nothing.
TEST_F(AwardCellsTest, ACupOpensTheCalendarOnlyOnceItsPictureShows) {
    Begin();
    auto cup = Cup(3, 2, 31);
    auto& cell = *CupRow({cup.get()}).Cells()[0];
    // A single frame without SettleArt, so the tap meets a cell that is still waiting for its
    // picture.
    Pump.Step(1.0 / 60);
    // Called directly, so it is the cell's own check that refuses the tap and not a disabled
    // button.
    cell.OnAwardClick();
    EXPECT_TRUE(Calendar->opened.empty());
    SettleArt();
    // This time a pointer click goes through the screen, aimed at the cell's own rectangle.
    Screen->Click(*UI::FindRect(cell, "."));
    EXPECT_EQ(Calendar->opened, (std::vector<std::pair<int, int>>{{2026, 3}}));
    // One sound in total: the refused tap before it made none.
    EXPECT_EQ(Sounds->clicks, 1);
}

// Crowns: shown for a known medal kind with both parameters and settings,
// in the small-number style below 100; hidden otherwise.
TEST_F(AwardCellsTest, MedalCellsShowACrownOnlyForKnownRankedKinds) {
    struct Case {
        const char* name;
        std::map<std::uint16_t, std::uint32_t> params;
        bool crown;
        Localization::ProjectFontStyle style;
    };
    using S = Localization::ProjectFontStyle;
    // 100 stands for gold, 200 for silver and 300 for bronze; 0 and 150 match no kind. Silver is a
    // known kind, but Begin gives it no settings, so it shows no crown either. Rank 7 takes the
    // small-number style and 120 the other; for hidden crowns the style is not compared.
    const Case cases[] = {
        {"bronze 7", {{1, 300}, {2, 7}}, true, S::FootnoteMedium},
        {"gold 120", {{1, 100}, {2, 120}}, true, S::Caption2Bold},
        {"kind 0", {{1, 0}, {2, 7}}, false, S::FootnoteMedium},
        {"kind 150", {{1, 150}, {2, 7}}, false, S::FootnoteMedium},
        {"silver without settings", {{1, 200}, {2, 7}}, false, S::FootnoteMedium},
        {"no rank", {{1, 300}}, false, S::FootnoteMedium},
        {"no params", {}, false, S::FootnoteMedium},
    };
    auto& manager = Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto medal = Medal(11, c.params);
        auto& cell = *MedalRow({medal.get()}).Cells()[0];
        SettleArt();
        ASSERT_TRUE(cell.IsSpriteSet());
        EXPECT_EQ(TextOf(cell, "Title"), "Award 11");
        EXPECT_EQ(TextOf(cell, "Time"), manager.Texts().GetCollectedDateTextLocalized(medal->ReceivedTimestamp()));
        auto* crown = cell.Crown();
        // A cell that has no crown gives null, which counts the same as an inactive crown.
        EXPECT_EQ(crown && crown->Root()->ActiveSelf(), c.crown);
        if (c.crown) {
            EXPECT_EQ(crown->RankText()->GetText(), std::to_string(c.params.at(2)));
            EXPECT_EQ(crown->RankFont()->GetProjectFontStyle(), c.style);
        }
        // The row points at this case's medal, so it has to go before the medal does.
        Rows.clear();
    }
}

// A row of three places with two awards leaves the third empty; reused
// with fewer awards it deactivates the cells beyond them, and a row put
// back in its pool gives back every picture.
TEST_F(AwardCellsTest, RowsPlaceCellsByIndexAndDeactivateTheRest) {
    Begin();
    auto a = Medal(11, {}), b = Medal(12, {});
    auto c = Cup(1, 1, 31), d = Cup(2, 1, 31), e = Cup(3, 1, 31);
    auto& row = CupRow({c.get(), d.get(), e.get()});
    SettleArt();
    // The row's width less two paddings of 16 and two gaps of 8, shared by three: 327 / 3 = 109.
    // The cells therefore start at 16, 133 and 250.
    const float width = (375 - 32 - 16) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        auto& rect = *UI::FindRect(*row.Cells()[static_cast<std::size_t>(i)], ".");
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 16 + (8 + width) * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rect.Size().x, width);
    }
    // The icon hands out a pointer to a const sprite, while the use count is asked with a
    // non-const one. The casts change only the type; the pointer still names the same sprite.
    auto sprite = std::const_pointer_cast<Engine::Sprite>(
        std::static_pointer_cast<const Engine::Sprite>(row.Cells()[2]->Icon()->Sprite()));
    ASSERT_NE(sprite, nullptr);
    // The test's own pointer does not count. UseCount follows pictures taken and given back
    // through the manager, which is why it can drop to 0 below while `sprite` is still held.
    EXPECT_EQ(Manager->Art().UseCount(sprite), 1);

    ChallengeRowData two;
    two.Awards = {c.get(), d.get()};
    two.CountInRow = 3;
    // The same row is filled again with one cup fewer. The third cell stays in the list, but it is
    // switched off and has given its picture back.
    row.SetData(two, 375, Paddings, 8);
    EXPECT_FALSE(row.Cells()[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.Cells()[2]->Skeletons()->State(), StubCellState::None);
    EXPECT_EQ(Manager->Art().UseCount(sprite), 0);
    // Two awards still get a third of the row each, because the width follows CountInRow.
    EXPECT_FLOAT_EQ(UI::FindRect(*row.Cells()[1], ".")->Size().x, width);
    // Lets any picture the second SetData asked for arrive, so that the first cell has one to give
    // back.
    SettleArt();

    // Taken before the release, since the icon no longer has its sprite afterwards.
    auto first = row.Cells()[0]->Icon()->Sprite();
    row.OnRelease();
    EXPECT_FALSE(row.Cells()[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.Cells()[0]->Icon()->Sprite(), nullptr);
    EXPECT_EQ(Manager->Art().UseCount(std::const_pointer_cast<Engine::Sprite>(first)), 0);
}

// A picture that arrives after the cell moved on to another award goes
// back at once; a failed picture leaves the placeholders under the
// no-network icon without shimmer.
TEST_F(AwardCellsTest, LatePicturesGoBackAndFailedOnesShowTheNoNetworkIcon) {
    Begin();
    auto first = Medal(11, {}), missing = Medal(MissingPicture, {});
    auto& row = MedalRow({first.get()});
    auto& cell = *row.Cells()[0];
    EXPECT_TRUE(cell.Skeletons()->IsShimmering());
    EventRowData next;
    next.Awards = {missing.get()};
    next.CountInRow = 3;
    // No frame has run since the row was first filled, so the request for medal 11 is still open
    // when the cell moves on to medal 13.
    row.SetData(next, 375, Paddings, 8);
    SettleArt();
    // Both requests have ended by now: medal 11's picture came for a cell that had moved on, and
    // medal 13's failed. Neither may leave a sprite in the icon.
    EXPECT_FALSE(cell.IsSpriteSet());
    EXPECT_EQ(cell.Icon()->Sprite(), nullptr);
    EXPECT_EQ(cell.Skeletons()->State(), StubCellState::NoWifi);
    EXPECT_FALSE(cell.Skeletons()->IsShimmering());
    EXPECT_TRUE(Shown(cell, "NoWifi"));
    EXPECT_TRUE(Shown(cell, "IconSkeleton"));
    // The moving highlight is gone, while the shape it ran over stays as the background of the
    // no-network icon.
    EXPECT_FALSE(Shown(cell, "Move"));
    // The picture of medal 11 was received and released: nobody holds it.
    SpritePtr probe;
    // Takes the picture directly from the manager. A count of 1 is then this request's own hold,
    // which proves that the cell kept none; the release at the end gives it back.
    Manager->ProvideSprite(
        11, AwardResourceType::Thumbnail, [&](const SpritePtr& s) { probe = s; }, [] {});
    SettleArt();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(Manager->Art().UseCount(probe), 1);
    Manager->ReleaseSprite(probe);
}

// A phone column: a row of cups (in progress, completed, at zero) and a row
// of medals (ranked, plain, failed picture).
TEST_F(AwardCellsTest, ThePhoneScreenShowsCupAndMedalRows) {
    Begin();
    // The third cup still draws a short line at 0 of 31, because Begin shows zero progress unless
    // told otherwise.
    auto c1 = Cup(1, 12, 31), c2 = Cup(2, 28, 28), c3 = Cup(3, 0, 31);
    auto m1 = Medal(11, {{1, 100}, {2, 1}}), m2 = Medal(12, {}), m3 = Medal(MissingPicture, {});
    auto& cups = CupRow({c1.get(), c2.get(), c3.get()}, 24);
    // Placed under the first row: the same margin of 24, that row's height and another 24 as a
    // gap.
    MedalRow({m1.get(), m2.get(), m3.get()}, 24 + cups.Height + 24);
    SettleArt();
    // One more frame after the last picture, so that what it changed has settled before the
    // capture.
    Pump.Step(1.0 / 60);
    std::string shot;
    // The capture is 375 wide, the same width the rows are laid out for.
    auto image = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_NE(image, nullptr);
    // `shot` is filled by the call and printed when saving fails.
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, "awards_cells_phone-portrait", shot)) << shot;
}

}  // namespace
}  // namespace Quillfern::Awards
