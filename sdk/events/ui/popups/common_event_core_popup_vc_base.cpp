/*
 * Decides at initialisation whether a popup animates, marks its real close, and offers the text
 * helpers the derived popups lay themselves out with. FindTextPair pairs a text with its font, and
 * Measure then fills it and answers the height that goes to a scaler.
 */
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

SubControllerUi* CommonEventCorePopupVcBase::CurrentUi() {
    auto* controller = EventsController::Instance();
    return controller != nullptr ? dynamic_cast<SubControllerUi*>(controller->Ui()) : nullptr;
}

void CommonEventCorePopupVcBase::InitShowHideAnimations() {
    _animation = GetComponent<CommonEventCorePopupVcAnimation>().get();
    auto* ui = CurrentUi();
    // Read once and kept for both animations: reading re-arms the flag, so a second read could
    // answer differently. Without a sub-controller the popup animates.
    const bool animated = ui == nullptr || ui->IsAnimatedOpen();
    ShowAnimation = animated ? _animation : nullptr;
    HideAnimation = animated ? _animation : nullptr;
}

void CommonEventCorePopupVcBase::HideLogic(UI::Callback onComplete) {
    // Set before the base hides, so that an AfterHide reached from there already counts as a real
    // close.
    IsRealHide = true;
    PopupWindow::HideLogic(std::move(onComplete));
}

CommonRichTextFontPair FindTextPair(const Engine::Component& owner, const std::string& name) {
    CommonRichTextFontPair pair;
    if (auto* object = UI::FindObject(owner, name)) {
        pair.Text = object->GetComponent<Engine::UI::Text>();
        pair.Font = object->GetComponent<Localization::LocalizedRichTextFont>();
        if (pair.Text && !pair.Font) {
            // A template without a font component of its own sized its text itself: the language's font face
            // is put on it, its size and spacing stay the template's.
            pair.Font = object->AddComponent<Localization::LocalizedRichTextFont>();
            pair.Font->NeedUpdateFontStyleSettings = false;
        }
    }
    return pair;
}

float CommonEventCorePopupVcBase::Measure(const CommonRichTextFontPair& pair, const std::string& text) {
    if (!pair.Text) return 0;
    pair.Text->SetText(text);
    // The font is started before measuring because the face affects the height. The text stays
    // set, so measuring also fills the popup.
    pair.StartFont();
    return pair.Text->PreferredHeight();
}

bool CommonEventCorePopupVcBase::IsArabic() {
    return UI::IsArabicLanguage();
}

void CommonEventCorePopupVcBase::FixArabic(const CommonRichTextFontPair& pair) {
    // Rewrites the lines of the text already set, so it has to follow Measure, whose SetText would
    // overwrite the result.
    if (pair.Text && IsArabic()) UI::FixArabicLines(pair.Text.get());
}

Engine::UI::RectTransform* CommonEventCorePopupVcBase::ParentRect() const {
    auto* parent = GetTransform().Parent();
    // Null for a missing parent or one without a rectangle; ConfigureWidth then falls back to the
    // maximum width.
    return dynamic_cast<Engine::UI::RectTransform*>(parent);
}

}  // namespace Quillfern::Events::Core
