#pragma once
// PreparationEventFeatureWidgetsDataProvider: the data of the event's cards
// on the game's win screen.
//
// - The promo card: the framework's standard card and promo content with the
//   event's picture, background and colours (its promo widget asset), the
//   title "um_holiday_title", the text "um_holiday_promo_widget_description_2",
//   a countdown to the event's finish time and the button
//   "um_holiday_widget_button_text".
// - The progress card: the event's own card and content templates over an
//   EventPreparationWidgetContentData, with the same countdown and button.
//
// A card whose templates or asset are missing is none. Both cards report
// their show and their tap to the analytics with the
// card type (progress 0, promo 1) and position; a tap plays the event's click
// sound, moves the onboarding on and opens the event screen (placement
// "widget", back to the win screen), else the start screen. The handlers look
// the event up by the widget id's item id each time: a card of an event that
// left the list does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::Ui::Widgets {
struct QuillBaseWidgetData;
}

namespace Quillfern::Event::Preparation {

class EventPreparationController;
class PreparationEvent;

// The promo card's look, from the event's Resources package.
struct EventPreparationPromoWidgetScriptable {
    Engine::UI::SpritePtr Sprite;
    Engine::UI::SpritePtr Background;
    Engine::Color TitleColor{1, 1, 1, 1};
    Engine::Color TextColor{1, 1, 1, 0.8f};
};

// The progress card's templates: the card (an EventPreparationBaseWidgetController)
// and its content (an EventPreparationWidgetContent). Either may be null.
struct EventPreparationWidgetTemplates {
    std::shared_ptr<Engine::GameObject> Base;
    std::shared_ptr<Engine::GameObject> Content;
};

class PreparationEventFeatureWidgetsDataProvider {
public:
    struct Keys {
        static constexpr const char* Title = "um_holiday_title";
        static constexpr const char* PromoText = "um_holiday_promo_widget_description_2";
        static constexpr const char* Button = "um_holiday_widget_button_text";
    };
    static constexpr float PromoContentHeight = 66;
    static constexpr const char* Placement = "widget";

    explicit PreparationEventFeatureWidgetsDataProvider(EventPreparationController& controller)
        : _controller(controller) {}

    // Where the event's progress-card templates and promo asset come from
    // (the loader of its Resources package); without one, none.
    std::function<EventPreparationWidgetTemplates(const PreparationEvent&)> WidgetTemplates;
    std::function<std::shared_ptr<const EventPreparationPromoWidgetScriptable>(const PreparationEvent&)>
        PromoWidgetScriptable;

    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetPromoWidgetDataPair(PreparationEvent& event,
                                                                                         int gameMode) const;
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetProgressWidgetDataPair(PreparationEvent& event,
                                                                                            int gameMode) const;
    // The event's card id: the framework UI's system, the type, the event.
    [[nodiscard]] Ui::Widgets::QuillWidgetId WidgetId(const PreparationEvent& event) const;

    void OnWidgetShow(const Ui::Widgets::QuillAbstractWidgetControllerData& data,
                      EventPreparationAnalytics::WidgetType type) const;
    void OnWidgetClick(const Ui::Widgets::QuillAbstractWidgetControllerData& data,
                       EventPreparationAnalytics::WidgetType type) const;

private:
    [[nodiscard]] PreparationEvent* Find(const Ui::Widgets::QuillAbstractWidgetControllerData& data) const;
    [[nodiscard]] std::string Text(const PreparationEvent& event, const char* key) const;
    // The standard card's data: id, countdown, button and analytics.
    [[nodiscard]] std::shared_ptr<Ui::Widgets::QuillBaseWidgetData> BaseData(
        PreparationEvent& event, int gameMode, EventPreparationAnalytics::WidgetType type) const;

    EventPreparationController& _controller;
};

}  // namespace Quillfern::Event::Preparation
