#include "sdk/ui/elements/segmented_controls.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

// ---- one segment ----

namespace {

// The object in `copy` at the place `part` has under `original`.
Engine::GameObject* Counterpart(const Engine::GameObject* part, const Engine::GameObject& original,
                                Engine::GameObject& copy) {
    if (!part) return nullptr;
    std::vector<std::size_t> path;
    for (const Engine::Transform* t = &part->GetTransform(); t != &original.GetTransform(); t = t->Parent()) {
        if (!t->Parent()) return nullptr;  // not under the original
        path.push_back(t->GetSiblingIndex());
    }
    Engine::Transform* t = &copy.GetTransform();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= t->ChildCount()) return nullptr;
        t = &t->GetChild(*it);
    }
    return &t->GetGameObject();
}

template <typename T>
T* CounterpartOf(T* part, const Engine::GameObject& original, Engine::GameObject& copy) {
    auto* object = Counterpart(part ? &part->GetGameObject() : nullptr, original, copy);
    return object ? object->template GetComponent<T>().get() : nullptr;
}

}  // namespace

void SegmentedControlsItem::RebindParts(const SegmentedControlsItem& original) {
    const auto& from = original.GetGameObject();
    auto& to = GetGameObject();
    _selectedText = CounterpartOf(original._selectedText, from, to);
    _deselectedText = CounterpartOf(original._deselectedText, from, to);
    _button = CounterpartOf(original._button, from, to);
    _counterText = CounterpartOf(original._counterText, from, to);
    _counterObject = Counterpart(original._counterObject, from, to);
}

void SegmentedControlsItem::Init(SegmentedControlsItemSetup setup) {
    _settings = std::move(setup);
    _selectionAlpha = _selectedText->GetColor().a;
    _deselectionAlpha = _deselectedText->GetColor().a;
    SetText(_settings.Text);
    SetCounter(_settings.CounterValue, false);
    _selectionIsOn = true;
    SetSelection(false, false);
    if (_button)
        _button->onClick.Add([this] {
            if (_settings.OnClick) _settings.OnClick();
        });
}

void SegmentedControlsItem::SetText(const std::string& text) {
    _selectedText->SetText(text);
    _deselectedText->SetText(text);
}

void SegmentedControlsItem::SetCounter(std::int32_t count, bool /*animated*/) {
    _counterValue = count;
    if (_counterText) _counterText->SetText(GetValue(count));
    if (_counterObject) _counterObject->SetActive(count != 0);
}

std::string SegmentedControlsItem::GetValue(std::int32_t count) {
    auto text = std::to_string(count);
    const auto* localization = Localization::LocalizationControllerBase::Instance();
    if (!localization || !localization->IsArabic()) return text;
    return Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false);
}

void SegmentedControlsItem::SetSelection(bool selected, bool animated) {
    if (selected == _selectionIsOn) return;
    _selectionIsOn = selected;
    auto& on = selected ? *_selectedText : *_deselectedText;
    auto& off = selected ? *_deselectedText : *_selectedText;
    const float onAlpha = selected ? _selectionAlpha : _deselectionAlpha;
    if (!animated) {
        on.GetGameObject().SetActive(true);
        SetAlpha(on, onAlpha);
        SetAlpha(off, 0);
        off.GetGameObject().SetActive(false);
        return;
    }
    _sequence.CompleteNow();
    on.GetGameObject().SetActive(true);
    auto* offText = &off;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence
        .Join(Engine::UI::Tweens::Fade(on, onAlpha, _settings.SelectionDuration).SetEase(Engine::Anim::Ease::Linear))
        .Join(Engine::UI::Tweens::Fade(off, 0, _settings.SelectionDuration)
                  .SetEase(Engine::Anim::Ease::Linear)
                  .OnComplete([offText] { offText->GetGameObject().SetActive(false); }));
    sequence.SetEase(_settings.SelectionEase).SetLink(GetGameObject());
    _sequence = sequence;
}

// ---- the control ----

void SegmentedControls::Init(SegmentedControlsSetup setup) {
    _settings = std::move(setup);
    _plateTween.Kill();
    for (auto& item : _controls) Engine::DestroyImmediate(item->GetGameObject());
    for (auto& separator : _separators) Engine::DestroyImmediate(separator->GetGameObject());
    _controls.clear();
    _separators.clear();
    _selectedIndex = -1;
    const auto count = static_cast<std::int32_t>(_settings.Segments.size());
    for (std::int32_t i = 0; i < count; ++i) {
        auto item = Engine::Instantiate(*_itemTemplate, &_parentItems->GetGameObject().GetTransform());
        item->RebindParts(*_itemTemplate);
        item->GetGameObject().SetActive(true);
        Engine::Handle<SegmentedControls> self(*this);
        const auto& [title, counter] = _settings.Segments[static_cast<std::size_t>(i)];
        item->Init({[self, i] {
                        if (auto c = self.Get(); c && c->_settings.OnClick) c->_settings.OnClick(i);
                    },
                    title, counter, _selectionEase, _changeSelectionDuration});
        _controls.push_back(item);
    }
    _separatorOriginalColor = _separatorTemplate->GetColor();
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        auto separator = Engine::Instantiate(*_separatorTemplate, &_parentSeparators->GetGameObject().GetTransform());
        separator->GetGameObject().SetActive(true);
        _separators.push_back(separator);
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parentItems);
    if (count > 0 && _selectionRT) {
        const float padding = _layoutGroup ? _layoutGroup->padding.left + _layoutGroup->padding.right : 0;
        _selectionRT->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                                (_parentItems->GetRect().width - padding) / static_cast<float>(count));
    }
}

void SegmentedControls::SelectControl(std::int32_t index, bool animated) {
    if (index == _selectedIndex || !IsItem(index)) return;
    if (IsItem(_selectedIndex)) _controls[static_cast<std::size_t>(_selectedIndex)]->SetSelection(false, animated);
    UpdateSeparators(_selectedIndex, index, animated);
    _selectedIndex = index;
    _controls[static_cast<std::size_t>(index)]->SetSelection(true, animated);
    MovePlate(animated);
}

void SegmentedControls::UpdateSeparators(std::int32_t oldIndex, std::int32_t newIndex, bool animated) {
    const auto c = static_cast<std::int32_t>(_separators.size());
    const std::int32_t newRight = newIndex <= c - 1 ? newIndex : -1;
    const std::int32_t newLeft = newIndex >= 1 ? newIndex - 1 : -1;
    auto restorable = [&](std::int32_t s) {
        return s >= 0 && s < c && s != newLeft && s != newRight &&
               _separators[static_cast<std::size_t>(s)]->GetGameObject().ActiveSelf();
    };
    if (oldIndex > 0 && restorable(oldIndex - 1)) FadeSeparator(oldIndex - 1, _separatorOriginalColor.a, animated);
    if (oldIndex >= 0 && oldIndex <= c - 1 && restorable(oldIndex))
        FadeSeparator(oldIndex, _separatorOriginalColor.a, animated);
    for (const std::int32_t s : {newLeft, newRight})
        if (s >= 0 && s < c && _separators[static_cast<std::size_t>(s)]->GetGameObject().ActiveSelf())
            FadeSeparator(s, 0, animated);
}

void SegmentedControls::FadeSeparator(std::int32_t index, float alpha, bool animated) {
    auto& image = *_separators[static_cast<std::size_t>(index)];
    if (!animated) {
        auto color = _separatorOriginalColor;
        color.a = alpha;
        image.SetColor(color);
        return;
    }
    Engine::UI::Tweens::Fade(image, alpha, _changeSelectionDuration).SetEase(_selectionEase);
}

void SegmentedControls::MovePlate(bool animated) {
    if (!_selectionRT || !IsItem(_selectedIndex)) return;
    const float x =
        _controls[static_cast<std::size_t>(_selectedIndex)]->GetGameObject().GetTransform().LocalPosition().x;
    _plateTween.Kill();
    if (!animated) {
        auto p = _selectionRT->LocalPosition();
        p.x = x;
        _selectionRT->SetLocalPosition(p);
        return;
    }
    auto* plate = _selectionRT;
    _plateTween = Engine::Anim::To<float>([plate] { return plate->LocalPosition().x; },
                                          [plate](float v) {
                                              auto p = plate->LocalPosition();
                                              p.x = v;
                                              plate->SetLocalPosition(p);
                                          },
                                          x, _changeSelectionDuration)
                      .SetTarget(*plate)
                      .SetEase(_selectionEase);
}

void SegmentedControls::SetControlsPanelState(bool isOn) {
    if (_root) _root->SetActive(isOn);
}

void SegmentedControls::SetControlsItemState(std::int32_t index, bool isOn) {
    if (!IsItem(index)) return;
    _controls[static_cast<std::size_t>(index)]->GetGameObject().SetActive(isOn);
    const std::int32_t separator = index >= 1 ? index - 1 : 0;
    if (separator < static_cast<std::int32_t>(_separators.size()))
        _separators[static_cast<std::size_t>(separator)]->GetGameObject().SetActive(isOn);
}

void SegmentedControls::SetControlsItemCount(std::int32_t index, std::int32_t count, bool animated) {
    if (IsItem(index)) _controls[static_cast<std::size_t>(index)]->SetCounter(count, animated);
}

}  // namespace Quillfern::UI
