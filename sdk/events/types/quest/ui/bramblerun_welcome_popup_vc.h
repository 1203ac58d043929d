#pragma once
// BramblerunWelcomePopupVc: the popup that introduces a running quest event
// on the game's start screen. Title, the event's picture block, a countdown
// to the event's finish, the body and two buttons: to the event and
// continue (the back key acts as continue). Each button reports its
// lo_screen_action ("to_event" / "continue"), runs its callback and steps
// back; the closed callback runs only after a real close. While shown it
// listens to the notices SubscribeCloseNotices hands it (the processor's
// collection, the event's state and termination) and closes itself once the
// event is past its termination time.
//
// Parts by name: "Title", "Text" (text pairs), "ContentHolder" (parent of
// the picture block), "Timer" (CommonUiTimer with "TimerText"),
// "ButtonToEvent" and "ButtonContinue" (each with "Label"), and the "Popup"
// body sized by the BramblerunWelcomePopupScaler on the window's object.
// The picture block (BramblerunWelcomePopupContent) names "BrambleSprite"
// and "WavesRoot".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_scaler.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEvent;

// A fixed text of a quest template (a button caption and the like): the
// event's translation of Key (unshaped: the Text lays Arabic out itself), with
// the app's texts as fallback, written into
// the Text beside it when the window binds it to an event.
class BramblerunLocalizedLabel : public Engine::Behaviour {
public:
    BramblerunLocalizedLabel() = default;
    BramblerunLocalizedLabel(const BramblerunLocalizedLabel& other) : Engine::Behaviour(other), Key(other.Key) {}

    std::string Key;

    // Every label below `root`, bound to the event (empty when the key has no text).
    static void LocalizeAll(Engine::GameObject& root, std::uint32_t eventId);
};

// The event's picture block from its resources package.
class BramblerunWelcomePopupContent : public Engine::Behaviour {
public:
    [[nodiscard]] Engine::UI::RectTransform* BrambleSpriteRt();
    [[nodiscard]] Engine::UI::RectTransform* WavesRootRt();
    // Moves the block to that child index of its parent.
    void SetSiblingIndex(int index);

private:
    void Bind();
    bool _bound = false;
    Engine::UI::RectTransform* _brambleSpriteRt = nullptr;
    Engine::UI::RectTransform* _wavesRootRt = nullptr;
};

struct BramblerunWelcomePopupSettings {
    std::string ScreenId = "g_event_welcome";
    std::shared_ptr<BramblerunEvent> Ev;
    std::string LocalizedTitle;
    std::string LocalizedText;
    std::function<void()> OnOpen;
    std::function<void()> OnToEventButtonClick;
    std::function<void()> OnContinueButtonClick;
    std::function<void()> OnClosed;
    std::function<void()> SoundClick;
    Core::AnalyticsEventMeta AnalyticsEventMeta;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    Engine::DateTime FinishDateTime;
    std::uint32_t Segment = 0;
    std::string OpenPlacement;
    std::shared_ptr<BramblerunWelcomePopupContent> BrambleContent;
    Core::AnalyticsAdditions Additions;
    // Subscribes the handler to every notice after which the popup checks
    // whether its event is past termination; may be empty.
    std::function<std::vector<Quillfern::Core::Subscription>(std::function<void()>)> SubscribeCloseNotices;
};

class BramblerunWelcomePopupVc : public Core::CommonEventCorePopupVcBase,
                                 public UI::IOpen<BramblerunWelcomePopupSettings> {
public:
    static constexpr const char* DefaultScreenId = "g_event_welcome";

    [[nodiscard]] std::string ScreenId() const override;
    void Open(const BramblerunWelcomePopupSettings& settings) override;

    [[nodiscard]] const std::shared_ptr<BramblerunWelcomePopupContent>& Content() const { return _content; }
    [[nodiscard]] Core::CommonUiTimer* Timer() const { return _timer; }

    // Seconds after the event's finish at which the event is let go.
    static constexpr std::int64_t TerminationDelaySec = 172800;
    // Goes back one window once the device clock is at or past the event's
    // finish plus TerminationDelaySec; while this popup is on top, that closes it.
    void CloseIfPastTermination();
    // The processor's collection changed (its owner forwards the notice).
    void ProcessorOnEventCollectionModified() { CloseIfPastTermination(); }
    void OnApplicationFocus(bool /*hasFocus*/) override { CloseIfPastTermination(); }

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;

private:
    void OnButtonContinuePressed();
    void OnButtonToEventPressed();
    void OnButton(const char* action, const std::function<void()>& callback);
    void UnsubscribeNotices();

    Core::CommonRichTextFontPair _title, _text;
    Engine::UI::Button* _buttonToEvent = nullptr;
    Engine::UI::Button* _buttonContinue = nullptr;
    BramblerunWelcomePopupScaler* _scaler = nullptr;
    Core::CommonUiTimer* _timer = nullptr;
    Engine::Transform* _contentRoot = nullptr;
    std::optional<BramblerunWelcomePopupSettings> _settings;
    std::shared_ptr<BramblerunWelcomePopupContent> _content;
    std::vector<Quillfern::Core::Subscription> _notices;
    bool _isSubscribed = false;
};

}  // namespace Quillfern::Events::Bramblerun
