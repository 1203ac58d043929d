#pragma once
// CommonEventsLocalizedRichText: a text localized from one event's own texts
// by key (the app's main texts as fallback). Bound once with Initialize, it
// localizes at once, on every language change while enabled, and when it is
// enabled again after the language changed. In Arabic, with
// _needFixLinesOrder, the wrapped lines are put in right-to-left order, at
// once or (with _useFrameDelayToFixLinesOrder) one frame after the text is
// set. Changed is raised after each localization, before a delayed fix.
// Without a text view it does nothing; a missing translation empties it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine::UI {
class RectTransform;
}
namespace Quillfern::Localization {
class IRichText;
}

namespace Quillfern::Events::Core {

class IEventTextsSource;

class CommonEventsLocalizedRichText : public Engine::Behaviour {
public:
    static constexpr const char* _Tag = "[loc_component]";

    // Template parts and values.
    std::shared_ptr<Localization::IRichText> _textField;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    std::string _key;
    bool _needFixLinesOrder = false;
    bool _useFrameDelayToFixLinesOrder = false;

    // The framework's texts; taken from the root at preparation unless set.
    IEventTextsSource* EventsLocalization = nullptr;
    bool IsPreInitialized = false;
    bool IsInitialized = false;
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;

    CommonEventsLocalizedRichText() = default;
    // A copy keeps the template's key and flags, and finds its own parts.
    CommonEventsLocalizedRichText(const CommonEventsLocalizedRichText& other);

    // Binds the text to an event; only the first call counts.
    void Initialize(std::uint32_t eventType, std::uint32_t eventId);
    void SetNewKey(const std::string& key);
    void ManualUpdateLocalization();
    Quillfern::Core::Event<>& Changed() { return _changed; }
    void InvokeChanged() { _changed.Raise(); }
    [[nodiscard]] bool HasPendingLinesFix() const { return FrameDelayedRoutine.IsRunning(); }

protected:
    virtual void UpdateLocalization();
    virtual Engine::Routine DelayedFixLinesRoutine(std::weak_ptr<Engine::Object> self);
    virtual void OnDestroyed();

    void Awake() override { PreInitialize(); }
    void OnEnable() override;
    void OnDisable() override { _languageToken.Reset(); }
    void OnDestroy() override { OnDestroyed(); }

    Engine::RoutineHandle FrameDelayedRoutine;

private:
    void PreInitialize();
    void FixLinesOrder();
    void StopDelayedFix();

    std::string _lastLanguage;
    Quillfern::Core::Event<> _changed;
    Quillfern::Core::Subscription _languageToken;
};

}  // namespace Quillfern::Events::Core
