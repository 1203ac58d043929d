#pragma once
// The countdown of an event card: once a second the time left to the end
// date as two units; it hides itself when the end date has passed and
// follows language changes while it runs.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/ui/countdown/countdown.h"
#include "sdk/ui/widgets/timer_formatter.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Ui::Widgets {

struct QuillWidgetTimerData {
    Engine::DateTime EndDate;  // local time, compared with the application clock
    std::shared_ptr<ITimerFormatter> TimerFormatter;

    // A formatter with the cards' unit keys.
    explicit QuillWidgetTimerData(Engine::DateTime endDate);
    QuillWidgetTimerData(Engine::DateTime endDate, std::shared_ptr<ITimerFormatter> formatter)
        : EndDate(endDate), TimerFormatter(std::move(formatter)) {}
};

// Parts: "Text" (the label) and "Root" (the rect holding text and icon;
// the component's own rect when there is none).
class QuillWidgetTimer : public Engine::Behaviour {
public:
    // Template values.
    bool _updateSize = false;
    float _iconWith = 0;
    float _space = 0;
    // The clock the countdown reads; the application clock unless replaced.
    std::function<Engine::DateTime()> Clock;

    QuillWidgetTimer();
    QuillWidgetTimer(const QuillWidgetTimer& other);

    virtual void Initialize(std::shared_ptr<QuillWidgetTimerData> data) { _data = std::move(data); }
    virtual void StartTimer();
    virtual void StopTimer(bool andHide);
    [[nodiscard]] Core::Event<>& TextUpdated() { return _textUpdated; }
    [[nodiscard]] bool IsRunning() const { return _countdown.IsRunning(); }
    [[nodiscard]] Engine::UI::RectTransform* Rect();
    [[nodiscard]] Engine::UI::Text* Text();

protected:
    void OnDestroy() override;
    virtual void UpdateText(TimeLeft timeLeft);
    virtual void UpdateSize();

private:
    [[nodiscard]] TimeLeft Left() const;
    void FindParts();

    Engine::UI::Text* _text = nullptr;
    Engine::UI::RectTransform* _root = nullptr;
    bool _found = false;
    std::shared_ptr<QuillWidgetTimerData> _data;
    Ui::Countdown _countdown;
    Core::Event<> _textUpdated;
};

}  // namespace Quillfern::Ui::Widgets
