/*
 * Builds a full-screen tinted image on its own canvas and animates its alpha to cover and uncover
 * scene changes. Create only assembles the object; Init must follow, since it registers the live
 * overlay, keeps it across scene loads and sets the starting alpha. The fades share one tween
 * builder, and touch blocking is a separate switch, the image's raycastTarget, which the fades set
 * around the alpha change.
 */
#include "game/app/scenes/white_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::App {

WhiteUI* WhiteUI::_instance = nullptr;

std::shared_ptr<WhiteUI> WhiteUI::Create(bool defaultFadedIn) {
    auto object = Engine::UI::RectTransform::Create("WhiteUI");
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = SortingOrder;
    object->AddComponent<Engine::UI::CanvasScaler>();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    auto imageObject = Engine::UI::RectTransform::Create("Image", &object->GetTransform());
    auto& rect = static_cast<Engine::UI::RectTransform&>(imageObject->GetTransform());
    // Anchors at opposite corners with a zero size delta make the image follow the canvas's size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto image = imageObject->AddComponent<Engine::UI::Image>();
    // Starts transparent and letting touches through; defaultFadedIn takes effect only in Init.
    image->SetColor({0.97f, 0.97f, 0.95f, 0.0f});
    image->raycastTarget = false;
    auto overlay = object->AddComponent<WhiteUI>();
    overlay->_canvas = canvas.get();
    overlay->_image = image.get();
    overlay->_defaultFadedIn = defaultFadedIn;
    return overlay;
}

void WhiteUI::UpdateCamera(std::shared_ptr<Engine::Camera> camera) {
    if (!_canvas) return;
    _canvas->worldCamera = camera ? std::make_shared<Engine::UI::CameraCanvasAdapter>(std::move(camera)) : nullptr;
}

void WhiteUI::Init() {
    if (_instance && _instance != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    SetAlpha(_defaultFadedIn ? 1.0f : 0.0f);
}

void WhiteUI::OnDestroy() {
    // A duplicate destroyed by Init also ends here, and must not clear the pointer to the live
    // overlay.
    if (_instance == this) _instance = nullptr;
}

float WhiteUI::Alpha() const {
    return _image ? _image->GetColor().a : 0.0f;
}

bool WhiteUI::BlocksTouches() const {
    return _image && _image->raycastTarget;
}

void WhiteUI::SetAlpha(float alpha) {
    if (!_image) return;
    auto color = _image->GetColor();
    color.a = alpha;
    _image->SetColor(color);
}

void WhiteUI::SetBlocking(bool blocking) {
    if (_image) _image->raycastTarget = blocking;
}

Engine::Anim::Tween WhiteUI::AlphaTween(float to, float seconds) {
    // The callbacks capture this, so the tween is linked to the overlay's object; the image is its
    // target because Kill finds tweens by it.
    auto tween = Engine::Anim::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, to, seconds);
    tween.SetEase(Engine::Anim::Ease::Linear).SetTarget(*_image).SetLink(GetGameObject());
    return tween;
}

void WhiteUI::FadeIn(std::function<void()> onFade) {
    SetBlocking(true);
    _imageTween = AlphaTween(1.0f, FadeInDuration);
    _imageTween.OnComplete([this, onFade = std::move(onFade)] {
        if (onFade) onFade();
        _imageTween = {};
    });
}

void WhiteUI::FadeOut(std::function<void()> onFade) {
    _imageTween = AlphaTween(0.0f, FadeOutDuration);
    // Unscaled time lets the overlay clear even while game time is paused.
    _imageTween.SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    _imageTween.OnComplete([this, onFade = std::move(onFade)] {
        // Runs while touches are still blocked; they pass again only after it returns.
        if (onFade) onFade();
        SetBlocking(false);
        _imageTween = {};
    });
}

void WhiteUI::FadeInFadeOut(std::function<void()> onFadeInComplete) {
    SetBlocking(true);
    auto in = AlphaTween(1.0f, FadeInDuration);
    if (onFadeInComplete) in.OnComplete(std::move(onFadeInComplete));
    auto sequence = Engine::Anim::Sequence::Create();
    // The fade-out starts as the fade-in ends: opaque at 0.25 s, about half transparent at 0.5 s,
    // clear at 0.75 s.
    sequence.Insert(0.0f, in).Insert(FadeInDuration, AlphaTween(0.0f, FadeOutDuration));
    sequence.SetLink(GetGameObject());
    sequence.OnComplete([this] {
        SetBlocking(false);
        _sequence = {};
    });
    _sequence = sequence;
}

void WhiteUI::FadeInInstant() {
    SetBlocking(true);
    SetAlpha(1.0f);
}

void WhiteUI::Kill(bool complete) {
    // Only a fade held in _imageTween counts here; a lone FadeInFadeOut leaves it inactive, so
    // Kill returns early.
    if (!_imageTween.IsActive() || !_image) return;
    Engine::Anim::Kill(*_image, complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _imageTween = {};
}

}  // namespace Harrowdeck::App
