#pragma once
// CardSkin: the packaged card art of one face style and one back (the build's
// data/art/cards atlases), and the sprite names of cards by suit and rank.

#include <memory>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "game/rules/model/card_enums.h"

namespace Harrowdeck::GameView {

class CardSkin {
public:
    // Loads faces_<faceStyle>, backs (sprite back_<back>) and skin from
    // `artDir`/cards. Null with `error` naming the file on a missing or
    // damaged atlas or an unknown back.
    static std::shared_ptr<CardSkin> Load(const std::string& artDir, int faceStyle, int back, std::string& error);

    // "<suit>_<rank>", e.g. "hearts_10", or "joker_<suit>" (a joker of no
    // suit: "joker_spades"); empty for a suit or rank without art.
    [[nodiscard]] static std::string FaceName(Core::CardSuit suit, Core::CardRank rank);
    // The art's names of a suit ("hearts"; empty for no suit) and a rank ("A", "10", "K"; empty
    // for the joker and for no single rank), as the marks "suit_<suit>" and "number_<rank>" use them.
    [[nodiscard]] static std::string SuitName(Core::CardSuit suit);
    [[nodiscard]] static std::string RankName(Core::CardRank rank);

    [[nodiscard]] std::shared_ptr<const Engine::Sprite> Face(Core::CardSuit suit, Core::CardRank rank) const;
    // A white mark of the face atlas to be tinted ("number_<rank>", "suit_<suit>"), or null.
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> FaceMark(const std::string& name) const;
    [[nodiscard]] const std::shared_ptr<const Engine::Sprite>& Back() const { return _back; }
    // A sprite of the table skin (pile outline, foundation signs...), or null.
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> SkinSprite(const std::string& name) const;

private:
    std::shared_ptr<Engine::SpriteAtlas> _faces;
    std::shared_ptr<Engine::SpriteAtlas> _skin;
    std::shared_ptr<const Engine::Sprite> _back;
};

}  // namespace Harrowdeck::GameView
