#include "game/app/scenes/storage_notice_toast.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/self_hiding_toast.h"

namespace Harrowdeck::App {

StorageNoticeToast::StorageNoticeToast() = default;
StorageNoticeToast::~StorageNoticeToast() = default;

void StorageNoticeToast::SetTexts(TextSource texts) {
    _texts = std::move(texts);
    if (_asked && !_said) ShowNow();
}

void StorageNoticeToast::Show() {
    if (_said) return;
    _asked = true;
    if (_texts) ShowNow();
}

Quillfern::UI::ToastController* StorageNoticeToast::Toast() const {
    return _toast ? _toast->Toast() : nullptr;
}

void StorageNoticeToast::ShowNow() {
    auto* canvas = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (canvas == nullptr) return;
    _said = true;
    // The canvas takes the screen's scale before the toast is laid out for its width (a toast made
    // in the canvas's first frames would otherwise be laid out for the unscaled screen).
    if (auto scaler = GetGameObject().GetComponent<Engine::UI::CanvasScaler>()) scaler->Apply();
    // Under the safe area's top inset, in the canvas's units.
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const Engine::Rect safe = Quillfern::Core::ScreenUtils::SafeArea();
    const float inset =
        screenHeight > 0 ? (screenHeight - safe.YMax()) / screenHeight * canvas->GetRect().height : 0.0f;
    _toast = std::make_unique<Quillfern::UI::SelfHidingToast>(*canvas, -inset + TopOffset, ShowingDuration);
    _toast->Show(_texts(TitleKey), _texts(DescriptionKey));
}

void StorageNoticeToast::OnDestroy() {
    _toast.reset();
}

}  // namespace Harrowdeck::App
