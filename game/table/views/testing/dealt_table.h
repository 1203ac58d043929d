#pragma once
// Test fixture: a game (Klondike unless overridden) dealt from a fixed seed, drawn as a card table
// on a device profile, with the frame pump, a main camera, the card art and
// screenshot helpers. Tests of the table's look build on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sorting_layers.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/column_provider.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/table/views/card_table_view.h"

namespace Harrowdeck::GameView::Testing {

class DealtTable : public ::testing::Test {
protected:
    static constexpr int Seed = 20261226;

    // The rule file of data/rules/ and the number of decks dealt (Spider tables override both).
    [[nodiscard]] virtual std::string RulesFile() const { return "klondike.json"; }
    [[nodiscard]] virtual int Decks() const { return 1; }
    // The draw mode the game is dealt in.
    [[nodiscard]] virtual Core::DrawMode Draw() const { return Core::DrawMode::Draw1; }

    void SetUp() override {
        auto setup = Core::HarrowdeckGameSetupData::Load(Core::Testing::SourcePath("data/rules/" + RulesFile()));
        ASSERT_TRUE(setup.Ok()) << setup.ErrorMessage();
        variants = setup.Value().Variants;
        game = std::make_unique<Core::Testing::RulesTestGame>(
            setup.Value().GameRules, Core::GameDataProvider::DealGenerator::DealCards(Seed, Decks()), Draw());
        std::string error;
        skin = CardSkin::Load(HD_ART_DIR, 1, 1, error);
        ASSERT_TRUE(skin) << error;
        Engine::SortingLayers::Define({"Default", "Background", "Card", "CardSelection", "Hint", "Effect"});
        camObject = Engine::GameObject::Create("Main Camera");
        camera = camObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
    }
    void TearDown() override {
        table.reset();
        Engine::SortingLayers::Define({});
    }

    // The table fitted to a device profile, the variant chosen by its orientation.
    CardTableView& TableOn(const std::string& profile) {
        const Engine::DeviceProfile& p = *Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(p);
        const bool landscape = p.width > p.height;
        table.reset();
        table = std::make_unique<CardTableView>(*game, variants[ChooseLayoutVariant(variants.size(), false, landscape)],
                                                skin);
        table->Fit(*camera, p.width, p.height, Engine::Screen::IsTablet(), Engine::Screen::SafeArea());
        return *table;
    }

    // The first pile view of `type` (a failure, and the first pile, when there is none).
    ColumnView& PileOf(Core::ColumnType type) {
        for (const auto& column : table->Columns()) {
            if (column->Column().ColumnType() == type) return *column;
        }
        ADD_FAILURE() << "no pile of that type";
        return *table->Columns().front();
    }

    // Every card view stands where its pile view puts the model's place.
    void ExpectViewsFollowModel() const {
        for (const auto& column : table->Columns()) {
            const auto& cards = column->Column().Cards();
            for (std::size_t place = 0; place < cards.size(); ++place) {
                SCOPED_TRACE(testing::Message() << "pile " << column->Column().Id() << " place " << place);
                const CardView* view = table->ViewOf(cards[place]);
                ASSERT_NE(view, nullptr);
                const Core::Vector3 expected = column->CardPosition(static_cast<int>(place));
                EXPECT_NEAR(view->Position().x, expected.x, 1e-4);
                EXPECT_NEAR(view->Position().y, expected.y, 1e-4);
                EXPECT_TRUE(view->Object().ActiveSelf());
            }
        }
    }

    // Draws the frame and writes it to the screenshot folder as `name`.png.
    std::shared_ptr<Engine::Texture> Shoot(const std::string& name) {
        const auto& p = Engine::Screen::Profile();
        frames.BuildFrame(p.width, p.height);
        auto shot = frames.Capture();
        std::filesystem::create_directories(HD_SCREENSHOT_DIR);
        std::string error;
        EXPECT_TRUE(shot->WritePng(std::string(HD_SCREENSHOT_DIR) + "/" + name + ".png", error)) << error;
        return shot;
    }

    Engine::FramePump pump;
    Engine::FrameRenderer frames;
    std::vector<Core::GameViewData> variants;
    std::unique_ptr<Core::Testing::RulesTestGame> game;
    std::shared_ptr<CardSkin> skin;
    std::shared_ptr<Engine::GameObject> camObject;
    std::shared_ptr<Engine::Camera> camera;
    std::unique_ptr<CardTableView> table;
};

}  // namespace Harrowdeck::GameView::Testing
