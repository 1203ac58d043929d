/*
 * Mirrors elements while the controller reports Arabic and puts them back otherwise. Each
 * component takes the shared controller when it wakes or starts, then follows language changes
 * through a subscription that it resets on destruction. Two of the components compute from values
 * captured at the start, so applying them again does not add up. The scale fixer negates the
 * current scale instead and relies on its flag to know which way the element faces.
 */
#include "sdk/services/localization/components/arabic_fixers.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Quillfern::Localization {
namespace {

template <typename T>
Core::Subscription Follow(LocalizationControllerBase* controller, T& component, void (T::*apply)()) {
    if (!controller) return {};
    // The callback holds a handle, not a raw pointer, so a language change that arrives after the
    // component is gone does nothing.
    Engine::Handle<T> self(component);
    return controller->OnLanguageChange().Subscribe([self, apply] {
        if (auto s = self.Get()) ((*s).*apply)();
    });
}

}  // namespace

// ---- LocalizedRectTransform -------------------------------------------------------

void LocalizedRectTransform::Awake() {
    _controller = LocalizationControllerBase::Instance();
    _rect = GetComponent<ILayoutRect>();
    _initialScale = GetTransform().LocalScale();
    if (_rect) {
        _initialPosition = _rect->AnchoredPosition();
        _initialPivot = _rect->Pivot();
    }
    Apply();
    _token = Follow(_controller, *this, &LocalizedRectTransform::Apply);
}

void LocalizedRectTransform::OnDestroy() {
    _token.Reset();
}

void LocalizedRectTransform::Apply() {
    if (!NeedArabicScaleInverse) return;
    const bool rtl = _controller && _controller->IsArabic();
    auto scale = _initialScale;
    if (rtl) scale.x = -scale.x;
    GetTransform().SetLocalScale(scale);
    if (!_rect) return;
    if (rtl) {
        // The pivot is mirrored about the middle of the rectangle: x 0.25 becomes 0.75.
        _rect->SetPivot({1 - _initialPivot.x, _initialPivot.y});
        _rect->SetAnchoredPosition(
            {NeedInversePosition ? -_initialPosition.x : _initialPosition.x, _initialPosition.y});
    } else {
        _rect->SetPivot(_initialPivot);
        _rect->SetAnchoredPosition(_initialPosition);
    }
}

// ---- TransformArabicFixer ---------------------------------------------------------

void TransformArabicFixer::Awake() {
    _controller = LocalizationControllerBase::Instance();
    _token = Follow(_controller, *this, &TransformArabicFixer::Check);
    Check();
}

void TransformArabicFixer::OnDestroy() {
    _token.Reset();
}

void TransformArabicFixer::Check() {
    const bool rtl = _controller && _controller->IsArabic();
    // The scale already fits the language, so a pending flip is dropped: Arabic, then English
    // while inactive, marks the element and then clears the mark.
    if (rtl == _alreadyReverted) {
        _isDirty = false;
        return;
    }
    if (GetGameObject().ActiveInHierarchy()) {
        OnUpdateTransform();
        _isDirty = false;
    } else {
        _isDirty = true;
    }
}

void TransformArabicFixer::OnEnable() {
    if (!_isDirty) return;
    OnUpdateTransform();
    _isDirty = false;
}

// Negates the scale as it is now, so two calls cancel out. The flag is private: an override that
// doesn't call this method leaves it unchanged, and Check would ask for the flip again.
void TransformArabicFixer::OnUpdateTransform() {
    _alreadyReverted = !_alreadyReverted;
    auto scale = GetTransform().LocalScale();
    scale.x = -scale.x;
    GetTransform().SetLocalScale(scale);
}

// Turns the flag too, so after a call in English the next change to Arabic finds them equal and
// flips nothing.
void TransformArabicFixer::UpdateTransform() {
    OnUpdateTransform();
    _isDirty = false;
}

// ---- RichTextArabicFixer ----------------------------------------------------------

void RichTextArabicFixer::Start() {
    if (_isInitialized) return;
    _isInitialized = true;
    _controller = LocalizationControllerBase::Instance();
    _text = GetComponent<IRichText>();
    if (!_text && !GetGameObject().ActiveInHierarchy())
        _text = GetGameObject().GetComponentInChildren<IRichText>(Engine::IncludeInactive::Yes);
    _initialScale = GetTransform().LocalScale();
    if (_text) _initialAlignment = _text->Alignment();
    if (AutomaticFirstUpdate) UpdateTextValue();
    _token = Follow(_controller, *this, &RichTextArabicFixer::UpdateTextValue);
}

void RichTextArabicFixer::OnDestroy() {
    _token.Reset();
}

void RichTextArabicFixer::UpdateTextValue() {
    if (!_text) return;
    const bool rtl = _controller && _controller->IsArabic();
    // _isInverted lets each direction run once per change; a repeated call in the same language
    // falls through both branches.
    if (rtl && NeedArabicScaleInverse && !_isInverted) {
        _isInverted = true;
        _text->SetAlignment(ArabicRichTextHelper::InvertHorizontalTextAlignment(_initialAlignment));
        auto scale = _initialScale;
        scale.x = -scale.x;
        GetTransform().SetLocalScale(scale);
    } else if (!rtl && NeedArabicScaleInverse && _isInverted) {
        _isInverted = false;
        _text->SetAlignment(_initialAlignment);
        GetTransform().SetLocalScale(_initialScale);
    }
}

}  // namespace Quillfern::Localization
