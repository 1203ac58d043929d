#pragma once
// The catalogue of card faces, card backs and table backgrounds the player
// picks from, and StyleProvider, the one service that knows it and the
// player's choice (the profile's customization record). Nothing in the
// catalogue is locked: every style can be chosen at any time.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "game/rules/model/card_enums.h"
#include "game/table/backgrounds/background_customization_facade.h"
#include "game/table/styles/card_style.h"

namespace Harrowdeck::Core::Data {
class PlayerProfile;
class PlayerCustomizationWrapper;
}  // namespace Harrowdeck::Core::Data

namespace Harrowdeck::Menus {

using Scripts::GameView::Background::Implementations::BackgroundStyleModel;
using Scripts::GameView::Background::Implementations::BackgroundStylesConfig;
using Scripts::GameView::Style::Enums::BackgroundStyle;
using Scripts::GameView::Style::Enums::CardBackStyle;
using Scripts::GameView::Style::Enums::CardStyle;

enum class CustomizationType : std::int32_t { None = 0, Backgrounds = 10, CardBacks = 20, CardFaces = 30 };

// A card drawn on a face style's button.
struct CardPreview {
    Core::CardSuit Suit = Core::CardSuit::Spades;
    Core::CardRank Rank = Core::CardRank::A;
};

struct CardsStyleCollection {
    CardStyle CardsStyle = CardStyle::CardFace1;
    Engine::Color RedColor{0.8f, 0.1f, 0.12f, 1};
    Engine::Color BlackColor{0.08f, 0.08f, 0.1f, 1};
    std::vector<CardPreview> Previews;
    // The localisation key of the style's name on its button (empty: the member name shows).
    std::string LocalizationKey;
    // Black for spades and clubs, red for hearts and diamonds, magenta otherwise.
    [[nodiscard]] Engine::Color GetCardColor(Core::CardSuit suit) const;
};

struct CardsStyleConfig {
    std::vector<CardsStyleCollection> CardsStyleCollections;
    CardStyle DefaultCardStyle = CardStyle::CardFace1;
    // The packaged faces 1 to 7 (face 8 is replaced by face 1 at start-up).
    static CardsStyleConfig Packaged();
};

struct CardBackModel {
    CardBackStyle Style = CardBackStyle::CardBack17;
};

struct CardBackConfig {
    std::vector<CardBackModel> CardBackModels;
    CardBackModel DefaultCardBackModel;
    // The 24 packaged backs.
    static CardBackConfig Packaged();
};

class IStyleProvider {
public:
    virtual ~IStyleProvider() = default;
    [[nodiscard]] virtual std::vector<CardsStyleCollection> GetCardsStyles() const = 0;
    [[nodiscard]] virtual std::vector<CardBackModel> GetCardBackStyles() const = 0;
    [[nodiscard]] virtual std::vector<BackgroundStyleModel> GetBackgroundStyles() const = 0;
    // The record's styles in memory; a set marks the style as chosen and writes nothing.
    [[nodiscard]] virtual CardStyle GetCardStyle() const = 0;
    virtual void SetCardStyle(CardStyle style) = 0;
    [[nodiscard]] virtual CardBackStyle GetCardBackStyle() const = 0;
    virtual void SetCardBackStyle(CardBackStyle style) = 0;
    [[nodiscard]] virtual BackgroundStyle GetBackgroundStyle() const = 0;
    virtual void SetBackgroundStyle(BackgroundStyle style) = 0;
    // A recorded CardFace8 becomes CardFace1; any other face stays.
    virtual void SelectDefaultCardStyle() = 0;
};

class StyleProvider final : public IStyleProvider {
public:
    StyleProvider(std::shared_ptr<Core::Data::PlayerProfile> profile, CardsStyleConfig faces, CardBackConfig backs,
                  BackgroundStylesConfig backgrounds);

    [[nodiscard]] std::vector<CardsStyleCollection> GetCardsStyles() const override {
        return _faces.CardsStyleCollections;
    }
    [[nodiscard]] std::vector<CardBackModel> GetCardBackStyles() const override { return _backs.CardBackModels; }
    [[nodiscard]] std::vector<BackgroundStyleModel> GetBackgroundStyles() const override {
        return _backgrounds.BackgroundStylesModels;
    }
    [[nodiscard]] CardStyle GetCardStyle() const override;
    void SetCardStyle(CardStyle style) override;
    [[nodiscard]] CardBackStyle GetCardBackStyle() const override;
    void SetCardBackStyle(CardBackStyle style) override;
    [[nodiscard]] BackgroundStyle GetBackgroundStyle() const override;
    void SetBackgroundStyle(BackgroundStyle style) override;
    void SelectDefaultCardStyle() override;

private:
    std::shared_ptr<Core::Data::PlayerProfile> _profile;
    Core::Data::PlayerCustomizationWrapper& _customization;
    CardsStyleConfig _faces;
    CardBackConfig _backs;
    BackgroundStylesConfig _backgrounds;
};

}  // namespace Harrowdeck::Menus
