#pragma once
// CardTableView: the card table drawn from the rules engine's model. It makes
// one pile view per model pile and one card view per model card, fits the
// camera to the screen, and puts every card where its pile and place say.
// It holds no rule logic: the model decides, the views follow.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/game_view_data.h"
#include "game/table/views/camera_size_fitter.h"
#include "game/table/views/card_skin.h"
#include "game/table/views/card_view.h"
#include "game/table/views/card_view_factory.h"
#include "game/table/views/column_view.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {

// The layout variant of the rule data for a screen: right-handed or
// left-handed, the wide variants on landscape screens. Falls back to the
// first variant when the rule data has fewer.
[[nodiscard]] std::size_t ChooseLayoutVariant(std::size_t variants, bool leftHanded, bool landscape);
// The rule data's variants are ordered right-handed, left-handed, then both again for wide
// phones: a phone (not a tablet) whose width ÷ height is above WidePhoneAspect. Falls back
// to the first variant when the rule data has fewer.
inline constexpr float WidePhoneAspect = 0.56f;
[[nodiscard]] std::size_t ChooseLayoutVariant(std::size_t variants, bool leftHanded, bool tablet, int width,
                                              int height);

class CardTableView {
public:
    // The share of the screen height kept above the cards for the game screen's status strip.
    static constexpr float TopStripShare = 0.09f;

    // The piles take their frames and signs from `skin`; the card views come from `factory`
    // (which outlives the table) when one is given, else from `skin`. The waste follows the
    // game's passes limit.
    CardTableView(Core::GameBase& game, Core::GameViewData view, std::shared_ptr<const CardSkin> skin,
                  ICardViewFactory* factory = nullptr);
    CardTableView(const CardTableView&) = delete;
    CardTableView& operator=(const CardTableView&) = delete;
    // Takes the table's objects out of the scene.
    ~CardTableView();

    // Fits `camera` to a screen of width×height pixels whose part free of
    // system bars is `safeArea` (y from the bottom), re-lays every pile out
    // and puts the cards at their places. The camera shows more than the
    // fitter's size when the rows of piles and a card's height under them
    // would not fit between the fit lines (a short window).
    void Fit(Engine::Camera& camera, int width, int height, bool tablet, Engine::Rect safeArea);
    // Screen lines (pixels from the bottom) that a screen over the table keeps for itself:
    // the cards' top row sits at `Top`, piles grow down to `Bottom`. An unset line keeps the
    // default (under the status strip; the bottom of the safe area).
    // `LowerBottom`, below `Bottom`, is how far face-up cards of a squeezed pile may still reach
    // (unset: no further than `Bottom`).
    struct FitLines {
        std::optional<float> Top, Bottom, LowerBottom;
    };
    // Asked at every Fit; empty: the defaults.
    void SetFitLinesProvider(std::function<FitLines()> provider) { _fitLines = std::move(provider); }
    // The provider's lines differ from those of the last Fit by half a pixel or more (the screen
    // over the table has settled into a new layout since), or one is set that was not.
    [[nodiscard]] bool FitLinesMoved() const;
    // Lays the table out by another variant of the rule data (the other hand): every pile takes
    // its new place; the next Fit lays the piles out and moves the cards there.
    void SetLayout(Core::GameViewData view);
    // Puts every card view where the model's pile and place put it.
    void PlaceCards();
    void ApplySkin(std::shared_ptr<const CardSkin> skin);
    // Hides every pile view (a screen is about to cover the table); the card views stay.
    void HideColumns();
    // Makes the view of a card the model added after the deal (a joker), where the card's
    // pile and place put it; the existing view when the card has one.
    CardView& AddCardView(const Core::Card& card);
    // Every card view follows the table's auto-solve notifications (no shadows while it runs),
    // and the waste's sign freezes at the first one; UnsubscribeCards ends the cards' listening.
    void SubscribeCards(Quillfern::Core::Event<bool>& autoSolveStarted);
    void UnsubscribeCards();

    [[nodiscard]] const std::vector<std::unique_ptr<ColumnView>>& Columns() const { return _columns; }
    [[nodiscard]] const std::vector<std::unique_ptr<CardView>>& Cards() const { return _cards; }
    [[nodiscard]] CardView* ViewOf(const Core::Card* card) const;
    [[nodiscard]] ColumnView* ColumnViewOf(const Core::ICardsColumn* column) const;
    // The view of the pile with id `id`, or null.
    [[nodiscard]] ColumnView* ColumnViewOf(int id) const;
    [[nodiscard]] const Core::GameViewData& ViewData() const { return _view; }
    [[nodiscard]] const std::shared_ptr<const CardSkin>& Skin() const { return _skin; }
    // The object every pile and card view of the table hangs under.
    [[nodiscard]] Engine::GameObject& Root() const { return *_root; }
    [[nodiscard]] const Core::GameBase& Game() const { return _game; }

private:
    std::unique_ptr<CardView> MakeCardView(const Core::Card& card);

    std::function<FitLines()> _fitLines;
    FitLines _fittedLines;
    ICardViewFactory* _factory;
    Quillfern::Core::Event<bool>* _autoSolveStarted = nullptr;
    Core::GameBase& _game;
    Core::GameViewData _view;
    std::shared_ptr<const CardSkin> _skin;
    std::shared_ptr<Engine::GameObject> _root;
    std::vector<std::unique_ptr<ColumnView>> _columns;
    std::vector<std::unique_ptr<CardView>> _cards;
    CardViewMap _byCard;
};

}  // namespace Harrowdeck::GameView
