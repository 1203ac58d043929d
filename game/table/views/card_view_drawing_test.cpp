// A card view's drawing order, shadow, hit state and foundation particles on a dealt table.

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/render/physics_2d.h"
#include "game/table/views/card_view.h"
#include "game/table/views/testing/dealt_table.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {
namespace {

// Puts single card views of a table dealt for a portrait phone through orders, shadows, hits and
// particles, and compares them with fixed figures. The fixture picks a card by its place in the
// longest tableau, 0 being the bottom and 6 the face-up top, and asks a physics query whether the
// point at a card's position reaches its collider. Flights advance as a test steps the pump, so
// they can be checked midway and again after landing. Expected orders are built on the base order,
// which is four times the sorting order.
class CardDrawing : public Testing::DealtTable {
protected:
    void SetUp() override {
        DealtTable::SetUp();
        TableOn("phone-portrait");
    }
    // The card of the longest tableau at `place` (the deal lays 6 face-down cards under a face-up one).
    CardView& LastTableauCard(int place) {
        const Core::ICardsColumn* longest = nullptr;
        for (const auto& column : table->Columns()) {
            const Core::ICardsColumn& c = column->Column();
            if (c.ColumnType() == Core::ColumnType::Tableau && (!longest || c.CardsCount() > longest->CardsCount()))
                longest = &c;
        }
        return *table->ViewOf(longest->Cards().at(static_cast<std::size_t>(place)));
    }
    static bool Hit(const CardView& view) {
        const Core::Vector3 p = view.Position();
        // Cards overlap, so one point can return several colliders; the view counts as hit when
        // its own is among them, compared by address. The mask holds the single bit of the card
        // layer.
        for (const auto& collider : Engine::Physics2D::OverlapPointAll({p.x, p.y}, 1u << CardView::CardLayer)) {
            if (collider.get() == &view.Collider()) return true;
        }
        return false;
    }
};

TEST_F(CardDrawing, ACardDrawsItsPartsAroundFourTimesItsOrderAndFliesAboveEveryCardAtRest) {
    CardView& card = LastTableauCard(6);
    // Order 7 gives a base of 4 * 7 = 28; the face draws one above it at 29 and the back 97 below
    // it at -69.
    card.SetSortingOrder(7);
    EXPECT_EQ(card.BaseSortingOrder(), 28);
    EXPECT_EQ(card.SortingOrder(), 29) << "the face";
    EXPECT_EQ(card.BackSortingOrder(), -69);

    struct Case {
        const char* name;
        Core::ColumnType column;
        int faceWhileFlying;
    };
    // In flight the pile's offset is added before 1000: a base of 28 gives 1000 + 112 + 1 = 1113,
    // while an offset of 5 makes it 1000 + 4 * 33 + 1 = 1133.
    const Case cases[] = {
        {"a pile without a layer offset", Core::ColumnType::Tableau, 1000 + 4 * 28 + 1},
        {"a pile with an offset of 5", Core::ColumnType::Foundation, 1000 + 4 * 33 + 1},
    };
    card.SetLayerOffsets({{Core::ColumnType::Foundation, 5}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card.CurrentColumn = c.column;
        const Core::Vector3 from = card.Position();
        card.DoMoveSimple({from.x + 1, from.y, from.z}, 0.2f, Engine::Anim::CubicBezier{0, 0, 1, 1}, 0, false, nullptr);
        // The first step stops halfway through the 0.2 s flight, and the second brings the clock
        // to 0.3 s, past the landing.
        pump.StepFor(0.1);
        EXPECT_EQ(card.SortingOrder(), c.faceWhileFlying);
        pump.StepFor(0.2);
        EXPECT_EQ(card.SortingOrder(), 29) << "landed: the resting order again";
        card.SetPosition(from);
    }
}

TEST_F(CardDrawing, TheShadowFollowsTheSideThePileAndAutoSolve) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    CardView& stockBottom = *table->ViewOf(waste.Column().Cards().at(0));
    CardView& stockOther = *table->ViewOf(waste.Column().Cards().at(5));
    CardView& faceDown = LastTableauCard(0);
    CardView& faceUp = LastTableauCard(6);
    struct Case {
        const char* name;
        CardView* view;
        bool shadow;
        int orderFromBase;  // the shadow's order less the base
    };
    const Case cases[] = {
        {"a face-down tableau card: under the pile", &faceDown, true, CardView::ClosedShadowOffset},
        {"a face-up tableau card: the face-down order wins", &faceUp, true, CardView::ClosedShadowOffset},
        {"the stock's bottom card", &stockBottom, true, CardView::ClosedShadowOffset},
        {"a stock card above it", &stockOther, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.view->IsShadowEnabled(), c.shadow);
        if (c.shadow) {
            EXPECT_EQ(c.view->ShadowSortingOrder(), c.view->BaseSortingOrder() + c.orderFromBase);
        }
    }

    // A face-up card in no pile yet casts its shadow just under its face.
    Core::Card loose(Core::CardSuit::Hearts, Core::CardRank::R5);
    loose.SetOpened(true);
    // No column is set on this view, so the face-up rule alone decides its shadow. Order 3 makes
    // the base 12, where the shadow sits, one below the face at 13.
    CardView single(loose, *skin, &table->Root().GetTransform());
    single.SetSortingOrder(3);
    EXPECT_TRUE(single.IsShadowEnabled());
    EXPECT_EQ(single.ShadowSortingOrder(), 12);
    // Put on the waste from a tableau, at a place other than the bottom, only its face-up shadow stays.
    single.SetCurrentColumn(Core::ColumnType::Tableau);
    EXPECT_EQ(single.ShadowSortingOrder(), 12 + CardView::ClosedShadowOffset);
    single.SetCurrentColumn(Core::ColumnType::Waste);
    EXPECT_TRUE(single.IsShadowEnabled());
    // The expectation follows the place the model reports, since place 0 counts as the bottom of
    // the waste and takes the face-down order there.
    EXPECT_EQ(single.ShadowSortingOrder(), loose.Place() == 0 ? 12 + CardView::ClosedShadowOffset : 12);

    // While auto-solve runs no shadow is switched on.
    Quillfern::Core::Event<bool> autoSolve;
    // The event lives in this scope, so the cards are unsubscribed before it goes. The later
    // Raise(false) no longer reaches the card, whose flag keeps its last value, true.
    table->SubscribeCards(autoSolve);
    autoSolve.Raise(true);
    EXPECT_TRUE(faceUp.AutosolveStarted());
    faceUp.UpdateSide();
    EXPECT_FALSE(faceUp.IsShadowEnabled());
    const Core::Vector3 from = faceUp.Position();
    // The flight passes true for its shadow argument, which outside auto-solve switches the shadow
    // on; here it must still be off once the 0.1 s flight is over.
    faceUp.DoMoveSimple({from.x, from.y - 1, from.z}, 0.1f, Engine::Anim::CubicBezier{0, 0, 1, 1}, 0, true, nullptr);
    pump.StepFor(0.2);
    EXPECT_FALSE(faceUp.IsShadowEnabled());
    table->UnsubscribeCards();
    autoSolve.Raise(false);
    EXPECT_TRUE(faceUp.AutosolveStarted()) << "no longer listening";
}

TEST_F(CardDrawing, APlainFlightSwitchesTheShadowOnAfterItsDelay) {
    CardView& card = LastTableauCard(6);
    card.SetShadowEnabled(false);
    const Core::Vector3 from = card.Position();
    int landed = 0;
    // A 0.1 s delay and a 0.2 s flight end at 0.3 s. The checks fall at 0.05 s, before the start,
    // at 0.15 s, in the air, and at 0.35 s, after landing.
    card.DoMoveSimple({from.x + 1, from.y, from.z}, 0.2f, Engine::Anim::CubicBezier{0, 0, 1, 1}, 0.1f, true,
                      [&landed] { ++landed; });
    pump.StepFor(0.05);
    EXPECT_FALSE(card.IsShadowEnabled()) << "still waiting";
    EXPECT_NEAR(card.Position().x, from.x, 1e-4);
    pump.StepFor(0.1);
    EXPECT_TRUE(card.IsShadowEnabled());
    pump.StepFor(0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(card.Position().x, from.x + 1, 1e-4);
}

TEST_F(CardDrawing, OnlyAFaceUpCardTakesHits) {
    CardView& faceDown = LastTableauCard(0);
    CardView& faceUp = LastTableauCard(6);
    EXPECT_FALSE(faceDown.IsInteractive());
    EXPECT_TRUE(faceUp.IsInteractive());
    EXPECT_TRUE(Hit(faceUp));
    // Shown face down, the top card no longer answers the pointer; shown face up again it does.
    faceUp.SetOpenedState(false);
    EXPECT_FALSE(Hit(faceUp));
    EXPECT_EQ(faceUp.OpenedState(), false);
    faceUp.SetOpenedState(true);
    EXPECT_TRUE(Hit(faceUp));
}

TEST_F(CardDrawing, TableScreenshotShowsTheShadowsBesideTheFaceUpCards) {
    CardView& faceUp = LastTableauCard(6);
    auto shot = Shoot("card_shadows_phone-portrait");
    const Core::Vector3 p = faceUp.Position();
    // Just outside the card's lower edge: the shadow darkens the table's green.
    const Engine::Vector3 below = camera->WorldToScreenPoint({p.x, p.y - 0.5f * 1.4f - 0.04f, 0});
    const Engine::Vector3 far = camera->WorldToScreenPoint({p.x, p.y - 3, 0});
    // Screen y counts up from the bottom while image rows count down from the top, so the row is
    // flipped: in an image 100 high, y 0 reads row 99.
    auto at = [&shot](Engine::Vector3 s) {
        return shot->GetPixel(static_cast<int>(s.x), shot->Height() - 1 - static_cast<int>(s.y));
    };
    // Green must be more than 8 levels lower, so a rounding difference of a level or two does not
    // pass for a shadow.
    EXPECT_LT(at(below).g + 8, at(far).g) << "the shadow is darker than the bare table";
}

// A particle effect of a test pool, kept by the pool and lent to one card at a time.
class ParticlesPool final : public ICardParticlesPool {
public:
    ParticlesPool() {
        _object = Engine::GameObject::Create("Particles");
        _particles = _object->AddComponent<Engine::Anim::ParticleSystem>();
        _particles->duration = 0.5f;
        _object->SetActive(false);
    }
    Engine::Anim::ParticleSystem* GetParticles() override {
        // A second request while the effect is out gets null, so two cards cannot share the one
        // system.
        if (lent) return nullptr;
        lent = true;
        return _particles.get();
    }
    void ReturnParticles(Engine::Anim::ParticleSystem& particles) override {
        lent = false;
        ++returned;
        particles.GetGameObject().GetTransform().SetParent(nullptr);
        particles.GetGameObject().SetActive(false);
    }
    [[nodiscard]] Engine::Anim::ParticleSystem& Particles() const { return *_particles; }
    bool lent = false;
    int returned = 0;

private:
    // The pool owns the object and the component and lends a bare pointer, so it must outlive a
    // card that still plays the effect.
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::Anim::ParticleSystem> _particles;
};

TEST_F(CardDrawing, OldStyleParticlesPlayOnTheCardAndGoBackToTheirPool) {
    ParticlesPool pool;
    CardView& card = LastTableauCard(6);
    card.RunParticles(pool);
    Engine::Anim::ParticleSystem& ps = pool.Particles();
    EXPECT_EQ(ps.GetGameObject().GetTransform().Parent(), &card.Object().GetTransform());
    EXPECT_EQ(ps.SortingOrder(), card.BaseSortingOrder() + CardView::ParticleOffset);
    EXPECT_TRUE(ps.GetGameObject().ActiveSelf());
    pump.StepFor(0.1);
    EXPECT_TRUE(ps.IsPlaying());
    // The clock now stands at 0.55 s: the 0.5 s cycle is over, but the effect goes back at about
    // 0.6 s. The next step reaches 0.65 s, past that point.
    pump.StepFor(0.45);
    EXPECT_EQ(pool.returned, 0) << "the cycle and 0.1 s more";
    pump.StepFor(0.1);
    EXPECT_EQ(pool.returned, 1);
    EXPECT_FALSE(card.AreParticlesPlaying());

    // A card that goes while its particles play gives them back first.
    Core::Card loose(Core::CardSuit::Clubs, Core::CardRank::A);
    auto gone = std::make_unique<CardView>(loose, *skin, &table->Root().GetTransform());
    gone->RunParticles(pool);
    // No time is stepped between the start and the destruction, so the count of 2 comes from the
    // view's destructor and not from the end of the cycle.
    gone.reset();
    EXPECT_EQ(pool.returned, 2);
    EXPECT_EQ(ps.GetGameObject().GetTransform().Parent(), nullptr);
}

}  // namespace
}  // namespace Harrowdeck::GameView
