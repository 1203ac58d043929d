/*
 * Builds the promo and progress cards of quest events and handles what the player does with them.
 * Both pair builders start from BaseData, which fills in the id, timer, button and analytics
 * hooks, and then add their own content and template. Those hooks come back later with only the
 * card's data, so OnWidgetShow and OnClickWidget look the event up again by the id stored in the
 * card. Both report through GetWidgetAdditions, and a click goes on to open a screen.
 */
#include "sdk/events/types/quest/controller/bramblerun_feature_widgets_data_provider.h"

#include <string>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/analytics/bramblerun_event_onboarding_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_win_screen_widget_content_data.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/widgets/quill_promo_widget_content.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Events::Bramblerun {

namespace W = Ui::Widgets;
using WidgetType = BramblerunFeatureWidgetsDataProvider::WidgetType;

// The event id in this triple is what later leads from a card back to its event, so every card has
// to carry it.
W::QuillWidgetId BramblerunFeatureWidgetsDataProvider::WidgetId(const BramblerunEvent& event) const {
    return {_controller.Ui.GetSystemId(), Constants::Common::EventTypeId, event.EventId()};
}

Core::AnalyticsAdditions BramblerunFeatureWidgetsDataProvider::GetWidgetAdditions(BramblerunEvent& event,
                                                                                  WidgetType type, int position) {
    // Indexed by the numeric value of WidgetType, so the order must match that enumeration. A
    // value of 3 or more is reported as an empty type.
    static constexpr const char* TypeNames[] = {"progress", "promo", "currency"};
    auto& progress = event.Progress();
    const auto widgetState = progress.GetWidgetState();
    // Completion is tested first, so a complete event whose widget state is Pause is reported as
    // "completed", not "sleep". Every remaining state counts as "active".
    const char* state = progress.IsComplete() || widgetState == BramblerunWinScreenWidgetState::Completed ? "completed"
                        : widgetState == BramblerunWinScreenWidgetState::Pause                            ? "sleep"
                                                                                                          : "active";
    const auto typeIndex = static_cast<std::size_t>(type);
    // The progress is sent as a number, but the position as text: position 2 becomes "2".
    return {
        {"type", std::string(typeIndex < 3 ? TypeNames[typeIndex] : "")},
        {"progress", static_cast<std::int64_t>(progress.LevelsFinished())},
        {"state", std::string(state)},
        {"position", std::to_string(position)},
    };
}

std::shared_ptr<W::QuillBaseWidgetData> BramblerunFeatureWidgetsDataProvider::BaseData(const BramblerunEvent& event,
                                                                                       WidgetType type) const {
    auto widget = std::make_shared<W::QuillBaseWidgetData>();
    widget->Id = WidgetId(event);
    widget->TimerData =
        std::make_shared<W::QuillWidgetTimerData>(Core::DateTimeExt::FromUnixTimestamp(event.FinishDate()));
    // A missing translation leaves the button with an empty label; the card is still built.
    const auto text = _controller.Localization.GetTranslation(event.EventId(), ButtonKey, true).value_or("");
    // The handlers go through the controller's current feature: a card may
    // outlive the list that made it.
    auto* controller = &_controller;
    // The handlers hold a plain pointer to the controller, which must therefore outlive every card
    // that carries them. They capture neither this provider nor the event, and do nothing while
    // the controller has no WinScreenWidgets.
    widget->ButtonData = std::make_shared<W::QuillWidgetButtonData>(
        text, [controller, type](const W::QuillAbstractWidgetControllerData& d) {
            if (!controller->WinScreenWidgets) return;
            const auto& provider = controller->WinScreenWidgets->Provider();
            type == WidgetType::promo ? provider.OnClickPromoWidget(d) : provider.OnClickProgressWidget(d);
        });
    // The button shares the card's id, so both name the same event.
    widget->ButtonData->Id = widget->Id;
    widget->AnalyticsData = std::make_shared<W::QuillWidgetAnalyticsData>();
    widget->AnalyticsData->WidgetShow = [controller, type](const W::QuillAbstractWidgetControllerData& d) {
        if (!controller->WinScreenWidgets) return;
        const auto& provider = controller->WinScreenWidgets->Provider();
        type == WidgetType::promo ? provider.OnPromoWidgetShow(d) : provider.OnProgressWidgetShow(d);
    };
    return widget;
}

std::optional<W::QuillWidgetDataPair> BramblerunFeatureWidgetsDataProvider::GetPromoWidgetDataPair(
    const std::shared_ptr<BramblerunEvent>& event) const {
    if (event == nullptr) return std::nullopt;
    const auto card = _controller.Ui.GetBaseWidgetTemplate();
    const auto contentTemplate = _controller.Ui.GetPromoWidgetContentTemplate();
    const auto asset = PromoWidgetScriptable ? PromoWidgetScriptable(*event) : nullptr;
    // Card template, content template and the event's asset are all required; if one is absent
    // there is no promo card at all. Missing texts, in contrast, only become empty strings below.
    if (!card || !contentTemplate || !asset) return std::nullopt;
    auto widget = BaseData(*event, WidgetType::promo);
    auto content = std::make_shared<W::QuillPromoWidgetContentData>(widget->Id, PromoContentHeight, true);
    const auto texts = _controller.Localization.GetPromoWidgetTranslations(event->EventId());
    content->Title = texts.Title.value_or("");
    content->Text = texts.Text.value_or("");
    content->TitleColor = asset->TitleColor;
    content->TextColor = asset->TextColor;
    content->Sprite = asset->SpritePicture;
    content->Background = asset->BackgroundPicture;
    widget->ContentData = {contentTemplate, content};
    return W::QuillWidgetDataPair{card, widget};
}

std::optional<W::QuillWidgetDataPair> BramblerunFeatureWidgetsDataProvider::GetProgressWidgetDataPair(
    const std::shared_ptr<BramblerunEvent>& event) const {
    if (event == nullptr) return std::nullopt;
    // An unset WidgetTemplates callback gives default templates, which then go through the same
    // check as templates that were supplied.
    const auto templates = WidgetTemplates ? WidgetTemplates(*event) : BramblerunWidgetTemplates{};
    if (!templates.Base || !templates.Content) return std::nullopt;
    auto widget = BaseData(*event, WidgetType::progress);
    // The progress content receives the event itself, whereas the promo content is filled with
    // finished texts, colours and pictures.
    auto content = std::make_shared<BramblerunWinScreenWidgetContentData>(event);
    content->Id = widget->Id;
    widget->ContentData = {templates.Content, content};
    return W::QuillWidgetDataPair{templates.Base, widget};
}

std::shared_ptr<BramblerunEvent> BramblerunFeatureWidgetsDataProvider::Find(
    const W::QuillAbstractWidgetControllerData& data) const {
    return _controller.Processor.GetEvent(data.Id.ItemId);
}

void BramblerunFeatureWidgetsDataProvider::OnWidgetShow(const W::QuillAbstractWidgetControllerData& data,
                                                        WidgetType type) const {
    const auto event = Find(data);
    // The event may have gone since the card was made, in which case the notice is dropped. The
    // cast gives null for data that is not a QuillBaseWidgetData, and such data is ignored too.
    if (event == nullptr || dynamic_cast<const W::QuillBaseWidgetData*>(&data) == nullptr) return;
    // Data without an analytics part is reported at position 0.
    const int position = data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0;
    Core::EventsCoreAnalytics::WidgetShow(event->AnalyticsEventMeta(), GetWidgetAdditions(*event, type, position));
}

void BramblerunFeatureWidgetsDataProvider::OnClickWidget(const W::QuillAbstractWidgetControllerData& data,
                                                         WidgetType type) const {
    const auto event = Find(data);
    if (event == nullptr || dynamic_cast<const W::QuillBaseWidgetData*>(&data) == nullptr) return;
    auto& progress = event->Progress();
    // A card that is paused or complete ignores the click entirely: no sound, no report and no
    // screen.
    if (progress.GetWidgetState() != BramblerunWinScreenWidgetState::Active || progress.IsComplete()) return;
    _controller.Sounds.SoundClick();
    const int position = data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0;
    // Reported before a screen is opened, so the additions describe the progress and state at the
    // moment of the click.
    Core::EventsCoreAnalytics::WidgetAction(event->AnalyticsEventMeta(), Core::WidgetActionType::open,
                                            GetWidgetAdditions(*event, type, position));
    auto* provider = &event->DataProvider();
    // This local object starts from the stored onboarding value and writes changes back through
    // SetOnboarding. Its callback uses the event's data provider, and the local event pointer
    // keeps the event alive until the method returns.
    BramblerunEventOnboardingController onboarding(event->AnalyticsEventMeta(), provider->Data().Onboarding,
                                                   [provider](std::uint32_t value) { provider->SetOnboarding(value); });
    onboarding.WidgetClick();
    // If the event screen cannot be opened, the start screen opens instead, so an accepted click
    // still leads somewhere.
    if (!_controller.Ui.TryOpenEventScreenFromWidget(event)) _controller.Ui.OpenStartScreen();
}

}  // namespace Quillfern::Events::Bramblerun
