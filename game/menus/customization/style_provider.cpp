/*
 * Builds the packaged lists of card faces and backs, and passes the player's style choices to and
 * from the profile's customization record. StyleProvider holds its own copy of the catalogue but
 * not of the choices, so GetCardStyle and its siblings read the record as it stands, and the
 * setters hand a style straight to it without looking it up in the catalogue.
 */
#include "game/menus/customization/style_provider.h"

#include "game/save/player_profile.h"
#include "game/table/styles/card_sprites_provider.h"

namespace Harrowdeck::Menus {

Engine::Color CardsStyleCollection::GetCardColor(Core::CardSuit suit) const {
    return Scripts::GameView::CardViewProvider::Implementation::SuitMarkColor(suit, BlackColor, RedColor);
}

CardsStyleConfig CardsStyleConfig::Packaged() {
    CardsStyleConfig config;
    using Core::CardRank;
    using Core::CardSuit;
    // Each style's button shows the cards that tell it apart: its court figures, its colours and its
    // corner marks. The night style shows no court card: its court pictures sit lower on a button.
    const std::vector<CardPreview> previews[7] = {
        {{CardSuit::Hearts, CardRank::K}, {CardSuit::Spades, CardRank::A}, {CardSuit::Diamonds, CardRank::R7}},
        {{CardSuit::Clubs, CardRank::K}, {CardSuit::Diamonds, CardRank::R7}, {CardSuit::Hearts, CardRank::A}},
        {{CardSuit::Hearts, CardRank::K}, {CardSuit::Spades, CardRank::R10}, {CardSuit::Diamonds, CardRank::R7}},
        {{CardSuit::Hearts, CardRank::Q}, {CardSuit::Spades, CardRank::A}, {CardSuit::Diamonds, CardRank::R7}},
        {{CardSuit::Spades, CardRank::K}, {CardSuit::Hearts, CardRank::A}, {CardSuit::Diamonds, CardRank::R7}},
        {{CardSuit::Spades, CardRank::A}, {CardSuit::Hearts, CardRank::R10}, {CardSuit::Diamonds, CardRank::R7}},
        {{CardSuit::Hearts, CardRank::J}, {CardSuit::Spades, CardRank::A}, {CardSuit::Diamonds, CardRank::R7}},
    };
    // The face number n gives the enum value n * 10, the preview row n - 1 and the key's suffix.
    // For n = 3 that is style value 30, previews[2] and "card_face_3". A further face needs its
    // own preview row as well as a higher bound.
    for (int n = 1; n <= 7; ++n) {
        CardsStyleCollection c;
        c.CardsStyle = static_cast<CardStyle>(n * 10);
        c.Previews = previews[n - 1];
        c.LocalizationKey = "card_face_" + std::to_string(n);
        config.CardsStyleCollections.push_back(c);
    }
    return config;
}

CardBackConfig CardBackConfig::Packaged() {
    CardBackConfig config;
    for (int n = 1; n <= 24; ++n) config.CardBackModels.push_back({static_cast<CardBackStyle>(n * 10)});
    return config;
}

// The profile must not be null. _customization is reached through _profile, not through the
// parameter, which has been moved from by then, so _profile has to stay declared first. Sharing
// ownership keeps the profile alive while the reference is in use.
StyleProvider::StyleProvider(std::shared_ptr<Core::Data::PlayerProfile> profile, CardsStyleConfig faces,
                             CardBackConfig backs, BackgroundStylesConfig backgrounds)
    : _profile(std::move(profile)),
      _customization(_profile->Customization),
      _faces(std::move(faces)),
      _backs(std::move(backs)),
      _backgrounds(std::move(backgrounds)) {}

CardStyle StyleProvider::GetCardStyle() const {
    return _customization.CardStyle();
}
void StyleProvider::SetCardStyle(CardStyle style) {
    _customization.SetCardStyle(style);
}
CardBackStyle StyleProvider::GetCardBackStyle() const {
    return _customization.CardBackStyle();
}
void StyleProvider::SetCardBackStyle(CardBackStyle style) {
    _customization.SetCardBackStyle(style);
}
BackgroundStyle StyleProvider::GetBackgroundStyle() const {
    return _customization.BackgroundStyle();
}
void StyleProvider::SetBackgroundStyle(BackgroundStyle style) {
    _customization.SetBackgroundStyle(style);
}
// Writes only when the record holds CardFace8, so calling it again changes nothing.
void StyleProvider::SelectDefaultCardStyle() {
    if (GetCardStyle() == CardStyle::CardFace8) SetCardStyle(CardStyle::CardFace1);
}

}  // namespace Harrowdeck::Menus
