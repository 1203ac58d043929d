/*
 * Fills the small preview cards from a face atlas or a card back sprite. A card's suit and rank
 * become a face name, which is split to name its two marks and used whole for the large picture.
 * Show looks up its images again each time before it draws, so no setup call is needed.
 */
#include "game/menus/customization/card_previews.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/table/views/card_skin.h"

namespace Harrowdeck::Menus {

namespace {

// "<suit>_<rank>" split at its underscore; both empty for a card without art.
std::pair<std::string, std::string> SuitAndRank(Core::CardSuit suit, Core::CardRank rank) {
    // A face name `x_7` splits at index 1 into `x` and `7`, which gives the marks `suit_x` and
    // `number_7`. Jokers are ruled out by their prefix, since their name might hold an underscore
    // too.
    const std::string face = GameView::CardSkin::FaceName(suit, rank);
    const auto at = face.find('_');
    if (at == std::string::npos || face.starts_with("joker")) return {};
    return {face.substr(0, at), face.substr(at + 1)};
}

void ShowMark(Engine::UI::Image* image, const Engine::SpriteAtlas& atlas, const std::string& name,
              Engine::Color color) {
    // The marks are optional in a template, so a missing image is skipped.
    if (!image) return;
    // An empty name clears the sprite without asking the atlas, so a mark from an earlier card
    // does not stay.
    image->SetSprite(name.empty() ? nullptr : atlas.GetSprite(name));
    image->SetColor(color);
}

}  // namespace

std::string RankMarkName(Core::CardSuit suit, Core::CardRank rank) {
    const auto rankName = SuitAndRank(suit, rank).second;
    return rankName.empty() ? "" : "number_" + rankName;
}

std::string SuitMarkName(Core::CardSuit suit, Core::CardRank rank) {
    const auto suitName = SuitAndRank(suit, rank).first;
    return suitName.empty() ? "" : "suit_" + suitName;
}

// Runs on each Show and overwrites all the pointers, so none of them keeps pointing into the
// object this one was copied from. Parts that are not found become null.
void CardUIPreview::FindParts() {
    // A copy made by its button finds its own parts.
    _rectTransform = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    _cardRank = Engine::FindPart<Engine::UI::Image>(*this, "Rank");
    _cardSuitSmall = Engine::FindPart<Engine::UI::Image>(*this, "SuitSmall");
    _cardSuitBig = Engine::FindPart<Engine::UI::Image>(*this, "SuitBig");
    _bigImageRectTransform =
        _cardSuitBig ? dynamic_cast<Engine::UI::RectTransform*>(&_cardSuitBig->GetTransform()) : nullptr;
}

void CardUIPreview::Show(CardStyle style, const CardPreview& card, const Engine::SpriteAtlas& atlas,
                         Engine::Color color) {
    FindParts();
    ShowMark(_cardRank, atlas, RankMarkName(card.Suit, card.Rank), color);
    ShowMark(_cardSuitSmall, atlas, SuitMarkName(card.Suit, card.Rank), color);
    // The large picture is the card's own face in the style's colours (as the table draws it), untinted.
    ShowMark(_cardSuitBig, atlas, GameView::CardSkin::FaceName(card.Suit, card.Rank), {1, 1, 1, 1});
    const bool court =
        card.Rank == Core::CardRank::J || card.Rank == Core::CardRank::Q || card.Rank == Core::CardRank::K;
    // Only the court cards of CardFace6 are placed here: at the offset on a customization button,
    // at the origin for Buy. For other cards the position is left as it is.
    if (style == CardStyle::CardFace6 && court && _bigImageRectTransform) {
        _bigImageRectTransform->SetAnchoredPosition(_parentType == ParentType::Customization ? Face6CourtOffset
                                                                                             : Engine::Vector2{0, 0});
    }
}

void CardBackUIPreview::Show(const std::shared_ptr<const Engine::Sprite>& sprite) {
    // Looked up on each call, so a copied preview draws on its own image.
    _image = GetComponent<Engine::UI::Image>().get();
    if (!_image) return;
    _image->SetSprite(sprite);
    _image->SetColor({1, 1, 1, 1});
}

}  // namespace Harrowdeck::Menus
