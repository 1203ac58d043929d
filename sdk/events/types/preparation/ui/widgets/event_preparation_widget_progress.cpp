/*
 * Shows progress by setting the fill's width to a share of the bar's width, at once or through a
 * tween. Each public method defined here first runs FindParts, which looks the parts up once and
 * keeps plain pointers to them. Configure stores the target that later widths are divided by, so
 * it has to come before GetSetProgressSequence; with the target still 0 the tween would run to an
 * empty bar. A missing part is skipped, and reads then give 0 or an empty text.
 */
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_progress.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Quillfern::Event::Preparation {

void EventPreparationWidgetProgress::FindParts() {
    if (_found) return;
    // Set before the search, so a missing part is not looked for again; the children must be in
    // place by the first call.
    _found = true;
    _canvasGroup = GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    _text = Engine::FindPart<Engine::UI::Text>(*this, "ProgressText");
    if (auto* bar = Engine::FindPartObject(*this, "ProgressBar"))
        _progressBar = dynamic_cast<Engine::UI::RectTransform*>(&bar->GetTransform());
    if (auto* fill = Engine::FindPartObject(*this, "ProgressFill"))
        _progress = dynamic_cast<Engine::UI::RectTransform*>(&fill->GetTransform());
}

Engine::UI::CanvasGroup* EventPreparationWidgetProgress::CanvasGroup() {
    FindParts();
    return _canvasGroup;
}

float EventPreparationWidgetProgress::WidthFor(int points) const {
    if (_progressBar == nullptr || _target <= 0) return 0;
    // The casts keep the fraction: 1 of 3 on a bar 300 wide gives 100, where integer division
    // would give 0.
    return static_cast<float>(points) / static_cast<float>(_target) * _progressBar->GetRect().width;
}

void EventPreparationWidgetProgress::SetWidth(float width) {
    if (_progress == nullptr) return;
    _progress->SetSizeDelta({width, _progress->SizeDelta().y});
}

float EventPreparationWidgetProgress::FilledWidth() {
    FindParts();
    return _progress ? _progress->GetRect().width : 0;
}

void EventPreparationWidgetProgress::Configure(int points, int target, const std::string& text) {
    FindParts();
    _target = target;
    SetWidth(WidthFor(points));
    SetText(text);
}

void EventPreparationWidgetProgress::SetText(const std::string& text) {
    FindParts();
    if (_text != nullptr) _text->SetText(text);
}

const std::string& EventPreparationWidgetProgress::Text() {
    FindParts();
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return _text ? _text->GetText() : none;
}

Engine::Anim::Sequence EventPreparationWidgetProgress::GetSetProgressSequence(int points, float duration,
                                                                              const std::string* text) {
    FindParts();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_progress != nullptr) {
        // The tween may outlive the fill, so its lambdas go through a handle and check it on each
        // use.
        Engine::Handle<Engine::UI::RectTransform> fill(*_progress);
        auto core = std::make_shared<Engine::Anim::Tweener<float>>(
            [fill] {
                auto f = fill.Get();
                return f ? f->SizeDelta().x : 0.0f;
            },
            [fill](float w) {
                if (auto f = fill.Get()) f->SetSizeDelta({w, f->SizeDelta().y});
            },
            0.0f, WidthFor(points), duration);
        core->targetAlive = [fill] { return fill.IsAlive(); };
        sequence.Append(Engine::Anim::Start(std::move(core)).SetEase(Engine::Anim::Ease::InOutSine));
    }
    if (text != nullptr) {
        Engine::Handle<EventPreparationWidgetProgress> self(*this);
        // Copies the text, as the caller's string may be gone when the callback runs.
        sequence.AppendCallback([self, value = *text] {
            if (auto progress = self.Get()) progress->SetText(value);
        });
    }
    return sequence;
}

}  // namespace Quillfern::Event::Preparation
