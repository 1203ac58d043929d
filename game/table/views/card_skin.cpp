#include "game/table/views/card_skin.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <future>
#include <string>
#include <utility>

namespace Harrowdeck::GameView {
namespace {

struct Decoded {
    std::shared_ptr<Engine::Texture> texture;
    std::string error;
};

Decoded Decode(const std::string& path) {
    Decoded out;
    out.texture = Engine::Texture::LoadPng(path, out.error);
    return out;
}

std::shared_ptr<Engine::SpriteAtlas> Describe(Decoded decoded, const std::string& jsonPath, std::string& error) {
    if (!decoded.texture) {
        error = std::move(decoded.error);
        return nullptr;
    }
    return Engine::SpriteAtlas::Describe(std::move(decoded.texture), jsonPath, error);
}

// A table draws one back of the backs atlas: the back is copied out with a margin of its
// neighbouring pixels (so filtering at its edges reads what it read in the atlas) and the
// atlas's picture is let go, rather than the whole atlas being held for one sprite.
std::shared_ptr<const Engine::Sprite> CutOut(const Engine::Sprite& sprite) {
    constexpr int Margin = 2;
    const Engine::Texture& atlas = *sprite.GetTexture();
    const Engine::Rect r = sprite.GetRect();
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - Margin);
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y)) - Margin);
    const int x1 = std::min(atlas.Width(), static_cast<int>(std::ceil(r.XMax())) + Margin);
    const int y1 = std::min(atlas.Height(), static_cast<int>(std::ceil(r.YMax())) + Margin);
    auto picture = Engine::Texture::Create(x1 - x0, y1 - y0, atlas.Name() + "#" + sprite.Name());
    picture->SetFilter(atlas.Filter());
    picture->Blit(atlas, -x0, -y0);
    return Engine::Sprite::Create(std::move(picture), {r.x - x0, r.y - y0, r.width, r.height}, sprite.Pivot(),
                                  sprite.PixelsPerUnit(), sprite.Border(), sprite.Name());
}

}  // namespace

std::shared_ptr<CardSkin> CardSkin::Load(const std::string& artDir, int faceStyle, int back, std::string& error) {
    const std::string dir = artDir + "/cards";
    const std::string faces = dir + "/faces_" + std::to_string(faceStyle);
    // Decoding the three pictures is most of a new table's wait: the faces and the backs are
    // decoded on threads of their own while this one decodes the card parts.
    auto facesPicture = std::async(std::launch::async, Decode, faces + ".png");
    auto backsPicture = std::async(std::launch::async, Decode, dir + "/backs.png");
    Decoded skinPicture = Decode(dir + "/skin.png");
    auto skin = std::make_shared<CardSkin>();
    skin->_faces = Describe(facesPicture.get(), faces + ".json", error);
    if (!skin->_faces) return nullptr;
    skin->_skin = Describe(std::move(skinPicture), dir + "/skin.json", error);
    if (!skin->_skin) return nullptr;
    auto backs = Describe(backsPicture.get(), dir + "/backs.json", error);
    if (!backs) return nullptr;
    const auto backSprite = backs->GetSprite("back_" + std::to_string(back));
    if (!backSprite) {
        error = dir + "/backs.json: no sprite back_" + std::to_string(back);
        return nullptr;
    }
    skin->_back = CutOut(*backSprite);
    return skin;
}

std::string CardSkin::SuitName(Core::CardSuit suit) {
    switch (suit) {
        case Core::CardSuit::Clubs:
            return "clubs";
        case Core::CardSuit::Diamonds:
            return "diamonds";
        case Core::CardSuit::Hearts:
            return "hearts";
        case Core::CardSuit::Spades:
            return "spades";
        default:
            return {};
    }
}

std::string CardSkin::RankName(Core::CardRank rank) {
    const auto bits = static_cast<std::uint16_t>(rank);
    if (bits == 0 || !std::has_single_bit(bits) || bits > (1u << 12)) return {};
    const int n = std::countr_zero(bits) + 1;  // A = 1 ... K = 13
    static const char* const kNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return kNames[n - 1];
}

std::string CardSkin::FaceName(Core::CardSuit suit, Core::CardRank rank) {
    std::string s = SuitName(suit);
    if (s.empty()) {
        if (rank != Core::CardRank::Joker) return {};
        s = "spades";  // a joker of no suit wears the spades joker
    }
    if (rank == Core::CardRank::Joker) return "joker_" + s;
    const std::string r = RankName(rank);
    return r.empty() ? std::string() : s + "_" + r;
}

std::shared_ptr<const Engine::Sprite> CardSkin::Face(Core::CardSuit suit, Core::CardRank rank) const {
    const std::string name = FaceName(suit, rank);
    return name.empty() ? nullptr : _faces->GetSprite(name);
}

std::shared_ptr<const Engine::Sprite> CardSkin::FaceMark(const std::string& name) const {
    return _faces->GetSprite(name);
}

std::shared_ptr<const Engine::Sprite> CardSkin::SkinSprite(const std::string& name) const {
    return _skin->GetSprite(name);
}

}  // namespace Harrowdeck::GameView
