#include "game/table/views/card_table_view.h"

#include <algorithm>
#include <cmath>

#include "game/rules/model/card_provider.h"
#include "game/rules/model/column_provider.h"
#include "game/rules/model/passes_limit_provider.h"

namespace Harrowdeck::GameView {
namespace {

// Half the height of a card view in world units (the art is 2.8 units high).
constexpr float CardHalfHeight = 1.4f * CardView::CardScale;

}  // namespace

std::size_t ChooseLayoutVariant(std::size_t variants, bool leftHanded, bool landscape) {
    const std::size_t index = (leftHanded ? 1u : 0u) + (landscape ? 2u : 0u);
    return index < variants ? index : 0;
}

std::size_t ChooseLayoutVariant(std::size_t variants, bool leftHanded, bool tablet, int width, int height) {
    const bool wide = !tablet && height > 0 && static_cast<float>(width) / static_cast<float>(height) > WidePhoneAspect;
    return ChooseLayoutVariant(variants, leftHanded, wide);
}

CardTableView::CardTableView(Core::GameBase& game, Core::GameViewData view, std::shared_ptr<const CardSkin> skin,
                             ICardViewFactory* factory)
    : _factory(factory), _game(game), _view(std::move(view)), _skin(std::move(skin)) {
    _root = Engine::GameObject::Create("Card table");
    for (Core::ICardsColumn* column : _game.ColumnProvider->GetColumns()) {
        _columns.push_back(std::make_unique<ColumnView>(*column, _view.GetColumnViewData(*column), *_skin,
                                                        &_root->GetTransform(), &_byCard,
                                                        _game.GameMode == Core::GameMode::Tutorial));
        if (column->ColumnType() == Core::ColumnType::Waste) {
            const Core::IPassesLimitProvider* limit = _game.PassesLimitProvider.get();
            if (limit != nullptr)
                _columns.back()->SetPassesLimitReachedProvider([limit] { return limit->IsPassesLimitReached(); });
        }
    }
    for (int i = 0; i < _game.CardProvider->CardsCount(); ++i) {
        const Core::Card* card = _game.CardProvider->GetCardAt(i);
        _cards.push_back(MakeCardView(*card));
        _byCard[card] = _cards.back().get();
    }
    PlaceCards();
}

std::unique_ptr<CardView> CardTableView::MakeCardView(const Core::Card& card) {
    std::unique_ptr<CardView> view = _factory != nullptr ? _factory->MakeCardView(card) : nullptr;
    if (!view) {
        view = std::make_unique<CardView>(card, *_skin, &_root->GetTransform());
    } else if (Engine::Transform& t = view->Object().GetTransform(); t.Parent() == nullptr) {
        t.SetParent(&_root->GetTransform(), Engine::WorldPositionStays::No);
    }
    if (_autoSolveStarted != nullptr) view->Subscribe(*_autoSolveStarted);
    return view;
}

void CardTableView::SubscribeCards(Quillfern::Core::Event<bool>& autoSolveStarted) {
    _autoSolveStarted = &autoSolveStarted;
    for (auto& card : _cards) card->Subscribe(autoSolveStarted);
    for (auto& column : _columns) column->SubscribeAutoSolveStarted(autoSolveStarted);
}

void CardTableView::UnsubscribeCards() {
    _autoSolveStarted = nullptr;
    for (auto& card : _cards) card->Unsubscribe();
}

void CardTableView::HideColumns() {
    for (const auto& column : _columns) column->Object().SetActive(false);
}

CardView& CardTableView::AddCardView(const Core::Card& card) {
    if (CardView* known = ViewOf(&card)) return *known;
    _cards.push_back(MakeCardView(card));
    _byCard[&card] = _cards.back().get();
    return *_cards.back();
}

CardTableView::~CardTableView() {
    // The views leave the registry and the piles' events before their objects go.
    _columns.clear();
    _cards.clear();
    Engine::DestroyImmediate(*_root);
}

void CardTableView::Fit(Engine::Camera& camera, int width, int height, bool tablet, Engine::Rect safeArea) {
    // The top edge of the card area lines up with the line below the game screen's status
    // strip: the top of the safe area less TopStripShare of the screen height.
    const FitLines lines = _fitLines ? _fitLines() : FitLines{};
    _fittedLines = lines;
    const float topLine = lines.Top.value_or(safeArea.YMax() - TopStripShare * static_cast<float>(height));
    const float bottomLine = lines.Bottom.value_or(safeArea.y);
    float topY = -1e9f, rowsBottomY = 1e9f;
    for (const Core::Vector3& p : _view.ColumnPositions) {
        topY = std::max(topY, p.y + CardHalfHeight);
        rowsBottomY = std::min(rowsBottomY, p.y - CardHalfHeight);
    }
    // A layout without a usable camera size keeps the camera as it is.
    if (_view.CameraOrthographicSize >= 1) {
        // The layout's camera height and depth; the height is corrected below.
        camera.GetTransform().SetPosition({_view.CameraPosition.x, _view.CameraPosition.y, _view.CameraPosition.z});
        CameraSizeFitterComposite(_view.CameraOrthographicSize, _view.CameraPosition.x)
            .FitCamera(camera, width, height, tablet);
        // The rows of piles and a card's height under them for the first cards of a run fit
        // between the lines, however much of a short window the screen over the table takes:
        // the camera shows more of the world when they would not.
        const float room = topLine - bottomLine;
        if (!_view.ColumnPositions.empty() && room > 1 && height > 0) {
            const float needed = topY - rowsBottomY + 2 * CardHalfHeight;
            camera.SetOrthographicSize(
                std::max(camera.OrthographicSize(), needed * static_cast<float>(height) / (2 * room)));
        }
    }
    if (!_view.ColumnPositions.empty()) {
        const float anchorY = camera.ScreenToWorldPoint({0, topLine, 0}).y;
        const float shift = topY - anchorY;
        if (std::fabs(shift) > 0.001f) {
            const Engine::Vector3 p = camera.GetTransform().Position();
            camera.GetTransform().SetPosition({p.x, p.y + shift, p.z});
        }
    }
    // Piles may grow down to the bottom of the safe area; face-up cards of a squeezed pile down
    // to the lower line when the game screen gives one.
    const Engine::Vector3 bottom = camera.ScreenToWorldPoint({0, bottomLine, 0});
    const Engine::Vector3 lower = camera.ScreenToWorldPoint({0, lines.LowerBottom.value_or(bottomLine), 0});
    for (auto& column : _columns) {
        if (!column->ShouldSqueezeCards()) {
            column->Layout(bottom.y + CardHalfHeight, 0);
            continue;
        }
        column->UpdateSqueezeLength({bottom.x, bottom.y, 0}, {lower.x, lower.y, 0});
        column->RecalculatePositions();
    }
    PlaceCards();
}

bool CardTableView::FitLinesMoved() const {
    const FitLines now = _fitLines ? _fitLines() : FitLines{};
    const auto moved = [](const std::optional<float>& a, const std::optional<float>& b) {
        if (a.has_value() != b.has_value()) return true;
        return a.has_value() && std::fabs(*a - *b) >= 0.5f;
    };
    return moved(now.Top, _fittedLines.Top) || moved(now.Bottom, _fittedLines.Bottom) ||
           moved(now.LowerBottom, _fittedLines.LowerBottom);
}

void CardTableView::SetLayout(Core::GameViewData view) {
    _view = std::move(view);
    for (auto& column : _columns) column->SetViewData(_view.GetColumnViewData(column->Column()));
}

void CardTableView::PlaceCards() {
    for (auto& column : _columns) column->PlaceCards(_byCard);
}

void CardTableView::ApplySkin(std::shared_ptr<const CardSkin> skin) {
    _skin = std::move(skin);
    for (auto& column : _columns) column->ApplySkin(*_skin);
    for (auto& card : _cards) card->ApplySkin(*_skin);
}

CardView* CardTableView::ViewOf(const Core::Card* card) const {
    auto it = _byCard.find(card);
    return it == _byCard.end() ? nullptr : it->second;
}

ColumnView* CardTableView::ColumnViewOf(int id) const {
    for (const auto& view : _columns) {
        if (view->Column().Id() == id) return view.get();
    }
    return nullptr;
}

ColumnView* CardTableView::ColumnViewOf(const Core::ICardsColumn* column) const {
    for (const auto& view : _columns) {
        if (&view->Column() == column) return view.get();
    }
    return nullptr;
}

}  // namespace Harrowdeck::GameView
