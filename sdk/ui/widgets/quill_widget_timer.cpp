#include "sdk/ui/widgets/quill_widget_timer.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/q_time.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

using UI::FindPart;
using UI::FindRect;

QuillWidgetTimerData::QuillWidgetTimerData(Engine::DateTime endDate)
    : EndDate(endDate),
      TimerFormatter(std::make_shared<Widgets::TimerFormatter>(
          Constants::Localization::TimerD, Constants::Localization::TimerH, Constants::Localization::TimerM,
          Constants::Localization::TimerS)) {}

QuillWidgetTimer::QuillWidgetTimer() : Clock([] { return Core::QTime::Now(); }) {}

QuillWidgetTimer::QuillWidgetTimer(const QuillWidgetTimer& other)
    : Engine::Behaviour(other),
      _updateSize(other._updateSize),
      _iconWith(other._iconWith),
      _space(other._space),
      Clock(other.Clock) {}

QuillWidgetTimer::~QuillWidgetTimer() {
    InternalUnsubscribe();
}

void QuillWidgetTimer::FindParts() {
    if (_found) return;
    _found = true;
    _text = FindPart<Engine::UI::Text>(*this, "Text");
    _root = FindRect(*this, "Root");
    if (!_root) _root = FindRect(*this, ".");
}

Engine::UI::RectTransform* QuillWidgetTimer::Rect() {
    FindParts();
    return _root;
}
Engine::UI::Text* QuillWidgetTimer::Text() {
    FindParts();
    return _text;
}

void QuillWidgetTimer::StartTimer() {
    if (!_data) return;
    FindParts();
    StopTimer(false);
    if (IsDestroyed() || !_root) return;
    _root->GetGameObject().SetActive(true);
    if (_data->TimerFormatter) _data->TimerFormatter->Reset();
    auto host = Core::RoutineManager::Instance();
    if (host) _timer = host->StartCor(InnerTimer(shared_from_this()));
    InternalSubscribe();
}

Engine::Routine QuillWidgetTimer::InnerTimer(std::weak_ptr<Engine::Object> self) {
    bool first = true;
    while (true) {
        auto live = self.lock();
        if (!live || live->IsDestroyed()) co_return;
        if (first) {
            first = false;
            if (_text) _text->GetGameObject().SetActive(true);
        }
        if (!_data) co_return;
        const auto left = Between(Clock ? Clock() : Core::QTime::Now(), _data->EndDate);
        if (left < TimeLeft::zero()) {
            // The event is over: the zero text once, then the countdown hides.
            UpdateText(TimeLeft::zero());
            InternalUnsubscribe();
            if (_root) _root->GetGameObject().SetActive(false);
            _timer = {};
            co_return;
        }
        UpdateText(left);
        if (left == TimeLeft::zero()) {
            _timer = {};
            InternalUnsubscribe();
            co_return;
        }
        live.reset();
        co_await Engine::Wait::Seconds(1);
    }
}

void QuillWidgetTimer::UpdateText(TimeLeft timeLeft) {
    if (!_data || !_data->TimerFormatter) return;
    std::string text;
    if (_data->TimerFormatter->Format(timeLeft, text)) return;
    if (_text) _text->SetText(text);
    UpdateSize();
    _textUpdated.Raise();
}

void QuillWidgetTimer::UpdateSize() {
    if (!_updateSize || !_text || !_root) return;
    _root->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, _text->PreferredWidth() + _iconWith + _space);
}

void QuillWidgetTimer::StopTimer(bool andHide) {
    FindParts();
    if (andHide && !IsDestroyed() && _root) _root->GetGameObject().SetActive(false);
    if (_timer.IsRunning()) {
        _timer.Stop();
        _timer = {};
        InternalUnsubscribe();
    }
}

void QuillWidgetTimer::OnLanguageChanged() {
    if (IsDestroyed() || !_root || !_data) return;
    if (_data->TimerFormatter) _data->TimerFormatter->Reset();
    UpdateText(Between(Clock ? Clock() : Core::QTime::Now(), _data->EndDate));
}

void QuillWidgetTimer::InternalSubscribe() {
    if (_isSubscribed) return;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    if (!localization) return;
    _isSubscribed = true;
    _languageToken = localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
}

void QuillWidgetTimer::InternalUnsubscribe() {
    _languageToken.Reset();
    _isSubscribed = false;
}

void QuillWidgetTimer::OnDestroy() {
    StopTimer(false);
    InternalUnsubscribe();
}

}  // namespace Quillfern::Ui::Widgets
