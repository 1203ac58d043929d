/*
 * Adjusts a result screen's layout to whether it has widgets. On waking, both components use
 * OwnPart to move their part pointers from the template into their own copy, then fall back to the
 * layout element on their own object. The first component reapplies its settings by itself when
 * the orientation changes. The spacer changes only when UpdateHeight is called, using the flag
 * that Init stored.
 */
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen_layout_elements.h"

#include <type_traits>

#include "engine/core/template_parts.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::DailyChallenge {
namespace {

// A copied component's field still points into the template it was copied
// from: points it at the part of the same name nearest above the component
// in its own copy (null when there is none).
template <typename T>
void OwnPart(const Engine::Component& owner, T*& part) {
    if (part == nullptr) return;
    // The same topmost transform means the part already belongs to this copy.
    if (&Engine::TopOf(part->GetTransform()) == &Engine::TopOf(owner.GetTransform())) return;
    // Taken before `part` is cleared, because the name is all the search has to go by.
    const auto& name = part->GetGameObject().Name();
    part = nullptr;
    // Climbing from the owner makes the nearest match win: for an owner at Root/Panel/Spacer it
    // searches below Spacer, then Panel, then Root.
    for (const Engine::Transform* at = &owner.GetTransform(); at != nullptr; at = at->Parent()) {
        if (auto* found = Engine::FindDescendant(*at, name)) {
            if constexpr (std::is_base_of_v<Engine::Transform, T>) {
                part = dynamic_cast<T*>(found);
            } else {
                part = found->GetGameObject().template GetComponent<T>().get();
            }
            // The first object with the name ends the search even if it has no T; `part` then
            // stays null.
            return;
        }
    }
}

}  // namespace

void DailyChallengeWinScreenWidgetsDependentLayoutElement::SetHasWidgets(bool hasWidgets) {
    _hasWidgets = hasWidgets;
    UpdateLayout();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::UpdateLayout() {
    if (_layoutElement == nullptr) return;
    (_hasWidgets ? _hasWidgetsLayout : _noWidgetsLayout).Apply(*_layoutElement);
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::OnAwake() {
    OwnPart(*this, _layoutElement);
    if (_layoutElement == nullptr) _layoutElement = GetComponent<Engine::UI::LayoutElement>().get();
    UpdateLayout();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::OnOrientationChanged(
    UI::QuillScreenOrientation /*orientation*/) {
    UpdateLayout();
}

void DailyChallengeWinScreenDynamicEmptySpace::Awake() {
    OwnPart(*this, _dynamicEmptySpace);
    OwnPart(*this, _safeAreaRectTransform);
    if (_dynamicEmptySpace == nullptr) _dynamicEmptySpace = GetComponent<Engine::UI::LayoutElement>().get();
}

void DailyChallengeWinScreenDynamicEmptySpace::UpdateHeight() {
    if (_dynamicEmptySpace == nullptr || _safeAreaRectTransform == nullptr) return;
    if (!Core::ScreenUtils::IsTablet()) return;
    if (!_hasWidgets && !_useDynamicForNoWidgetsLayout) return;
    // A safe area 1000 high and a device value of 0.1 give a preferred height of 100. The rect is
    // read at the moment of the call, so a later change of the safe area needs another call.
    _dynamicEmptySpace->SetPreferredHeight(_safeAreaRectTransform->GetRect().height * _dynamicEmptySpaceFloat.Value());
}

}  // namespace Quillfern::DailyChallenge
