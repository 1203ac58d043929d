/*
 * Writes the solved count into a text, shows or hides the panel around it, and fades the whole
 * counter through a CanvasGroup. The entry points that touch parts look them up first, so they
 * also work before Awake has run. A single tween is held, and each alpha change settles the
 * previous one first.
 */
#include "sdk/liveops/ui/postcard/postcard_stage_counter.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"

namespace LiveOps::Postcard {

namespace L = LiveOps::Localization;

void PostcardStageCounter::Awake() {
    FindParts();
}

void PostcardStageCounter::FindParts() {
    // The group is the marker for a finished lookup because it is added when absent; a missing
    // Panel or Count therefore doesn't cause a new search on each call.
    if (_counterCanvasGroup) return;
    _levelsCountPanel = Engine::FindPartObject(*this, "Panel");
    _levelsCount = Engine::FindPart<Engine::UI::Text>(*this, "Count");
    _counterCanvasGroup = GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    if (!_counterCanvasGroup) _counterCanvasGroup = GetGameObject().AddComponent<Engine::UI::CanvasGroup>().get();
}

bool PostcardStageCounter::IsPanelShown() const {
    return _levelsCountPanel && _levelsCountPanel->ActiveSelf();
}

void PostcardStageCounter::Activate(int solved, int total) {
    SetActiveState(true);
    SetupCountProgress(solved, total);
}

void PostcardStageCounter::SetActiveState(bool active) {
    FindParts();
    if (_levelsCountPanel) _levelsCountPanel->SetActive(active);
}

void PostcardStageCounter::SetupCountProgress(int solved, int total) {
    FindParts();
    if (!_levelsCount) return;
    const auto mask = L::LiveOpsLocalization::GetTranslation(L::LiveOpsLKeys::liveops_postcard_progress);
    std::string text;
    // The mask is translated text, checked only at run time: "{0} of {1}" with 3 and 8 gives "3 of
    // 8", while a stray "{2}" throws and gives "3/8".
    try {
        text = fmt::format(fmt::runtime(mask), solved, total);
    } catch (const fmt::format_error&) {
        text = std::to_string(solved) + "/" + std::to_string(total);  // a damaged translation
    }
    // Shaping comes after formatting, so it sees the final digits and not the placeholders.
    if (L::LiveOpsLocalization::IsArabic()) text = L::LiveOpsLocalization::FixArabic(text);
    _levelsCount->SetText(text);
}

void PostcardStageCounter::SetupAlphaToCounter(bool show, bool animated) {
    FindParts();
    if (_tween.IsActive()) _tween.CompleteNow();
    _tween = {};
    const float target = show ? 1.0f : 0.0f;
    if (!animated) {
        _counterCanvasGroup->alpha = target;
        return;
    }
    _tween = Engine::UI::Tweens::Fade(*_counterCanvasGroup, target, 0.33f)
                 .SetEase(Engine::Anim::Ease::OutQuad)
                 .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void PostcardStageCounter::OnDestroy() {
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

}  // namespace LiveOps::Postcard
