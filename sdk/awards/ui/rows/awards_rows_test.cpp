#include <gtest/gtest.h>

#include "engine/net/network_reachability.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/ui/rows/awards_rows_templates.h"
#include "sdk/awards/ui/rows/awards_tab_rows.h"
#include "sdk/awards/ui/rows/empty_row_view.h"
#include "sdk/awards/ui/rows/retry_row_view.h"
#include "sdk/awards/ui/toast/testing/awards_phone_screen.h"
#include "sdk/awards/ui/toast/testing/packaged_texts.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Awards {
namespace {

namespace T = Quillfern::UI::Templates;

// A message row whose block is a fixed height, to check the row sizing alone.
class FixedBlockRow : public AwardsMessageRow {
public:
    float BlockHeight = 300;

protected:
    float ConfigureCentralBlockHeightAndPos() override { return BlockHeight; }
};

// The awards manager on its own parts against the stand-in services, with
// the packaged texts, and a phone screen whose column holds the rows.
class AwardsRowsTest : public Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        Service.SetCatalog({"https://cdn1/"}, {CatalogAward(7)}, "etag-1");
        Screen = std::make_unique<Testing::AwardsPhoneScreen>(Pump);
        Column = T::Stretched(*Screen->CanvasObject, "Column");
        T::Paint(*Column, {0.97f, 0.97f, 0.98f, 1});
    }
    void TearDown() override {
        Rows.clear();
        Column.reset();
        Screen.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        AwardsModuleFixture::TearDown();
    }
    AwardsManager& Begin() {
        auto setup = MakeSetup();
        setup.LocalizationController = Testing::PackagedTexts();
        setup.AwardsAdapterSounds = Sounds;
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), Tabs());
        return *Manager;
    }
    // A copy of `original` in the column, `top` below its top.
    template <typename Row>
    Row& Place(const Engine::GameObject& original, float top = 0) {
        auto row = UI::Spawn(original, &Column->GetTransform());
        T::Rect(*row).SetAnchoredPosition({0, -top});
        Rows.push_back(row);
        return *row->GetComponent<Row>();
    }
    RetryRowView& RetryRow(float top = 0) {
        if (!RetryTemplate) RetryTemplate = RowTemplates::RetryRow();
        return Place<RetryRowView>(*RetryTemplate, top);
    }
    int CatalogRequests() const { return Server.CountRequests(Service.CatalogPath()); }
    // Every catalog request is answered 404, which ends it at once.
    void FailCatalog() { Service.SetFault(Harrowdeck::DevServer::AwardsRequest::Catalog, {404, false, false, -1}); }
    void Offline() { Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable); }
    // A frame first: hit testing works after the canvas's first update.
    void Click(Engine::UI::RectTransform& target) {
        Pump.Step(1.0 / 60);
        Screen->Click(target);
    }
    std::string TextOf(const Engine::Component& row, const std::string& part) {
        return UI::FindPart<Engine::UI::Text>(row, part)->GetText();
    }

    std::shared_ptr<Testing::RecordedSounds> Sounds = std::make_shared<Testing::RecordedSounds>();
    std::unique_ptr<Testing::AwardsPhoneScreen> Screen;
    std::shared_ptr<Engine::GameObject> Column, RetryTemplate;
    std::vector<std::shared_ptr<Engine::GameObject>> Rows;
    int Rebuilds = 0;
};

// The state a shown retry row chooses, and whether it asks for the catalog:
// offline it waits; with a request running it shows the loader unless a
// catalog is held; with none running it asks at once and shows the error.
TEST_F(AwardsRowsTest, TheRetryRowChoosesItsStateAndAsksForTheCatalogOnlyWhenItCan) {
    struct Case {
        const char* name;
        bool offline, catalogHeld, requestRunning;
        RetryRowState state;
        bool asks;
        const char* title;
    };
    const Case cases[] = {
        {"offline", true, false, false, RetryRowState::Offline, false, "um_awards_toast_network_no_title"},
        {"loading", false, false, true, RetryRowState::Loading, false, "um_awards_toast_network_bad_title"},
        {"no cup yet", false, true, true, RetryRowState::Error, false, "um_awards_toast_network_bad_title"},
        {"nothing running", false, false, false, RetryRowState::Error, true, "um_awards_toast_network_bad_title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Service.ClearFaults();
        if (!c.catalogHeld) FailCatalog();
        auto& manager = Begin();
        if (c.catalogHeld) {
            ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
        }
        if (!c.requestRunning) {
            ASSERT_TRUE(Run([&] { return !manager.AwardsMetaManager().IsUpdating(); }));
        }
        if (c.catalogHeld && c.requestRunning) manager.AwardsMetaManager().UpdateAwardsCatalog();
        if (c.offline) Offline();
        int retries = 0;
        auto sub = manager.OnShowChallengesAwardsRetry.Subscribe([&] { ++retries; });
        const int before = CatalogRequests();

        auto& row = RetryRow();
        row.SetupView(RetryRowData([this] { ++Rebuilds; }));
        EXPECT_EQ(row.State(), c.state);
        EXPECT_EQ(UI::FindObject(row, "LoaderContent")->ActiveSelf(), c.state == RetryRowState::Loading);
        EXPECT_EQ(TextOf(row, "Title"), manager.Texts().GetLocalizedRetryTitle(c.offline));
        EXPECT_NE(TextOf(row, "Title"), c.title);  // a text of the language file, not its key
        EXPECT_EQ(manager.AwardsMetaManager().IsUpdating(), c.requestRunning || c.asks);
        EXPECT_EQ(retries, c.asks ? 1 : 0);
        Settle();
        EXPECT_EQ(CatalogRequests() > before, c.asks || c.requestRunning);
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        Rows.clear();
        Manager.reset();
    }
}

// A failed answer shows the error, or the offline state when the network
// went away; a catalog that arrives rebuilds the tab, also for a row that
// rests in its pool.
TEST_F(AwardsRowsTest, CatalogAnswersTurnTheRowToErrorOfflineOrARebuild) {
    FailCatalog();
    auto& manager = Begin();
    ASSERT_TRUE(Run([&] { return !manager.AwardsMetaManager().IsUpdating(); }));
    auto& row = RetryRow();
    row.SetupView(RetryRowData([this] { ++Rebuilds; }));
    EXPECT_EQ(row.State(), RetryRowState::Error);
    Offline();
    ASSERT_TRUE(Run([&] { return !manager.AwardsMetaManager().IsUpdating(); }));
    EXPECT_EQ(row.State(), RetryRowState::Offline);
    EXPECT_EQ(Rebuilds, 0);

    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    Service.ClearFaults();
    row.GetGameObject().SetActive(false);  // back in its pool
    manager.AwardsMetaManager().UpdateAwardsCatalog();
    ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
    EXPECT_EQ(Rebuilds, 1);
}

// The retry button: ignored while the catalog is asked for; without a
// catalog it asks again; with one it only rebuilds. Both click.
TEST_F(AwardsRowsTest, TheRetryButtonAsksForAMissingCatalogAndAlwaysRebuildsWithAClick) {
    FailCatalog();
    auto& manager = Begin();
    auto& row = RetryRow();
    row.SetupView(RetryRowData([this] { ++Rebuilds; }));
    auto& button = *UI::FindRect(row, "RetryButton");
    Click(button);
    EXPECT_EQ(Sounds->clicks, 0);
    EXPECT_EQ(Rebuilds, 0);

    ASSERT_TRUE(Run([&] { return !manager.AwardsMetaManager().IsUpdating(); }));
    int before = CatalogRequests();
    Service.ClearFaults();
    Click(button);
    EXPECT_EQ(Sounds->clicks, 1);
    EXPECT_EQ(Rebuilds, 1);
    ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
    EXPECT_GT(CatalogRequests(), before);
    EXPECT_EQ(Rebuilds, 2);  // and once more when the catalog arrived

    before = CatalogRequests();
    Click(button);
    Settle();
    EXPECT_EQ(Sounds->clicks, 2);
    EXPECT_EQ(Rebuilds, 3);
    EXPECT_EQ(CatalogRequests(), before);
}

// The message block is 295 wide in a manual row of a parent wider than
// 327, inset by 16 otherwise and in auto rows; a manual row places it a
// bit above the middle, an auto row 72 below the top.
TEST_F(AwardsRowsTest, MessageRowsSizeTheirBlockAndThemselves) {
    struct Case {
        const char* name;
        float parentWidth;
        bool autoSize;
        float blockWidth, blockY, rowHeight;
    };
    const Case cases[] = {
        {"wide manual", 400, false, 295, -210, 800},
        {"narrow manual", 320, false, 288, -210, 800},
        {"wide auto", 400, true, 368, -72, 444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = T::Child(*Column, "Parent", {0, 1}, {0, 1}, {c.parentWidth, 900});
        auto root = T::Child(*parent, "Row", {0, 1}, {1, 1}, {0, 100});
        T::Rect(*root).SetPivot({0.5f, 1});
        auto block = T::Child(*root, "CentralBlock", {0, 1}, {1, 1}, {0, 10});
        T::Rect(*block).SetPivot({0.5f, 1});
        auto& row = *root->AddComponent<FixedBlockRow>();
        row.ConfigureCentralBlockWidth(c.autoSize);
        if (c.autoSize) {
            row.ConfigureAutoSize();
        } else {
            row.ConfigureManualSize(800);
        }
        EXPECT_FLOAT_EQ(T::Rect(*block).Size().x, c.blockWidth);
        EXPECT_FLOAT_EQ(T::Rect(*block).Size().y, 300);
        EXPECT_FLOAT_EQ(T::Rect(*block).AnchoredPosition().y, c.blockY);
        EXPECT_FLOAT_EQ(row.Height, c.rowHeight);
        EXPECT_FLOAT_EQ(T::Rect(*root).Size().y, c.rowHeight);
    }
}

// A tab's column on a phone: a year header, a space, the empty row and the
// offline retry row, the last two of given heights.
TEST_F(AwardsRowsTest, ThePhoneScreenShowsEveryRowKind) {
    auto& manager = Begin();
    ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
    Offline();
    auto headerTemplate = RowTemplates::HeaderRow();
    auto spaceTemplate = RowTemplates::SpaceRow();
    auto emptyTemplate = RowTemplates::EmptyRow(manager.Texts().GetLocalizedRetryTitle(false),
                                                manager.Texts().GetLocalizedRetryDescription(false));
    float top = 24;
    auto& header = Place<AwardsTabHeaderRow>(*headerTemplate, top);
    header.SetText("2024", 16);
    top += header.Height;
    EXPECT_GT(header.Height, 10);
    auto& space = Place<AwardsTabSpaceRow>(*spaceTemplate, top);
    space.SetHeight(8);
    top += space.Height;
    auto& empty = Place<EmptyRowView>(*emptyTemplate, top);
    empty.SetupView(EmptyRowData(260));
    top += empty.Height;
    auto& retry = RetryRow(top);
    retry.SetupView(RetryRowData([] {}, 330));
    EXPECT_EQ(retry.State(), RetryRowState::Offline);
    top += retry.Height;
    EXPECT_LE(top, 667);
    Pump.Step(1.0 / 60);

    std::string shot;
    auto image = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, "awards_rows_phone-portrait", shot)) << shot;
}

}  // namespace
}  // namespace Quillfern::Awards
