/*
 * Renders the table through a second camera into a screen-sized texture and copies the square
 * around the cards out of it. A capture takes position, angles, scale and background colour from
 * the main camera, chooses its own view size, and sets the vignettes from the current mode and
 * background before it renders. The constructor leaves the camera object inactive and the
 * vignettes hidden, and a capture ends by restoring that state.
 */
#include "game/table/screenshot/screenshot_maker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/table/views/camera_size_fitter.h"

namespace Harrowdeck::Core {

bool ScreenshotMaker::KeepsPicture(GameMode mode) {
    switch (mode) {
        case GameMode::Random:
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::Bramble:
        case GameMode::StoryBook:
            return true;
        // A mode not listed above has no picture kept, and its captures may show vignettes: the
        // capture uses this one answer for both decisions.
        default:
            return false;
    }
}

ScreenshotRect ScreenshotRect::FromCardArea(Engine::Vector3 left, float rightX, int screenWidth, int screenHeight) {
    const int w = std::max(static_cast<int>(std::floor(rightX - left.x)), 0);
    // The margin is the smaller of half the free width and 2.5 % of the screen width. A 1000 pixel
    // card area on a 1080 pixel screen leaves 40 on each side, but the limit is 27, so the side
    // becomes 1054. A card area wider than the screen makes the first term negative, and the outer
    // max turns that into no margin.
    const int m = std::max(std::min(static_cast<int>(std::floor((screenWidth - w) * 0.5)),
                                    static_cast<int>(std::floor(screenWidth * 0.025))),
                           0);
    ScreenshotRect r;
    // The square never leaves the picture: a card area wider than the screen
    // or close to its top edge is cut to what the screen shows.
    r.side = std::clamp(w + 2 * m, 1, std::max(std::min(screenWidth, screenHeight), 1));
    const int x = static_cast<int>(std::floor(left.x)) - m;
    const int top = screenHeight - (static_cast<int>(std::floor(left.y)) + m);  // rows from the top
    // On a screen of at least one pixel the side is no longer than either screen edge, so the
    // upper bounds here are never below 0, as std::clamp requires.
    r.x = std::clamp(x, 0, screenWidth - r.side);
    r.y = std::clamp(top, 0, screenHeight - r.side);
    return r;
}

// The main camera and the layout are held by reference and must outlive the maker. Without a
// vignette sprite the list stays empty and captures are never framed.
ScreenshotMaker::ScreenshotMaker(Engine::Camera& mainCamera, const GameViewData& layout,
                                 std::function<GameMode()> currentMode,
                                 std::function<BackgroundStyle()> backgroundStyle,
                                 std::shared_ptr<const Engine::Sprite> vignette)
    : _mainCamera(mainCamera),
      _layout(layout),
      _gameMode(std::move(currentMode)),
      _backgroundStyle(std::move(backgroundStyle)) {
    _cameraObject = Engine::GameObject::Create("Screenshot camera");
    _screenshotCamera = _cameraObject->AddComponent<Engine::Camera>();
    _cameraObject->SetActive(false);
    if (vignette) {
        // One vignette stretched over the card area and its margin.
        auto object = Engine::GameObject::Create("Screenshot vignette");
        auto renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(std::move(vignette));
        renderer->SetSortingLayerName("Effect");
        renderer->SetSortingOrder(10000);
        _screenshotVignettes.push_back(object);
    }
    SetScreenshotVignettesActive(false);
}

ScreenshotMaker::~ScreenshotMaker() {
    for (auto& v : _screenshotVignettes) Engine::DestroyImmediate(*v);
    Engine::DestroyImmediate(*_cameraObject);
}

void ScreenshotMaker::SetScreenshotVignettesActive(bool active) {
    for (auto& v : _screenshotVignettes) v->SetActive(active);
}

// A null root is ignored. A root destroyed later needs no removal, because its weak pointer no
// longer locks at the next capture.
void ScreenshotMaker::LeaveOut(const std::shared_ptr<Engine::GameObject>& root) {
    if (root) _leftOut.push_back(root);
}

bool ScreenshotMaker::VignettesActive() const {
    return std::any_of(_screenshotVignettes.begin(), _screenshotVignettes.end(),
                       [](const auto& v) { return v->ActiveSelf(); });
}

std::shared_ptr<Engine::Texture> ScreenshotMaker::CaptureGameViewAsTexture(bool tablet) {
    const int width = _mainCamera.PixelWidth();
    const int height = _mainCamera.PixelHeight();
    _cameraObject->SetActive(true);
    Engine::Transform& t = _cameraObject->GetTransform();
    t.SetPosition(_mainCamera.GetTransform().Position());
    t.SetEulerAngles(_mainCamera.GetTransform().EulerAngles());
    t.SetLocalScale(_mainCamera.GetTransform().LocalScale());
    _screenshotCamera->SetBackgroundColor(_mainCamera.BackgroundColor());
    const GameView::CameraSizeFitter fitter(_layout.CameraOrthographicSize);
    // The main camera's size also serves on phones when the layout's size is below 1.
    const float size = tablet || _layout.CameraOrthographicSize < 1
                           ? _mainCamera.OrthographicSize()
                           : fitter.GetPhoneCameraSize(width, height, _ReferenceXMarginDiff);
    _screenshotCamera->SetOrthographicSize(size);

    const auto border = BorderCardsPositionProvider(_layout).GetBorderCardsPositions();
    const Engine::Vector3 left = _mainCamera.WorldToScreenPoint({border[0].x, border[0].y, 0});
    const float rightX = _mainCamera.WorldToScreenPoint({border[1].x, border[1].y, 0}).x;

    // The mode is read once, so the vignettes and the kept picture follow the same value. A
    // missing callback counts as Random, which keeps the picture and shows no vignettes.
    const GameMode mode = _gameMode ? _gameMode() : GameMode::Random;
    const BackgroundStyle style = _backgroundStyle ? _backgroundStyle() : BackgroundStyle::Background1;
    const bool shadows = std::find(BackgroundStylesWithShadows.begin(), BackgroundStylesWithShadows.end(), style) !=
                         BackgroundStylesWithShadows.end();
    SetScreenshotVignettesActive(!KeepsPicture(mode) && shadows);
    if (!_screenshotVignettes.empty()) {
        // The vignette covers the card area and its margin.
        const Engine::Vector3 centre = _mainCamera.ViewportToWorldPoint({0.5f, 0.5f, 0});
        auto& v = _screenshotVignettes.front()->GetTransform();
        v.SetPosition({centre.x, centre.y, 0});
        // The orthographic size is half the view height, so the width follows from the aspect
        // ratio: size 5 at 1080 x 1920 gives a height of 10 and a width of 5.625.
        const float world = 2 * size * static_cast<float>(width) / static_cast<float>(height);
        v.SetLocalScale({world / 2.56f, 2 * size / 2.56f, 1});
    }

    auto target = Engine::Texture::Create(width, height, "screenshot target");
    _screenshotCamera->SetTargetTexture(target);
    const ScreenshotRect r = ScreenshotRect::FromCardArea(left, rightX, width, height);
    auto picture = Engine::Texture::Create(r.side, r.side, "screenshot");
    // The camera takes the scene as it renders: the renderers left out are off for that moment only.
    std::vector<std::shared_ptr<Engine::Renderer2D>> off;
    for (const auto& weak : _leftOut)
        if (auto root = weak.lock())
            for (auto& renderer : root->GetComponentsInChildren<Engine::Renderer2D>())
                if (renderer->Enabled()) off.push_back(renderer);
    // The list was filled before anything is switched off and holds only enabled renderers, so one
    // that was already off stays off afterwards.
    for (auto& renderer : off) renderer->SetEnabled(false);
    _screenshotCamera->Render();
    // The negative offset moves the square's upper left corner to the picture's origin: with r at
    // (13, 393), that target pixel lands on (0, 0).
    picture->Blit(*target, -r.x, -r.y);
    for (auto& renderer : off) renderer->SetEnabled(true);
    _screenshotCamera->SetTargetTexture(nullptr);
    // Our cameras draw every layer: the vignettes would darken the live table too.
    SetScreenshotVignettesActive(false);
    // In other modes an earlier kept picture stays until Clear.
    if (KeepsPicture(mode)) BeforeWinAnimationTexture = picture;
    _cameraObject->SetActive(false);
    return picture;
}

}  // namespace Harrowdeck::Core
