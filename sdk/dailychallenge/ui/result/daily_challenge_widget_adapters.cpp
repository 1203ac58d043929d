/*
 * Turns the calls a result screen makes on its adapters into calls on the live widget of either
 * kit. Each forwarding method first resolves the handle through Instance() into a local pointer,
 * tests it, and then makes the same call on the widget. CreateInstance fills that handle and
 * passes the widget's show and hide events on to the adapter's own, so it has to come first: calls
 * made earlier are dropped, not queued. The template holds what both kits share, and the two final
 * classes add the calls in which the kits differ.
 */
#include "sdk/dailychallenge/ui/result/daily_challenge_widget_adapters.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::DailyChallenge {
namespace {

// The widget kits convert their animation kinds by value (Isolated 0, Shared 1).
Ui::Widgets::WidgetAnimationType Kind(Ui::Widgets::WidgetAnimationType type) {
    // Lets the template below call Kind for either kit: overload resolution picks this one when no
    // conversion is needed.
    return type;
}
// Only Shared maps to Shared; every other value becomes Isolated.
Ui::Widgets::WidgetAnimationType Kind(UI::AbstractWidgetController::WidgetAnimationType type) {
    return type == UI::AbstractWidgetController::WidgetAnimationType::Shared
               ? Ui::Widgets::WidgetAnimationType::Shared
               : Ui::Widgets::WidgetAnimationType::Isolated;
}

}  // namespace

// The result is a borrowed pointer: the local `instance` is gone on return, so callers should ask
// again rather than store it.
template <typename W>
Engine::Transform* DailyChallengeWidgetAdapterOf<W>::Transform() const {
    auto instance = Instance();
    return instance ? &instance->GetTransform() : nullptr;
}

template <typename W>
Engine::UI::CanvasGroup* DailyChallengeWidgetAdapterOf<W>::Group() const {
    auto instance = Instance();
    return instance ? instance->Group() : nullptr;
}

template <typename W>
Engine::UI::RectTransform* DailyChallengeWidgetAdapterOf<W>::ContentParent() const {
    auto instance = Instance();
    return instance ? instance->ContentParent() : nullptr;
}

template <typename W>
Ui::Widgets::WidgetAnimationType DailyChallengeWidgetAdapterOf<W>::WidgetAnimationType() const {
    auto instance = Instance();
    // The answer comes from the widget and not from the base's field, so a value given to
    // SetWidgetAnimationType does not show here.
    return instance ? Kind(instance->GetWidgetAnimationType()) : AnimationType::Shared;
}

template <typename W>
bool DailyChallengeWidgetAdapterOf<W>::HasAnimation() const {
    auto instance = Instance();
    return instance && instance->HasAnimation();
}

template <typename W>
bool DailyChallengeWidgetAdapterOf<W>::IsNeedFocusForAnimation() const {
    auto instance = Instance();
    return instance && instance->IsNeedFocusForAnimation();
}

template <typename W>
Engine::GameObject* DailyChallengeWidgetAdapterOf<W>::GetInstanceObject() const {
    auto instance = Instance();
    return instance ? &instance->GetGameObject() : nullptr;
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::CreateInstance(Engine::Transform& parent) {
    // Checked before anything is assigned, so a throw leaves an earlier instance and its
    // subscriptions as they were.
    if (!Template) throw std::invalid_argument("A result screen widget has no template");
    auto instance = Engine::Instantiate(*Template, &parent);
    _instance = Engine::Handle<W>(instance);
    // Listeners attach to the adapter's own events, which exist before the widget does. The
    // lambdas capture `this`, which relies on the adapter staying at one address; the base deletes
    // copying.
    _instanceShow = instance->OnShow().Subscribe([this] { _onShow.Raise(); });
    _instanceHide = instance->OnHide().Subscribe([this] { _onHide.Raise(); });
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::Subscribe() {
    if (auto instance = Instance()) instance->Subscribe();
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::Unsubscribe() {
    if (auto instance = Instance()) instance->Unsubscribe();
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::Show() {
    if (auto instance = Instance()) instance->Show();
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::Hide() {
    if (auto instance = Instance()) instance->Hide();
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::OnOrientationChanged() {
    if (auto instance = Instance()) instance->OnOrientationChanged();
}

template <typename W>
void DailyChallengeWidgetAdapterOf<W>::LaunchAnimation(std::function<void()> onComplete) {
    // Without a widget `onComplete` is dropped and not called, so a caller that waits for it must
    // check first, for instance with HasAnimation(), which is then false.
    if (auto instance = Instance()) instance->LaunchAnimation(std::move(onComplete));
}

template <typename W>
bool DailyChallengeWidgetAdapterOf<W>::GetWidgetStateOnShow() const {
    auto instance = Instance();
    return instance && instance->GetWidgetStateOnShow();
}

// The member bodies exist only in this file, so other files can link against just these two
// instantiations. Another kit needs its own line here, after the bodies, and a Kind overload that
// takes its animation type.
template class DailyChallengeWidgetAdapterOf<Ui::Widgets::AbstractWidgetController>;
template class DailyChallengeWidgetAdapterOf<UI::AbstractWidgetController>;

// Data is not handed over later if the widget is missing now, so call this after CreateInstance.
void DailyChallengeWidgetAdapter::Initialize() {
    if (auto instance = Instance()) instance->Initialize(Data);
}

void DailyChallengeWidgetAdapter::OnWidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& id) {
    if (auto instance = Instance()) instance->OnWidgetTerminationRequest(id);
}

// Only this kit hears of the screen's showing and hiding; the legacy adapter keeps the base's
// empty versions.
void DailyChallengeWidgetAdapter::OnScreenShow() {
    if (auto instance = Instance()) instance->OnScreenShow();
}

void DailyChallengeWidgetAdapter::OnScreenHide() {
    if (auto instance = Instance()) instance->OnScreenHide();
}

void DailyChallengeWidgetLegacyAdapter::Initialize() {
    if (auto instance = Instance()) {
        instance->Init();
        // Data is a std::any, so the compiler cannot tell whether its content suits the template's
        // widget.
        instance->Initialize(Data);
    }
}

}  // namespace Quillfern::DailyChallenge
