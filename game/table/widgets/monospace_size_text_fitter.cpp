#include "game/table/widgets/monospace_size_text_fitter.h"

#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Widgets {

using Quillfern::Localization::LocalizationControllerBase;

void ForEachVisibleCharacter(std::string_view text, const std::function<void(char32_t)>& visit) {
    bool inTag = false;
    for (const char32_t c : Engine::DecodeUtf8(text)) {
        if (inTag) {
            inTag = c != U'>';
        } else if (c == U'<') {
            inTag = true;
        } else {
            visit(c);
        }
    }
}

MonospaceFitterBase::MonospaceFitterBase(const MonospaceFitterBase& other)
    : Engine::Behaviour(other), _text(nullptr), _layoutElement(nullptr) {}

void MonospaceFitterBase::Awake() {
    _text = GetGameObject().GetComponent<Engine::UI::Text>();
    _layoutElement = GetGameObject().GetComponent<Engine::UI::LayoutElement>();
    _localization = LocalizationControllerBase::Instance();
    if (_localization) _languageToken = _localization->OnLanguageChange().Subscribe([this] { Measure(); });
}

void MonospaceFitterBase::OnDestroy() {
    // The controller may have been replaced since; only ours is unsubscribed.
    if (_localization && _localization == LocalizationControllerBase::Instance())
        _localization->OnLanguageChange().Unsubscribe(_languageToken);
    _localization = nullptr;
}

void MonospaceFitterBase::OnEnable() {
    Measure();
    StartRoutine([](Engine::Handle<MonospaceFitterBase> self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        if (auto fitter = self.Get()) fitter->Measure();
    }(Engine::Handle<MonospaceFitterBase>(*this)));
}

float MonospaceFitterBase::MeasureWidthOf(std::string_view text) const {
    return _text ? _text->PreferredWidthOf(text) : 0;
}

void MonospaceFitterBase::ApplyWidth(float width) {
    if (_layoutElement) _layoutElement->SetPreferredWidth(width);
    if (!_text) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_text->GetTransform()))
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
}

void MonospaceSizeTextFitter::Measure() {
    _preferredWidthPerChar = MeasureWidthOf("0");
    _dirty = true;
}

void MonospaceSizeTextFitter::Update() {
    if (!_text) return;
    int count = 0;
    ForEachVisibleCharacter(_text->GetText(), [&](char32_t) { ++count; });
    if (count == _charCountCached && !_dirty) return;
    ApplyWidth(static_cast<float>(count) * _preferredWidthPerChar);
    _charCountCached = count;
    _dirty = false;
}

void MonospaceSizeTextFitterWithSeparators::Measure() {
    _preferredWidthPerChar = MeasureWidthOf("0");
    _preferredWidthPerSeparator = MeasureWidthOf(",");
    _dirty = true;
}

float MonospaceSizeTextFitterWithSeparators::UpdateSymbolsCount() {
    if (!_text) return 0;
    float width = 0;
    int chars = 0, separators = 0;
    ForEachVisibleCharacter(_text->GetText(), [&](char32_t c) {
        if (c == U' ') {
            width += _preferredWidthPerSeparator * _spaceSeparatorSize;
            ++separators;
        } else if (c == U',' || c == U'.') {
            width += _preferredWidthPerSeparator;
            ++separators;
        } else {
            width += _preferredWidthPerChar;
            ++chars;
        }
    });
    if (chars != _charsCount || separators != _separatorsCount) {
        _charsCount = chars;
        _separatorsCount = separators;
        _dirty = true;
    }
    return width;
}

float MonospaceSizeTextFitterWithSeparators::GetPreferredWidth() {
    return UpdateSymbolsCount();
}

void MonospaceSizeTextFitterWithSeparators::Update() {
    const float width = UpdateSymbolsCount();
    if (!_dirty) return;
    ApplyWidth(width);
    _dirty = false;
}

}  // namespace Harrowdeck::Widgets
