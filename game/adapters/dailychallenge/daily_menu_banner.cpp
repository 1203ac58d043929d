/*
 * Wraps the module's daily challenge card as a view of the main menu's carousel. ViewObject,
 * OnInitialize, Subscribe and Show go through Card(), which builds the card when there is none,
 * while Unsubscribe, Hide and ButtonRect use only a card that still lives. Taps travel from the
 * card's event through the _click subscription to _clicked, which the carousel slot listens to.
 */
#include "game/adapters/dailychallenge/daily_menu_banner.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_template.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace DC = Quillfern::DailyChallenge;

namespace {
Engine::UI::RectTransform* RectOf(Engine::Transform* transform) {
    return dynamic_cast<Engine::UI::RectTransform*>(transform);
}
}  // namespace

// The subscription goes first because its handler captures this object. Card and shelf are
// destroyed separately, since a card taken into the strip no longer hangs under the shelf.
DailyChallengeMenuBanner::~DailyChallengeMenuBanner() {
    _click.Reset();
    if (auto banner = _banner.Get()) Engine::Destroy(banner->GetGameObject());
    if (_shelf && !_shelf->IsDestroyPending()) Engine::Destroy(*_shelf);
}

DC::DailyChallengeBannerController* DailyChallengeMenuBanner::Card() {
    // An object already marked for destruction still has a live handle, so both are checked;
    // otherwise the menu could be given a card that is about to vanish.
    if (auto banner = _banner.Get(); banner && !banner->GetGameObject().IsDestroyPending()) return banner.get();
    _click.Reset();
    // The card is made on a shelf of its own; the slot takes it into its content.
    if (!_shelf || _shelf->IsDestroyPending()) _shelf = Engine::UI::RectTransform::Create("DailyChallengeBannerShelf");
    auto banner = DC::BuildDailyChallengeBanner(*_shelf);
    if (!banner) return nullptr;
    banner->GetGameObject().SetActive(true);
    _banner = banner;
    _click = banner->OnBannerClick.Subscribe([this](bool openCalendar) { _clicked.Raise(openCalendar); });
    return banner.get();
}

Engine::GameObject* DailyChallengeMenuBanner::ViewObject() {
    auto* card = Card();
    return card ? &card->GetGameObject() : nullptr;
}

void DailyChallengeMenuBanner::OnInitialize() {
    auto* card = Card();
    if (!card) return;
    // Before the width is read below, so that the slot takes the size the card has after its own
    // setup.
    card->OnInitialize();
    // The strip's slot (the parent of the content the card went into) is as wide as the card.
    auto* cardRect = RectOf(&card->GetTransform());
    auto* content = card->GetTransform().Parent();
    auto* slot = content ? RectOf(content->Parent()) : nullptr;
    if (!cardRect || !slot) return;
    const float width = cardRect->SizeDelta().x;
    slot->SetSizeDelta({width, slot->SizeDelta().y});
    // The minimum width follows too, so that a layout group does not squeeze the slot below the
    // card's width.
    if (auto layout = slot->GetGameObject().GetComponent<Engine::UI::LayoutElement>()) layout->SetMinWidth(width);
}

void DailyChallengeMenuBanner::Subscribe() {
    if (auto* card = Card()) card->Subscribe();
}

// Does not go through Card(), as leaving the menu must not build a new card just to unsubscribe
// it.
void DailyChallengeMenuBanner::Unsubscribe() {
    if (auto banner = _banner.Get()) banner->Unsubscribe();
}

void DailyChallengeMenuBanner::Show() {
    if (auto* card = Card()) card->Show();
}

void DailyChallengeMenuBanner::Hide() {
    if (auto banner = _banner.Get()) banner->Hide();
}

Engine::UI::RectTransform* DailyChallengeMenuBanner::ButtonRect() const {
    auto banner = _banner.Get();
    return banner ? banner->ButtonRect() : nullptr;
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
