/*
 * Turns clicks on a UI button into the OnClick event and picks one of three caption states from
 * the shown page and the play index. The parts are looked up on demand by each entry point, so the
 * calls work whether or not Awake has run. Clicks are forwarded only between Subscribe and
 * Unsubscribe.
 */
#include "sdk/liveops/ui/postcard/postcard_play_button.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"

namespace LiveOps::Postcard {

using States = LiveOpsThreeTextStates;

void PostcardPlayButton::Awake() {
    FindParts();
}

void PostcardPlayButton::FindParts() {
    // A found button marks the lookup as done; until then each call searches again.
    if (_button) return;
    _button = GetGameObject().GetComponent<Engine::UI::Button>().get();
    _localizedButton = GetGameObject().GetComponentInChildren<LiveOpsMultiTextButtonThreeStates>().get();
    // The caption's text is the button's own "Label" (a copied button must
    // not write into its template's).
    if (auto* label = Engine::FindPart<Engine::UI::Text>(*this, "Label"); label && _localizedButton)
        _localizedButton->_text = label;
}

void PostcardPlayButton::Subscribe() {
    FindParts();
    // Clearing first keeps a repeated Subscribe from raising OnClick twice per click.
    _links.Clear();
    Engine::Handle<PostcardPlayButton> self(*this);
    _links.Add(_button, [self] {
        if (auto button = self.Get()) button->OnClick.Raise();
    });
}

void PostcardPlayButton::Unsubscribe() {
    _links.Clear();
}

void PostcardPlayButton::SetCurrentIndex(int page) {
    FindParts();
    if (!_localizedButton) return;
    // With a play index of 2, page 1 gives GoNext, page 2 Current and page 3 GoBack. SetPlayIndex
    // does not refresh the caption, so it has to be called before this.
    if (page == _playIndex)
        _localizedButton->SetState(States::Current);
    else if (page < _playIndex)
        _localizedButton->SetState(States::GoNext);
    else
        _localizedButton->SetState(States::GoBack);
}

void PostcardPlayButton::SetWon() {
    FindParts();
    if (_localizedButton) _localizedButton->SetState(States::GoNext);
}

}  // namespace LiveOps::Postcard
