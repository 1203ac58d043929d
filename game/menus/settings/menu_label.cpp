/*
 * Captures a label's original text, alignment and horizontal scale once, then rewrites the label
 * from them and its key whenever the key or the language changes. Refresh is the one path that
 * writes to the Text, and it captures first, so a label refreshed before it wakes still keeps its
 * originals.
 */
#include "game/menus/settings/menu_label.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Harrowdeck::Menus {

void MenuLabel::Awake() {
    if (_read) return;
    _read = true;
    if (auto text = GetComponent<Engine::UI::Text>()) {
        _alignment = text->Settings().horizontal;
        _text = text->GetText();
    }
    _scaleX = GetTransform().LocalScale().x;
}

void MenuLabel::Start() {
    _controller = Quillfern::Localization::LocalizationControllerBase::Instance();
    Refresh();
    if (_controller) {
        // The subscription holds a handle, not `this`, so a call that arrives after the label is
        // gone does nothing.
        Engine::Handle<MenuLabel> self(*this);
        _token = _controller->OnLanguageChange().Subscribe([self] {
            if (auto label = self.Get()) label->Refresh();
        });
    }
}

void MenuLabel::OnDestroy() {
    _token.Reset();
}

void MenuLabel::SetKey(std::string key) {
    Key = std::move(key);
    Refresh();
}

void MenuLabel::Refresh() {
    auto text = GetComponent<Engine::UI::Text>();
    if (!text) return;
    Awake();
    auto* controller = Quillfern::Localization::LocalizationControllerBase::Instance();
    // Without a controller the key itself is shown.
    if (!Key.empty()) text->SetText(controller ? controller->GetValueByKey(Key) : Key);
    const bool rtl = controller && controller->IsArabic();
    if (Key.empty() && !MirroredText.empty()) text->SetText(rtl ? MirroredText : _text);
    Quillfern::UI::ApplyMirroredLabelDirection(*text, rtl, _alignment, _scaleX);
}

}  // namespace Harrowdeck::Menus
