/*
 * Builds the data of an event's promo and progress cards and handles what happens when they are
 * shown or tapped. Both card methods first make sure that their templates are there, then take the
 * id, countdown, button and analytics from BaseData and add their own content. The handlers set in
 * BaseData come back through the controller to OnWidgetShow and OnWidgetClick, which find the
 * event again by the id stored in the card.
 */
#include "sdk/events/types/preparation/controller/preparation_event_feature_widgets_data_provider.h"

#include <string>

#include "engine/core/date_time.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/controller/event_preparation_widget_content_data.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/widgets/quill_promo_widget_content.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Event::Preparation {

namespace W = Ui::Widgets;
using WidgetType = EventPreparationAnalytics::WidgetType;

W::QuillWidgetId PreparationEventFeatureWidgetsDataProvider::WidgetId(const PreparationEvent& event) const {
    // Without a framework UI the system id is 0; the event id is the part Find later reads as
    // ItemId.
    const auto* ui = _controller.Ui.CoreUi();
    return {ui != nullptr ? ui->GetSystemId() : 0, Constants::Common::TypeId, event.EventId()};
}

std::string PreparationEventFeatureWidgetsDataProvider::Text(const PreparationEvent& event, const char* key) const {
    auto* texts = dynamic_cast<Events::Core::SubControllerLocalization*>(_controller.Localization());
    // A missing text gives an empty string, so the card is still built, unlike a reminder, which
    // is dropped.
    if (texts == nullptr) return {};
    return texts->GetTranslation(key, Constants::Common::TypeId, event.EventId(), true, false).value_or(std::string());
}

std::shared_ptr<W::QuillBaseWidgetData> PreparationEventFeatureWidgetsDataProvider::BaseData(PreparationEvent& event,
                                                                                             int gameMode,
                                                                                             WidgetType type) const {
    auto widget = std::make_shared<W::QuillBaseWidgetData>();
    widget->Id = WidgetId(event);
    // Widened to 64 bits before the factor: 1700000000 seconds become 1700000000000 milliseconds,
    // beyond 32 bits.
    const auto finish = static_cast<std::int64_t>(event.EventData().FinishTime());
    widget->TimerData =
        std::make_shared<W::QuillWidgetTimerData>(Engine::DateTime::FromUnixMilliseconds(finish * 1000).ToLocalTime());
    // The handlers go through the controller's current provider: a card may
    // outlive the win screen's list that made it.
    auto* controller = &_controller;
    // The lambdas hold a raw pointer to the controller, so it must outlive the cards; while
    // WinScreenWidgets is empty, a tap does nothing.
    widget->ButtonData = std::make_shared<W::QuillWidgetButtonData>(
        Text(event, Keys::Button), [controller, type](const W::QuillAbstractWidgetControllerData& data) {
            if (controller->WinScreenWidgets) controller->WinScreenWidgets->Provider().OnWidgetClick(data, type);
        });
    widget->ButtonData->Id = widget->Id;
    widget->AnalyticsData = std::make_shared<W::QuillWidgetAnalyticsData>();
    widget->AnalyticsData->GameMode = gameMode;
    widget->AnalyticsData->WidgetShow = [controller, type](const W::QuillAbstractWidgetControllerData& data) {
        if (controller->WinScreenWidgets) controller->WinScreenWidgets->Provider().OnWidgetShow(data, type);
    };
    return widget;
}

std::optional<W::QuillWidgetDataPair> PreparationEventFeatureWidgetsDataProvider::GetPromoWidgetDataPair(
    PreparationEvent& event, int gameMode) const {
    const auto card = _controller.Ui.GetBaseWidgetTemplate();
    const auto contentTemplate = _controller.Ui.GetPromoWidgetContentTemplate();
    // An unset std::function throws when called, hence the test; an unset source counts as no
    // asset.
    const auto asset = PromoWidgetScriptable ? PromoWidgetScriptable(event) : nullptr;
    // Tested before anything is built, so that no half-filled card is returned.
    if (!card || !contentTemplate || !asset) return std::nullopt;

    auto widget = BaseData(event, gameMode, WidgetType::promo);
    // Content and card share one id, as does the button.
    auto content = std::make_shared<W::QuillPromoWidgetContentData>(widget->Id, PromoContentHeight, true);
    content->Title = Text(event, Keys::Title);
    content->Text = Text(event, Keys::PromoText);
    content->TitleColor = asset->TitleColor;
    content->TextColor = asset->TextColor;
    content->Sprite = asset->Sprite;
    content->Background = asset->Background;
    widget->ContentData = {contentTemplate, content};
    return W::QuillWidgetDataPair{card, widget};
}

std::optional<W::QuillWidgetDataPair> PreparationEventFeatureWidgetsDataProvider::GetProgressWidgetDataPair(
    PreparationEvent& event, int gameMode) const {
    // The default value has two null templates, so an unset source ends in the same return as a
    // missing template.
    const auto templates = WidgetTemplates ? WidgetTemplates(event) : EventPreparationWidgetTemplates{};
    if (!templates.Base || !templates.Content) return std::nullopt;

    auto widget = BaseData(event, gameMode, WidgetType::progress);
    auto content = std::make_shared<EventPreparationWidgetContentData>();
    // Only ids go into the content data here; the progress itself is not copied.
    content->Id = widget->Id;
    content->EventId = event.EventId();
    widget->ContentData = {templates.Content, content};
    return W::QuillWidgetDataPair{templates.Base, widget};
}

PreparationEvent* PreparationEventFeatureWidgetsDataProvider::Find(
    const W::QuillAbstractWidgetControllerData& data) const {
    return _controller.Processor.GetEvent(data.Id.ItemId);
}

void PreparationEventFeatureWidgetsDataProvider::OnWidgetShow(const W::QuillAbstractWidgetControllerData& data,
                                                              WidgetType type) const {
    auto* event = Find(data);
    // The cast serves as a type check only: data that is not a QuillBaseWidgetData is ignored.
    if (event == nullptr || dynamic_cast<const W::QuillBaseWidgetData*>(&data) == nullptr) return;
    // Data without analytics is reported at position 0.
    EventPreparationAnalytics::WidgetShow(*event, type, data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0);
}

void PreparationEventFeatureWidgetsDataProvider::OnWidgetClick(const W::QuillAbstractWidgetControllerData& data,
                                                               WidgetType type) const {
    auto* event = Find(data);
    if (event == nullptr || dynamic_cast<const W::QuillBaseWidgetData*>(&data) == nullptr) return;
    const auto eventId = event->EventId();
    _controller.SoundsController.PlayClickSound(eventId);
    EventPreparationAnalytics::WidgetAction(*event, type, data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0);
    event->Onboarding().WidgetClick();
    // Opened last, after the sound, the report and the onboarding, so a tap is counted even when
    // the event screen does not open.
    if (!_controller.Ui.OpenEventScreen(eventId, Placement, true)) _controller.Ui.OpenStartScreen();
}

}  // namespace Quillfern::Event::Preparation
