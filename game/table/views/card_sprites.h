#pragma once
// CardSprites: what a card view needs to draw one face of a face style: the
// colour of its rank and suit marks, the rank mark, the small suit mark and
// the big picture (the packaged art paints the marks into the picture).

#include <memory>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace Harrowdeck::GameView {

struct CardSprites {
    Engine::Color Color{0, 0, 0, 1};
    std::shared_ptr<const Engine::Sprite> NumberSprite;
    std::shared_ptr<const Engine::Sprite> SmallImgSprite;
    std::shared_ptr<const Engine::Sprite> BigImgSprite;
};

}  // namespace Harrowdeck::GameView
