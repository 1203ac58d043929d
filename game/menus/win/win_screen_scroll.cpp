/*
 * Drives the win screen's scroll effects and lines its backdrop gradient up with the game picture.
 * The scroll part measures the content against its viewport, then turns the scrolled distance into
 * fades and a scale on every Update. The backdrop part waits a few frames, reads where the picture
 * ended up and moves the gradient's middle stop there. Both measure again when the orientation
 * changes.
 */
#include "game/menus/win/win_screen_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/ui/gradients/band_gradient.h"

namespace Harrowdeck::Menus {
namespace {

void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

// ---- scroll ---------------------------------------------------------------

void NHSScrollHandler::Awake() {
    Engine::RebindPart(*this, _scrollRect);
    Engine::RebindPart(*this, _scrollViewRect);
    Engine::RebindPart(*this, _content);
    Engine::RebindPart(*this, _topGradient);
    Engine::RebindPart(*this, _topDummy);
    Engine::RebindPart(*this, _raysCanvasGroup);
    Engine::RebindPart(*this, _gameView);
    Engine::RebindPart(*this, _gameViewCanvasGroup);
}

// Scrolling is on only when the content is taller than the viewport. The content's current y
// becomes the zero point for Update, so call this while the content is at rest at its top.
void NHSScrollHandler::CheckScroll() {
    if (!_scrollRect || !_content) return;
    _vertical = _scrollRect->GetRect().height < _content->GetRect().height;
    if (_scrollViewRect) _scrollViewRect->vertical = _vertical;
    _startPosY = _content->AnchoredPosition().y;
    _gameViewOffsetRange = _gameViewOffset.y - _gameViewOffset.x;
}

void NHSScrollHandler::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation /*orientation*/) {
    if (_content) _content->SetAnchoredPosition({0, 0});
    // Measuring waits for the end of the frame, so the start position is read after the reset
    // above and the heights are those the frame ends with.
    StartRoutine(CheckScrollAtEndOfFrame());
}

Engine::Routine NHSScrollHandler::CheckScrollAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    CheckScroll();
}

void NHSScrollHandler::Update() {
    if (!_vertical) {
        SetAlpha(_topDummy, 0);
        return;
    }
    if (!_content) return;
    const float d = _content->AnchoredPosition().y - _startPosY;
    const float a = std::clamp(d / _topOffset, 0.0f, 1.0f);
    SetAlpha(_topGradient, a);
    SetAlpha(_topDummy, a);
    if (_raysCanvasGroup) _raysCanvasGroup->alpha = 1 - a;
    // Progress through the offset range x..y: with a range of 100..300, d = 150 gives s = 0.25 and
    // e = 0.75. An empty range gives 0, which avoids dividing by zero. Past the range s exceeds 1
    // and e turns negative; the clamps below catch that.
    const float s =
        d < _gameViewOffset.x || _gameViewOffsetRange <= 0 ? 0 : (d - _gameViewOffset.x) / _gameViewOffsetRange;
    const float e = 1 - s;
    if (_gameView) {
        const float scale = std::clamp(e, _gameViewMinScale, 1.0f);
        _gameView->SetLocalScale({scale, scale, 1});
    }
    if (_gameViewCanvasGroup) _gameViewCanvasGroup->alpha = std::clamp(e, _gameViewAlphaRange.x, _gameViewAlphaRange.y);
}

// ---- backdrop -------------------------------------------------------------

void WinScreenBackground::Awake() {
    Engine::RebindPart(*this, _bgImage);
    Engine::RebindPart(*this, _gameView);
    Engine::RebindPart(*this, _raysTransform);
}

void WinScreenBackground::Init() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(PlaceMiddle());
}

void WinScreenBackground::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation /*orientation*/) {
    Init();
}

float WinScreenBackground::Middle() const {
    if (!_bgImage || !_bgImage->Asset || _bgImage->Asset->Points.size() < 3) return 0;
    return _bgImage->Asset->Points[1].Position;
}

Engine::Routine WinScreenBackground::PlaceMiddle() {
    for (int i = 0; i < 3; ++i) co_await Engine::Wait::NextFrame();
    ViewBounds bounds;
    if (CameraBounds) {
        bounds = CameraBounds();
    } else {
        const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
        // Center and extents are both half the screen, so the bounds run from 0 to the full size.
        bounds = {{w / 2, h / 2}, {w / 2, h / 2}};
    }
    if (!_gameView) co_return;
    _gameViewPos = _gameView->Position();
    if (_raysTransform) _raysTransform->SetPosition(_gameViewPos);
    if (!_bgImage || !_bgImage->Asset || _bgImage->Asset->Points.size() < 3 || bounds.extents.y <= 0) co_return;
    // The picture's height within the view, 0 at the bottom edge and 1 at the top: center 540,
    // extents 540 and a picture at y = 810 give 810 / 1080 = 0.75.
    const float share = std::fabs((_gameViewPos.y - (bounds.center.y - bounds.extents.y)) / (2 * bounds.extents.y));
    // A private copy of the stops: copies of a template share its asset.
    auto asset = std::make_shared<Quillfern::UI::Elements::QuillGradientAsset>(*_bgImage->Asset);
    asset->Points[1].Position = std::min(share, 1.0f);
    _bgImage->Asset = std::move(asset);
    _bgImage->SetDirty();
}

}  // namespace Harrowdeck::Menus
