/*
 * Drives a caption that rises and fades in, waits, then sinks and fades out. ShowMessage and Hide
 * each kill the stored sequence, build a new one from Together and keep it in _sequence, so a new
 * request replaces the move in progress. Both measure from the rest and shown places that Init
 * records, which is why ShowMessage calls Init first. _state is set when a sequence is built and
 * returns to None in its completion callback; the instant forms leave it alone.
 */
#include "game/table/widgets/new_hint_message.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/animation_utils.h"

namespace Harrowdeck::Widgets {

namespace Tweens = Engine::UI::Tweens;

namespace {

Engine::Color WithAlpha(Engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

// Until Init has cached rootRect, the component's own transform is looked up on each call.
Engine::UI::RectTransform* NewHintMessage::Root() const {
    return rootRect ? rootRect : dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

std::string NewHintMessage::Message() const {
    return _text ? _text->GetText() : std::string();
}

void NewHintMessage::SetMessage(const std::string& message) {
    if (_text) _text->SetText(message);
}

// Only the state and the place change here; a sequence that is still running goes on, and stopping
// it takes KillSequence.
void NewHintMessage::SetCurrentState(State state) {
    if (state == _state) return;
    if (state == State::None && Root()) {
        if (_state == State::Showing) Root()->SetAnchoredPosition(endPosition);
        if (_state == State::Hiding) Root()->SetAnchoredPosition(startPosition);
    }
    _state = state;
}

void NewHintMessage::Init() {
    // A second pass could catch the caption raised: at y 108 it would record 108 as the rest place
    // and 116 as the shown one.
    if (_inited) return;
    _inited = true;
    GetGameObject().SetActive(false);
    if (_background) _backgroundColor = _background->GetColor();
    rootRect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (rootRect) startPosition = rootRect->AnchoredPosition();
    endPosition = {startPosition.x, startPosition.y + RiseHeight};
}

void NewHintMessage::KillSequence() {
    // The member is emptied before the kill, so code reached through Kill already finds no running
    // sequence.
    auto running = std::exchange(_sequence, Engine::Anim::Tween());
    if (running.IsActive()) running.Kill();
}

void NewHintMessage::RebuildBackground() {
    if (!_background) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_background->GetTransform()))
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Joined tweens run side by side with one duration and curve, so text, backdrop and place arrive
// together. A part that is not set is left out.
Engine::Anim::Tween NewHintMessage::Together(float duration, float textAlpha, float backgroundAlpha, float y) {
    const auto curve = Quillfern::UI::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    auto group = Engine::Anim::Sequence::Create();
    if (_text) group.Join(Tweens::Fade(*_text, textAlpha, duration).SetEase(curve));
    if (_background) group.Join(Tweens::Fade(*_background, backgroundAlpha, duration).SetEase(curve));
    if (auto* root = Root()) group.Join(Tweens::AnchorPosY(*root, y, duration).SetEase(curve));
    return group;
}

void NewHintMessage::ShowMessage(const std::string& text, bool autoHide, bool atOnce) {
    Init();
    KillSequence();
    SetMessage(text);
    // Place and alpha are reset before activation, so the caption does not appear where an
    // interrupted move left it. It is then active but transparent during the start delay.
    if (auto* root = Root()) root->SetAnchoredPosition(startPosition);
    if (_background) _background->SetColor(WithAlpha(_backgroundColor, 0));
    if (_text) _text->SetColor(WithAlpha(_text->GetColor(), 0));
    GetGameObject().SetActive(true);
    // The backdrop fits the new text next frame; a caption under an inactive
    // parent cannot run a routine, so it fits at once.
    if (IsActiveAndEnabled()) {
        // The handle is a parameter, not a capture: a coroutine copies its parameters into its
        // frame, while captures would die with the temporary lambda at the end of this statement.
        // Get then tells whether the caption still exists a frame later.
        StartRoutine([](Engine::Handle<NewHintMessage> self) -> Engine::Routine {
            co_await Engine::Wait::NextFrame();
            if (auto message = self.Get()) message->RebuildBackground();
        }(Engine::Handle<NewHintMessage>(*this)));
    } else {
        RebuildBackground();
    }

    // With the default timings and autoHide the rise runs from 5 s to 5.3 s and the pause lasts
    // until 5.8 s; the completion then starts the hide.
    auto sequence = Engine::Anim::Sequence::Create();
    if (!atOnce) sequence.AppendInterval(_hintAnimationSettings.StartHintDelayKlondike);
    sequence.Append(Together(_hintAnimationSettings.ShowMessageDurationKlondike, 1, BackgroundAlpha, endPosition.y));
    if (autoHide) sequence.AppendInterval(_hintAnimationSettings.AutoHideDelayKlondike);
    sequence.SetLink(GetGameObject());
    _state = State::Showing;
    sequence.OnComplete(Engine::Guarded(Engine::Handle<NewHintMessage>(*this), [this, autoHide] {
        // The finished sequence is forgotten first, so that the hide below
        // does not kill it from inside its own completion.
        _sequence = Engine::Anim::Tween();
        SetCurrentState(State::None);
        // SetCurrentState returns early if the state was already set to None during the show, so
        // the place is written here as well.
        if (auto* root = Root()) root->SetAnchoredPosition(endPosition);
        if (autoHide) Hide();
    }));
    _sequence = sequence;
}

void NewHintMessage::Hide(std::function<void()> completion) {
    KillSequence();
    // The test comes after the kill, so a pending sequence is stopped even on a hidden caption.
    // ActiveSelf is the caption's own flag; an inactive parent does not end the call here.
    if (!GetGameObject().ActiveSelf()) return;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Together(_hintAnimationSettings.HideMessageDurationKlondike, 0, 0, startPosition.y));
    sequence.SetLink(GetGameObject());
    _state = State::Hiding;
    sequence.OnComplete(
        Engine::Guarded(Engine::Handle<NewHintMessage>(*this), [this, completion = std::move(completion)] {
            // The caption is fully reset before `completion` runs, so the callback can call
            // ShowMessage without its new sequence or state being overwritten.
            if (auto* root = Root()) root->SetAnchoredPosition(startPosition);
            GetGameObject().SetActive(false);
            _sequence = Engine::Anim::Tween();
            _state = State::None;
            if (completion) completion();
        }));
    _sequence = sequence;
}

void NewHintMessage::ShowInstant(const std::string& text) {
    SetMessage(text);
    if (_background) _background->SetColor({0, 0, 0, BackgroundAlpha});
    if (_text) _text->SetColor({1, 1, 1, 1});
    RebuildBackground();
    GetGameObject().SetActive(true);
}

void NewHintMessage::HideInstant() {
    // Position and _state stay as the killed sequence left them; the next ShowMessage resets both.
    KillSequence();
    GetGameObject().SetActive(false);
}

void NewHintMessage::HideDebug() {
    GetGameObject().SetActive(false);
}

void NewHintMessage::ShowAboveUI() {
    // An existing canvas is reused, so repeated calls do not add a second one.
    _canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    if (!_canvas) _canvas = GetGameObject().AddComponent<Engine::UI::Canvas>();
    _canvas->overrideSorting = true;
    _canvas->sortingLayerName = "UI";
    _canvas->sortingOrder = 1000;
}

void NewHintMessage::SetLayer(int layerId) {
    const auto& layers = Engine::SortingLayers::Names();
    // Checked before the canvas is touched, so a throw leaves the caption as it was. With 3 layers
    // the valid ids are 0 to 2.
    if (layerId < 0 || layerId >= static_cast<int>(layers.size()))
        throw std::out_of_range("no sorting layer " + std::to_string(layerId));
    if (!_canvas) _canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    if (!_canvas) _canvas = GetGameObject().AddComponent<Engine::UI::Canvas>();
    _canvas->overrideSorting = true;
    _canvas->sortingLayerName = layers[static_cast<std::size_t>(layerId)];
}

void NewHintMessage::RemoveCanvas() {
    if (_canvas) Engine::Destroy(*_canvas);
    _canvas.reset();
}

}  // namespace Harrowdeck::Widgets
