#pragma once
// The small cards drawn on the customization window's style buttons.
// CardUIPreview shows one card of a face style: the rank and small suit
// marks (white, tinted with the suit's colour) where its template has them,
// and the card's face picture as its large image; CardBackUIPreview shows a
// card back.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "engine/render/sprite_atlas.h"
#include "game/menus/customization/style_provider.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class CardUIPreview : public Engine::Behaviour {
public:
    // Where the preview is drawn: the court figures of some styles sit differently on a button.
    enum class ParentType { Customization = 0, Buy = 1 };

    // Where the big suit of a CardFace6 court card sits on a customization button.
    static constexpr Engine::Vector2 Face6CourtOffset{-0.18f, -15.35f};

    ParentType _parentType = ParentType::Customization;

    // Parts below it, each optional: "Rank", "SuitSmall", "SuitBig".
    void Show(CardStyle style, const CardPreview& card, const Engine::SpriteAtlas& atlas, Engine::Color color);

    [[nodiscard]] Engine::UI::Image* RankImage() const { return _cardRank; }
    [[nodiscard]] Engine::UI::Image* SuitBigImage() const { return _cardSuitBig; }

private:
    void FindParts();

    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Image *_cardRank = nullptr, *_cardSuitSmall = nullptr, *_cardSuitBig = nullptr;
    Engine::UI::RectTransform* _bigImageRectTransform = nullptr;
};

class CardBackUIPreview : public Engine::Behaviour {
public:
    // The image on its own object shows `sprite`.
    void Show(const std::shared_ptr<const Engine::Sprite>& sprite);

private:
    Engine::UI::Image* _image = nullptr;
};

// The names of a card's white marks in a face atlas: "number_<rank>" and "suit_<suit>".
[[nodiscard]] std::string RankMarkName(Core::CardSuit suit, Core::CardRank rank);
[[nodiscard]] std::string SuitMarkName(Core::CardSuit suit, Core::CardRank rank);

}  // namespace Harrowdeck::Menus
