/*
 * Turns a level count into the width of a fill and a line of text. Configure stores the total and
 * sets both at once; GetProgressSequence, called after it, returns a tween to a new count measured
 * against that stored total and leaves running it to the caller.
 */
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_progress.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunWinScreenWidgetProgress::FindParts() {
    if (_found) return;
    _found = true;
    _text = Engine::FindPart<Engine::UI::Text>(*this, "ProgressText");
    if (auto* bar = Engine::FindPartObject(*this, "ProgressBar"))
        _progressBar = dynamic_cast<Engine::UI::RectTransform*>(&bar->GetTransform());
    if (auto* fill = Engine::FindPartObject(*this, "ProgressFill"))
        _progress = dynamic_cast<Engine::UI::RectTransform*>(&fill->GetTransform());
}

float BramblerunWinScreenWidgetProgress::WidthFor(std::uint32_t progress) const {
    // A total of 0, as before the first Configure, gives an empty bar instead of a division by
    // zero.
    if (_progressBar == nullptr || _target == 0) return 0;
    // Converted to float first, as whole numbers would give 1 / 3 = 0. For 1 of 3 on a bar 300
    // wide the fill is 100.
    return static_cast<float>(progress) / static_cast<float>(_target) * _progressBar->GetRect().width;
}

void BramblerunWinScreenWidgetProgress::Configure(std::uint32_t progress, std::uint32_t total,
                                                  const std::string& text) {
    FindParts();
    // Must precede WidthFor, which divides by it.
    _target = total;
    if (_progress != nullptr) _progress->SetSizeDelta({WidthFor(progress), _progress->SizeDelta().y});
    if (_text != nullptr) _text->SetText(text);
}

Engine::Anim::Sequence BramblerunWinScreenWidgetProgress::GetProgressSequence(std::uint32_t newProgress, float duration,
                                                                              const std::string& text) {
    FindParts();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_progress != nullptr) {
        // The end width is worked out now, from the bar's present size, and the height is kept.
        const Engine::Vector2 end{WidthFor(newProgress), _progress->SizeDelta().y};
        sequence.Append(
            Engine::UI::Tweens::SizeDelta(*_progress, end, duration).SetEase(Engine::Anim::Ease::InOutSine));
    }
    Engine::Handle<BramblerunWinScreenWidgetProgress> self(*this);
    // Appended after the tween, so the old line stays until the bar arrives. Without a fill the
    // text is still set.
    sequence.AppendCallback([self, text] {
        auto progress = self.Get();
        if (progress && progress->_text != nullptr) progress->_text->SetText(text);
    });
    return sequence;
}

std::string BramblerunWinScreenWidgetProgress::Text() {
    // Looks up the parts itself, so it can be called before Configure.
    FindParts();
    return _text != nullptr ? _text->GetText() : std::string();
}

float BramblerunWinScreenWidgetProgress::FillWidth() {
    FindParts();
    return _progress != nullptr ? _progress->GetRect().width : 0;
}

float BramblerunWinScreenWidgetProgress::BarWidth() {
    FindParts();
    return _progressBar != nullptr ? _progressBar->GetRect().width : 0;
}

}  // namespace Quillfern::Events::Bramblerun
