/*
 * Records a label's original layout once, before the base class applies a language to it, so that
 * the recorded values are the unmirrored ones. Init and Start both pass through that step, and
 * whichever runs first takes the record.
 */
#include "sdk/tournaments/ui/localization/tournaments_simple_localized_rich_text_font.h"

namespace Quillfern::Tournaments {

void TournamentsSimpleLocalizedRichTextFont::RememberLayout() {
    if (_layoutRemembered) return;
    _layoutRemembered = true;
    FindText();
    _defaultScale = GetTransform().LocalScale();
    if (_textField) _defaultAnchor = _textField->Alignment();
    if (_rect) {
        _anchoredPosition = _rect->AnchoredPosition();
        _pivots = _rect->Pivot();
    }
}

void TournamentsSimpleLocalizedRichTextFont::Init() {
    RememberLayout();
    LocalizedRichTextComponent::Init();
}

void TournamentsSimpleLocalizedRichTextFont::Start() {
    // Init leaves this flag unset, so a Start after it still subscribes, while a repeated Start
    // does not subscribe twice.
    if (_isInitialized) return;
    _isInitialized = true;
    RememberLayout();
    LocalizedRichTextComponent::Init();
    Subscribe();
}

}  // namespace Quillfern::Tournaments
