/*
 * Checks which layout variant a screen gets, and that a card table built over a dealt game puts,
 * squeezes and draws its cards where the model and the screen allow. The fixture deals the game,
 * loads the skin and makes one camera per test; TableOn then sets the global screen profile,
 * builds a table over that game and fits the shared camera to it. ScreenRect and Shoot read this
 * camera and profile, so they measure the table fitted last. Changes to the game's cards, mode or
 * passes limit come before TableOn, because the table reads them in its constructor.
 */
#include "game/table/views/card_table_view.h"

#include "game/rules/model/passes_limit_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/frame_pump.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sorting_layers.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/column_provider.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/table/views/game_view_data_provider.h"

namespace Harrowdeck::GameView {
namespace {

using Core::Testing::RulesTestGame;

// A dealt Klondike game of a fixed seed, its layout variants, and the table of it.
class DealtKlondike : public testing::Test {
protected:
    void SetUp() override {
        auto setup = Core::HarrowdeckGameSetupData::Load(Core::Testing::SourcePath("data/rules/klondike.json"));
        ASSERT_TRUE(setup.Ok()) << setup.ErrorMessage();
        variants = setup.Value().Variants;
        game = std::make_unique<RulesTestGame>(setup.Value().GameRules,
                                               Core::GameDataProvider::DealGenerator::DealCards(20261226));
        std::string error;
        skin = CardSkin::Load(HD_ART_DIR, 1, 1, error);
        ASSERT_TRUE(skin) << error;
        Engine::SortingLayers::Define({"Default", "Card"});
        camObject = Engine::GameObject::Create("Main Camera");
        camera = camObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
    }
    // The sorting layers are global state, so the names defined in SetUp are cleared again and do
    // not reach the next test.
    void TearDown() override { Engine::SortingLayers::Define({}); }

    // The table fitted to a device profile, the variant chosen by its orientation.
    std::unique_ptr<CardTableView> TableOn(const std::string& profile) {
        const Engine::DeviceProfile& p = *Engine::FindDeviceProfile(profile);
        // Set before the fit below, which asks Screen for the tablet flag and the safe area of the
        // current profile.
        Engine::Screen::SetProfile(p);
        // Orientation alone decides here, tablets included: a tablet wider than it is high asks
        // for index 0 + 2 = 2, where the overload that knows about tablets would keep it at 0.
        const bool landscape = p.width > p.height;
        auto table = std::make_unique<CardTableView>(
            *game, variants[ChooseLayoutVariant(variants.size(), false, landscape)], skin);
        table->Fit(*camera, p.width, p.height, Engine::Screen::IsTablet(), Engine::Screen::SafeArea());
        return table;
    }

    // Every card view stands where the model's pile and place put it, shows
    // the model card's side and draws above the card below it.
    void ExpectViewsFollowModel(const CardTableView& table) {
        // The expected place is worked out from the layout data without asking the pile's view. A
        // failed ASSERT leaves only this helper, so a caller that loops over profiles goes on with
        // the next one.
        for (const Core::ICardsColumn* column : game->ColumnProvider->GetColumns()) {
            const auto layout = table.ViewData().GetColumnViewData(*column);
            ASSERT_TRUE(layout) << "pile " << column->Id();
            // Starts anew for each pile: draw order is compared only between cards of the same
            // pile, and the lowest card must have an order of at least 0.
            int previousOrder = -1;
            for (int place = 0; place < column->CardsCount(); ++place) {
                SCOPED_TRACE(testing::Message() << "pile " << column->Id() << " place " << place);
                const Core::Card* card = column->Cards()[static_cast<std::size_t>(place)];
                const CardView* view = table.ViewOf(card);
                ASSERT_NE(view, nullptr);
                const Core::Vector3 expected = layout->GetCardPosition(*column, card->IsOpened(), place);
                EXPECT_NEAR(view->Position().x, expected.x, 1e-4);
                EXPECT_NEAR(view->Position().y, expected.y, 1e-4);
                EXPECT_EQ(view->ShowsFace(), card->IsOpened());
                EXPECT_GT(view->SortingOrder(), previousOrder);
                previousOrder = view->SortingOrder();
            }
        }
    }

    // Draws one frame at the size of the current profile, so TableOn must have run and its table
    // must still be alive. A failed write is reported but the picture is still returned, which
    // lets the pixel probes go on.
    std::shared_ptr<Engine::Texture> Shoot(const std::string& file) {
        const auto& p = Engine::Screen::Profile();
        frames.BuildFrame(p.width, p.height);
        auto shot = frames.Capture();
        std::string error;
        EXPECT_TRUE(shot->WritePng(file, error)) << error;
        return shot;
    }

    // The screen rectangle (y from the bottom) a card view covers.
    Engine::Rect ScreenRect(const CardView& view) const {
        const Core::Vector3 c = view.Position();
        // Half of a card of 2 by 2.8 units, scaled. The half height equals the one Fit lays piles
        // out with, so the lower edge found here can be compared with the line a pile was squeezed
        // to.
        const float hw = 1.0f * CardView::CardScale, hh = 1.4f * CardView::CardScale;
        const Engine::Vector3 lo = camera->WorldToScreenPoint({c.x - hw, c.y - hh, 0});
        const Engine::Vector3 hi = camera->WorldToScreenPoint({c.x + hw, c.y + hh, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    // Members are destroyed in reverse order, so the pump goes last, after the camera, the skin
    // and the game. Tables are locals of the tests and go before all of these, as they must: a
    // table keeps a reference to the game.
    Engine::FramePump pump;
    Engine::FrameRenderer frames;
    std::vector<Core::GameViewData> variants;
    std::unique_ptr<RulesTestGame> game;
    std::shared_ptr<CardSkin> skin;
    std::shared_ptr<Engine::GameObject> camObject;
    std::shared_ptr<Engine::Camera> camera;
};

// The threshold is width ÷ height above 0.56, so 1080 by 1920 (0.5625) is just wide and takes
// index 2, while 1080 by 2340 (about 0.46) stays at 0. The left hand adds 1, and a tablet is never
// wide.
TEST(LayoutVariant, WidePhonesTakeTheSecondPairAndTabletsTheFirst) {
    struct Case {
        const char* name;
        bool leftHanded, tablet;
        int width, height;
        std::size_t variant;
    };
    const Case cases[] = {
        {"right-handed 9:16 phone", false, false, 1080, 1920, 2},
        {"right-handed 9:19.5 phone", false, false, 1080, 2340, 0},
        {"left-handed 9:19.5 phone", true, false, 1080, 2340, 1},
        {"left-handed sideways phone", true, false, 2340, 1080, 3},
        {"left-handed tablet", true, true, 1536, 2048, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseLayoutVariant(4, c.leftHanded, c.tablet, c.width, c.height), c.variant) << c.name;
    }
    // The screen is wide and asks for index 2, which two variants do not have, so the choice falls
    // back to 0.
    EXPECT_EQ(ChooseLayoutVariant(2, false, false, 1080, 1920), 0u) << "rule data without wide variants";
}

TEST(LayoutVariant, TheProviderAsksTheHandAndTheScreenAtEveryPick) {
    std::vector<Core::GameViewData> variants(4);
    // Each variant carries its own index as camera size, so the size the provider returns tells
    // which variant it picked.
    for (std::size_t i = 0; i < variants.size(); ++i) variants[i].CameraOrthographicSize = static_cast<float>(i);
    bool leftHanded = false;
    // The hand is captured by reference: changing the variable below reaches the provider without
    // making a new one.
    const GameViewDataProvider provider(variants, [&leftHanded] { return leftHanded; });
    auto picked = [&provider](const char* profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        return provider.GetViewData().CameraOrthographicSize;
    };
    EXPECT_EQ(picked("phone-portrait"), 0);
    EXPECT_EQ(picked("phone-landscape"), 2) << "a sideways phone is a wide one";
    leftHanded = true;
    EXPECT_EQ(picked("phone-landscape"), 3);
    EXPECT_EQ(picked("tablet-landscape"), 1) << "tablets keep the first pair";
    // The profile is global, so the test leaves an ordinary upright phone behind.
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));

    const GameViewDataProvider none({}, nullptr);
    EXPECT_TRUE(none.GetViewData().ColumnPositions.empty()) << "rule data without layouts";
}

TEST_F(DealtKlondike, EveryCardViewStandsWhereItsPileAndPlacePutIt) {
    for (const char* profile : {"phone-portrait", "phone-landscape", "tablet-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        auto table = TableOn(profile);
        ASSERT_EQ(table->Columns().size(), game->ColumnProvider->GetColumns().size());
        ExpectViewsFollowModel(*table);
    }
}

// Put runs before any table is made, since the table's constructor makes the views from the cards
// the game holds then. The added cards are all the same five: the test needs their number, not a
// valid run.
TEST_F(DealtKlondike, ALongPileIsSqueezedIntoTheSafeArea) {
    // The longest pile of Klondike, 6 face-down cards under a whole run of 13 face-up ones: too
    // long for the low table of a tablet held sideways unless squeezed; a sideways phone may hold
    // it either way, as long as it ends inside the safe area.
    for (int i = 0; i < 12; ++i) game->Put(10, Core::CardSuit::Hearts, Core::CardRank::R5);
    // True or false is the squeeze state expected on that profile; an unset value skips that check
    // and leaves only the places and the lower edge to be tested.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"phone-portrait", false}, {"phone-landscape", std::nullopt}, {"tablet-landscape", true}};
    for (const auto& [profile, squeezed] : cases) {
        SCOPED_TRACE(profile);
        auto table = TableOn(profile);
        const Core::ICardsColumn* pile = game->Pile(10);
        const ColumnView* view = table->ColumnViewOf(pile);
        ASSERT_NE(view, nullptr);
        if (squeezed) EXPECT_EQ(view->IsSqueezed(), *squeezed);
        for (int place = 0; place < pile->CardsCount(); ++place) {
            const Core::Vector3 at = table->ViewOf(pile->Cards()[static_cast<std::size_t>(place)])->Position();
            EXPECT_EQ(at, view->CardPosition(place)) << place;
        }
        const Engine::Rect r = ScreenRect(*table->ViewOf(pile->TopCard()));
        EXPECT_GE(r.y, Engine::Screen::SafeArea().y - 0.5f);  // the squeeze ends on the edge
    }
}

TEST_F(DealtKlondike, FaceUpCardsOfASqueezedPileMayReachTheLowerLineAndTutorialPilesNeverSqueeze) {
    for (int i = 0; i < 12; ++i) game->Put(10, Core::CardSuit::Hearts, Core::CardRank::R5);
    const Core::ICardsColumn* pile = game->Pile(10);
    // Gives the lower edge, in pixels from the bottom of the screen, of the card lying on top of
    // the pile, which is the lowest one on the screen.
    auto topY = [&](CardTableView& table) { return ScreenRect(*table.ViewOf(pile->TopCard())).y; };
    auto table = TableOn("tablet-landscape");
    const float bottom = Engine::Screen::SafeArea().y + 120;
    auto fitTo = [&](std::optional<float> lower) {
        // Captured by value because the table keeps the provider after this lambda returns. It is
        // set before Fit, which asks for the lines; the unset first one leaves the top line at its
        // default.
        table->SetFitLinesProvider([bottom, lower] { return CardTableView::FitLines{{}, bottom, lower}; });
        table->Fit(*camera, Engine::Screen::Width(), Engine::Screen::Height(), true, Engine::Screen::SafeArea());
        EXPECT_TRUE(table->ColumnViewOf(pile)->IsSqueezed());
        return topY(*table);
    };
    const float withoutLower = fitTo(std::nullopt);
    EXPECT_GE(withoutLower, bottom - 0.5f) << "no lower line: the squeeze ends on the bottom line";
    // The lower line lies 60 pixels under the bottom line, and the card must use more than 20 of
    // them. With the bottom line at 120, the lower line is at 60 and the edge must end below 100.
    EXPECT_LT(fitTo(bottom - 60), bottom - 20) << "face-up cards use the room down to the lower line";

    // The mode is handed to the pile views when the table is built, so the existing table would
    // not notice the change and a new one is made.
    game->GameMode = Core::GameMode::Tutorial;
    table = TableOn("tablet-landscape");
    EXPECT_FALSE(table->ColumnViewOf(pile)->ShouldSqueezeCards());
    EXPECT_FALSE(table->ColumnViewOf(pile)->IsSqueezed());
}

TEST_F(DealtKlondike, TheWasteFollowsTheGamesPassesLimit) {
    struct Reached final : Core::IPassesLimitProvider {
        [[nodiscard]] bool IsPassesLimitReached() const override { return true; }
        [[nodiscard]] bool PassesAreLimited() const override { return true; }
    };
    // Replaced before the table is built: the constructor takes the provider's pointer once and
    // the waste keeps asking that object.
    game->PassesLimitProvider = std::make_unique<Reached>();
    auto table = TableOn("phone-portrait");
    for (const auto& column : table->Columns()) {
        if (column->Column().ColumnType() != Core::ColumnType::Waste) continue;
        // The pile still holds cards here, so the sign checked next comes from the reached limit
        // and not from an empty pile.
        ASSERT_GT(column->CountCards(), 0);
        EXPECT_EQ(column->Sign().GetSprite(), skin->SkinSprite("waste_empty")) << "nothing may be turned back";
    }
}

TEST_F(DealtKlondike, ScreenshotsShowTheWholeTableInsideTheSafeArea) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        auto table = TableOn(profile);
        std::filesystem::create_directories(HD_SCREENSHOT_DIR);
        const auto shot = Shoot(std::string(HD_SCREENSHOT_DIR) + "/card_table_klondike_" + profile + ".png");
        const Engine::Rect safe = Engine::Screen::SafeArea();
        const int h = shot->Height();
        for (const Core::ICardsColumn* column : game->ColumnProvider->GetColumns()) {
            for (const Core::Card* card : column->Cards()) {
                const Engine::Rect r = ScreenRect(*table->ViewOf(card));
                EXPECT_GE(r.x, safe.x);
                EXPECT_GE(r.y, safe.y);
                EXPECT_LE(r.x + r.width, safe.x + safe.width);
                EXPECT_LE(r.y + r.height, safe.y + safe.height);
            }
        }
        // Neighbouring tableau piles keep a gap: their top cards do not overlap.
        const auto& tableaux = game->Tableaux();
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty list.
        for (std::size_t i = 0; i + 1 < tableaux.size(); ++i) {
            const Engine::Rect a = ScreenRect(*table->ViewOf(tableaux[i]->TopCard()));
            const Engine::Rect b = ScreenRect(*table->ViewOf(tableaux[i + 1]->TopCard()));
            EXPECT_LT(a.x + a.width, b.x) << "piles " << i << " and " << i + 1;
        }
        // Probes: the face-up top card of each tableau pile is drawn (light
        // card paper at its centre, unlike the green table), and the table
        // shows between piles.
        const Engine::Color32 between = [&] {
            // Probes the middle of the gap: with one card ending at x 100 and the next starting at
            // 110, the column is 105. Picture rows count from the top and rectangles from the
            // bottom, hence h - 1 - y: in a picture 1000 high, y 0 is row 999.
            const Engine::Rect a = ScreenRect(*table->ViewOf(tableaux[0]->TopCard()));
            const Engine::Rect b = ScreenRect(*table->ViewOf(tableaux[1]->TopCard()));
            return shot->GetPixel(static_cast<int>((a.x + a.width + b.x) / 2),
                                  h - 1 - static_cast<int>(a.y + a.height / 2));
        }();
        EXPECT_GT(between.g, between.r) << "the table green shows between piles";
        for (const Core::ICardsColumn* pile : tableaux) {
            const Engine::Rect r = ScreenRect(*table->ViewOf(pile->TopCard()));
            // Just above the middle of the bottom edge every face is paper.
            const Engine::Color32 paper = shot->GetPixel(static_cast<int>(r.x + r.width * 0.5f),
                                                         h - 1 - static_cast<int>(r.y + r.height * 0.04f));
            // The three channels add up to at most 765, so a sum above 600 means they average over
            // 200, a light colour.
            EXPECT_GT(paper.r + paper.g + paper.b, 600) << "pile " << pile->Id();
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView
