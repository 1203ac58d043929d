#pragma once
// ScreenshotMaker: a square picture of the card area for the win screens. A
// camera of its own renders the scene into a screen-sized target, from which
// the square around the card area is copied; vignettes may frame the cards.
// The picture taken before the win animation is kept for the win screens of
// most game modes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_view_data.h"
#include "game/table/styles/background_style.h"

namespace Harrowdeck::Core {

using Scripts::GameView::Style::Enums::BackgroundStyle;

// The square to copy from a screen-sized picture, in pixels with y from the
// top, always inside the picture.
struct ScreenshotRect {
    int x = 0;
    int y = 0;
    int side = 0;
    // From the card area's upper left corner `left` (screen pixels, y from
    // the bottom) and its right edge `rightX`: as wide as the card area plus
    // a margin of at most 2.5 % of the screen width each side, its top the
    // margin above the card area. Clamped into the screen.
    static ScreenshotRect FromCardArea(Engine::Vector3 left, float rightX, int screenWidth, int screenHeight);
};

class ScreenshotMaker {
public:
    // The side margin, in reference pixels, of the phone camera size of a capture.
    static constexpr float _ReferenceXMarginDiff = 8.0f;

    // `layout` gives the card area; `currentMode` and `backgroundStyle` are
    // read at each capture; `vignette` (may be null) frames the cards.
    ScreenshotMaker(Engine::Camera& mainCamera, const GameViewData& layout, std::function<GameMode()> currentMode,
                    std::function<BackgroundStyle()> backgroundStyle,
                    std::shared_ptr<const Engine::Sprite> vignette = nullptr);
    ~ScreenshotMaker();
    ScreenshotMaker(const ScreenshotMaker&) = delete;
    ScreenshotMaker& operator=(const ScreenshotMaker&) = delete;

    // Whether games of `mode` keep the picture taken before the win animation
    // (random, live-ops, preparation, bramble and story-book games).
    [[nodiscard]] static bool KeepsPicture(GameMode mode);

    // A new square picture of the table (phones: the camera fitted with the
    // wider margin; tablets: the main camera's size).
    std::shared_ptr<Engine::Texture> CaptureGameViewAsTexture(bool tablet);
    void SetScreenshotVignettesActive(bool active);
    [[nodiscard]] bool VignettesActive() const;
    // Forgets the kept picture.
    void Clear() { BeforeWinAnimationTexture.reset(); }
    // Leaves the renderers under `root` out of every capture (effects that play over the table, such as
    // the win animation's glows): the picture is the table itself. Kept weakly.
    void LeaveOut(const std::shared_ptr<Engine::GameObject>& root);

    std::vector<BackgroundStyle> BackgroundStylesWithShadows{BackgroundStyle::Background1};
    std::shared_ptr<Engine::Texture> BeforeWinAnimationTexture;

private:
    Engine::Camera& _mainCamera;
    const GameViewData& _layout;
    std::function<GameMode()> _gameMode;
    std::function<BackgroundStyle()> _backgroundStyle;
    std::shared_ptr<Engine::GameObject> _cameraObject;
    std::shared_ptr<Engine::Camera> _screenshotCamera;
    std::vector<std::shared_ptr<Engine::GameObject>> _screenshotVignettes;
    std::vector<std::weak_ptr<Engine::GameObject>> _leftOut;
};

}  // namespace Harrowdeck::Core
