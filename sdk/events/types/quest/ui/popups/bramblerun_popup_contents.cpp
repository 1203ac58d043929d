/*
 * Fills the quest's blocks inside two popups. In the finish block ShowAndGetHeight only notes a
 * request; LateUpdate then binds the popup's timer line and updates it until the wait ends, when
 * ShowTimeOver writes the closing text and stops the updates. In the rewarded block ConfigureUi
 * sets the picture and the description, and GetHeight measures that text, so ConfigureUi has to
 * run first.
 */
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_contents.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/q_time.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/data/bramblerun_common_data.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/countdown/time_left.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// Only the first "{0}" is replaced, its three characters giving way to the value: "Next try in
// {0}" with "5m" becomes "Next try in 5m". A mask without the placeholder comes back unchanged.
std::string ReplaceFirstPlaceholder(std::string mask, const std::string& value) {
    const auto at = mask.find("{0}");
    if (at != std::string::npos) mask.replace(at, 3, value);
    return mask;
}

}  // namespace

BramblerunFinishPopupContent::~BramblerunFinishPopupContent() = default;

float BramblerunFinishPopupContent::ShowAndGetHeight() {
    _timerLine = nullptr;
    _timerLinePending = true;
    return _height;
}

void BramblerunFinishPopupContent::LateUpdate() {
    // A bound line goes straight to the update. Without one, a pending request tries to bind, and
    // a successful bind is followed by the first update in the same frame.
    if (_timerLine == nullptr && (!_timerLinePending || !BindTimerLine())) return;
    UpdateTimerLine();
}

bool BramblerunFinishPopupContent::BindTimerLine() {
    auto popup = GetGameObject().GetComponentInParent<Core::CommonFinishPopupVc>();
    if (!popup || !popup->Timer()) return false;
    // Until the popup and its timer exist the request stays pending and the next frame tries
    // again. From here on a missing title, event or placeholder ends the attempts until
    // ShowAndGetHeight is called again.
    _timerLinePending = false;
    auto* title = Engine::FindPart<Engine::UI::Text>(*popup->Timer(), "Title");
    auto* controller = BramblerunController::Instance();
    auto event = controller != nullptr ? controller->Processor.GetEvent(EventId) : nullptr;
    if (title == nullptr || event == nullptr || title->GetText().find("{0}") == std::string::npos) return false;
    _timerLine = popup->Timer().get();
    // An event that is over has no next try: a countdown would only read zero.
    if (BramblerunGeneralStateExt::IsFinished(event->GeneralState()) || !event->NextTryTimer().IsInNextTryTimeout()) {
        ShowTimeOver();
        return false;
    }
    // Kept apart because the countdown overwrites the line, and each later update needs the "{0}"
    // again.
    _timerMask = title->GetText();
    _nextTryEnd = event->NextTryTimer().GetNextTryTimeoutFinishDate();
    _formatter = std::make_unique<Core::TimerFormatter>();
    _formatter->Initialize(Constants::Common::EventTypeId, EventId, "um_bramble_timer_d", "um_bramble_timer_h",
                           "um_bramble_timer_m", "um_bramble_timer_s");
    return true;
}

void BramblerunFinishPopupContent::UpdateTimerLine() {
    const auto left = Ui::Widgets::Between(Quillfern::Core::QTime::Now(), _nextTryEnd);
    if (left <= Ui::Widgets::TimeLeft::zero()) {
        ShowTimeOver();
        return;
    }
    std::string countdown;
    if (_formatter->Format(left, countdown) || countdown.empty()) return;  // the same text as shown
    _timerLine->SetText(ReplaceFirstPlaceholder(_timerMask, countdown));
}

void BramblerunFinishPopupContent::ShowTimeOver() {
    auto* line = _timerLine;
    // Cleared before the checks below, so LateUpdate stops counting even when there is no
    // localization and the text stays as it was.
    _timerLine = nullptr;
    _formatter.reset();
    auto* localization = Localization::LocalizationControllerBase::Instance();
    auto* controller = BramblerunController::Instance();
    if (line == nullptr || localization == nullptr) return;
    const auto text = localization->GetValueByKey(TimeOverKey);
    line->SetText(controller != nullptr ? controller->Localization.FixArabicIfNeeded(text) : text);
}

void BramblerunRewardedPopupContent::ConfigureUi() {
    // A loader that returns null is asked again at the next call, since only a loaded picture is
    // kept.
    if (!_lurkerSprite && _lurkerSpriteLoader) _lurkerSprite = _lurkerSpriteLoader();
    if (_image != nullptr) _image->SetSprite(_lurkerSprite);
    if (_descriptionText == nullptr) return;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    const auto text = localization != nullptr ? localization->GetValueByKey(_descTextKey) : std::string();
    if (localization == nullptr || !localization->IsArabic()) {
        _descriptionText->SetText(text);
        return;
    }
    // Text first, then the font, then the line order: FixArabicLines works on wrapped lines, and
    // those depend on both the shaped text and its font.
    _descriptionText->SetText(Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false));
    if (_descriptionLocalized != nullptr) _descriptionLocalized->OnStarted();
    UI::FixArabicLines(_descriptionText);
}

// More than a query: it also resizes the description's rect to the text. With a preferred height
// of 120 and _additionalHeight of 30 the rect becomes 120 high and the answer is 150.
float BramblerunRewardedPopupContent::GetHeight() const {
    if (_descriptionLocalized != nullptr) _descriptionLocalized->OnStarted();
    const float height = _descriptionText != nullptr ? _descriptionText->PreferredHeight() : 0;
    if (_descriptionRt != nullptr) _descriptionRt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
    return height + _additionalHeight;
}

}  // namespace Quillfern::Events::Bramblerun
