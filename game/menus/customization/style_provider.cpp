#include "game/menus/customization/style_provider.h"

#include "game/save/player_profile.h"
#include "game/table/styles/card_sprites_provider.h"

namespace Harrowdeck::Menus {

Engine::Color CardsStyleCollection::GetCardColor(Core::CardSuit suit) const {
    return Scripts::GameView::CardViewProvider::Implementation::SuitMarkColor(suit, BlackColor, RedColor);
}

CardsStyleConfig CardsStyleConfig::Packaged() {
    CardsStyleConfig config;
    for (int n = 1; n <= 7; ++n) {
        CardsStyleCollection c;
        c.CardsStyle = static_cast<CardStyle>(n * 10);
        c.Previews = {{Core::CardSuit::Hearts, Core::CardRank::K},
                      {Core::CardSuit::Spades, Core::CardRank::A},
                      {Core::CardSuit::Diamonds, Core::CardRank::R7}};
        config.CardsStyleCollections.push_back(c);
    }
    return config;
}

CardBackConfig CardBackConfig::Packaged() {
    CardBackConfig config;
    for (int n = 1; n <= 24; ++n) config.CardBackModels.push_back({static_cast<CardBackStyle>(n * 10)});
    return config;
}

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
void StyleProvider::SelectDefaultCardStyle() {
    if (GetCardStyle() == CardStyle::CardFace8) SetCardStyle(CardStyle::CardFace1);
}

}  // namespace Harrowdeck::Menus
