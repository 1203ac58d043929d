// Seeded random input on the whole app over many deals: presses, drags to
// random points and piles, taps, double taps, undos, resizes and focus losses,
// mixed with frames of random length. It must never crash, must keep the
// rules engine's pile invariants, and must end with views and model agreeing.

#include <gtest/gtest.h>

#include <random>

#include "game/app/scenes/testing/table_app.h"
#include "game/rules/model/cards_column.h"
#include "game/rules/test_support/table_invariants.h"

namespace Harrowdeck::App {
namespace {

using Core::Card;
using Core::ICardsColumn;
using Kind = Engine::WindowEvent::Kind;

struct Variant {
    const char* rules;
    Core::DrawMode draw;
    int decks, suits;
    // The first installed version: before 4.0 the old card animations play.
    const char* installedVersion;
};

// Every choice draws from the one generator passed along by reference, so adding or removing a
// single draw changes the later actions of the same seed.
class RandomInputTest : public Testing::TableApp, public testing::WithParamInterface<Variant> {
protected:
    Core::Vector3 RandomPoint(std::mt19937& rng) const {
        // The bounds are read anew for each point, so points follow the view after a rotation.
        const Engine::Rect bounds = Scene()->Camera()->WorldBounds();
        std::uniform_real_distribution<float> x(bounds.x, bounds.XMax()), y(bounds.y, bounds.YMax());
        return {x(rng), y(rng), 0};
    }
    // A random card's spot (mostly face-up ones, where play happens), else a random point.
    Core::Vector3 RandomCard(std::mt19937& rng) const {
        const auto& views = Table().Table().Cards();
        // Eight tries bound the search when few cards are face up and active. If a quarter of them
        // qualify, all eight miss about one time in ten (0.75^8) and a random point is used.
        for (int tries = 0; tries < 8; ++tries) {
            // The distribution includes both ends, hence size - 1; the list must not be empty, or
            // the bound would wrap around.
            const auto& view = views[std::uniform_int_distribution<std::size_t>(0, views.size() - 1)(rng)];
            if (view->Card().IsOpened() && view->IsActive()) return view->Position();
        }
        return RandomPoint(rng);
    }
    Core::Vector3 RandomPile(std::mt19937& rng) const {
        const auto& piles = Table().Table().Columns();
        const auto& pile = piles[std::uniform_int_distribution<std::size_t>(0, piles.size() - 1)(rng)];
        const ICardsColumn& column = pile->Column();
        // An empty pile gives its own position, so empty piles get taps and drops too.
        return column.TopCard() != nullptr ? pile->GetCardPosition(*column.TopCard()) : pile->Position();
    }
    void Frames(std::mt19937& rng) {
        // Zero adds no frame here, so the next action can arrive while cards are still moving; the
        // longest gap is 4 x 0.12 = 0.48 s.
        const int n = std::uniform_int_distribution<int>(0, 4)(rng);
        std::uniform_real_distribution<double> length(1.0 / 240, 0.12);
        for (int i = 0; i < n; ++i) pump.Step(length(rng));
    }

    void PlayRandomly(std::uint64_t seed, int actions) {
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        const Variant& v = GetParam();
        GameSceneSettings settings;
        settings.RulesFile = Testing::RulesDir() / v.rules;
        settings.DrawMode = v.draw;
        settings.Decks = v.decks;
        settings.Suits = v.suits;
        settings.Seed = seed;
        settings.InstalledVersion = v.installedVersion;
        OpenTable(settings);
        const auto& profile = Engine::Screen::Profile();
        for (int a = 0; a < actions; ++a) {
            // Twelve equally likely values set the weights: of 80 actions, about 20 are single
            // card taps (0 to 2) and about 7 are undos (9).
            switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
                case 0:
                case 1:
                case 2:
                    Tap(RandomCard(rng));
                    break;
                case 3:
                    Tap(RandomCard(rng));
                    // A second pick, so the two taps usually land on different cards.
                    Tap(RandomCard(rng));
                    break;
                case 4:
                case 5:
                case 6:
                    Drag(RandomCard(rng), RandomPile(rng));
                    break;
                case 7:
                    Drag(RandomCard(rng), RandomPoint(rng));
                    break;
                case 8:
                    Tap(RandomPile(rng));
                    break;
                case 9:
                    // The result is ignored because there may be no move to take back.
                    Table().Undo();
                    break;
                case 10: {
                    // A press held over a focus loss, or a rotation.
                    if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
                        Send(Kind::PointerDown, RandomCard(rng));
                        Send(Kind::PointerMove, RandomPoint(rng), 0.3);
                        LoseFocus();
                        // The release comes after the focus loss, when the drag may already have
                        // ended.
                        Send(Kind::PointerUp, RandomPoint(rng));
                    } else {
                        const bool portrait = Engine::Screen::Width() < Engine::Screen::Height();
                        // With a 400 by 800 profile, a portrait screen becomes 800 by 400 and a
                        // landscape one returns to 400 by 800.
                        Resize(portrait ? profile.height : profile.width, portrait ? profile.width : profile.height);
                    }
                    break;
                }
                default:
                    Send(Kind::PointerDown, RandomPoint(rng));
                    Send(Kind::PointerUp, RandomPoint(rng), 0.4);
            }
            Frames(rng);
            // Only the model is checked here, since views may still be in motion; they are
            // compared once the table has settled.
            const std::string broken = Core::Testing::CheckInvariants(Game());
            ASSERT_TRUE(broken.empty()) << broken << " after action " << a;
        }
        Settle();
        ExpectViewsAgreeWithModel();
        EXPECT_FALSE(Scene()->InputLocker().IsGamePlayInputLocked()) << "input left locked";
    }
};

TEST_P(RandomInputTest, NeverBreaksThePilesAndEndsWithViewsOnTheModel) {
    StartApp();
    for (std::uint64_t seed : {13u, 11u}) {
        SCOPED_TRACE(testing::Message() << GetParam().rules << " seed " << seed);
        PlayRandomly(seed, 80);
        // A failed ASSERT leaves only PlayRandomly, so without this check the next seed would play
        // on. Both seeds share one started app, and the second inherits the screen shape the first
        // left.
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, RandomInputTest,
                         testing::Values(Variant{"klondike.json", Core::DrawMode::Draw1, 1, 15, "4.2.0"},
                                         Variant{"klondike.json", Core::DrawMode::Draw1, 1, 15, "3.9.0"},
                                         Variant{"klondike.json", Core::DrawMode::Draw3, 1, 15, "4.0.0"},
                                         Variant{"klondike.json", Core::DrawMode::Draw3, 1, 15, "2.9.0"},
                                         Variant{"spider_4suits.json", Core::DrawMode::None, 2, 15, "4.0.0"},
                                         Variant{"freecell.json", Core::DrawMode::None, 1, 15, "4.0.0"}),
                         [](const testing::TestParamInfo<Variant>& info) {
                             const std::string name = info.param.rules;
                             // The index keeps names unique where rules repeat: the second entry
                             // becomes klondike_1. Cutting at the dot matters because test names
                             // allow no dots.
                             return name.substr(0, name.find('.')) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace Harrowdeck::App
