#pragma once
// BramblerunFeatureWidgetsDataProvider: the data of a quest event's cards on
// the game's win screen and what their shows and taps do.
//
// - The progress card: the quest's card and content templates (from the
//   event's resources package, WidgetTemplates) over a
//   BramblerunWinScreenWidgetContentData, a countdown to the event's finish
//   and the button "um_bramble_to_event".
// - The promo card: the framework's standard card and promo content with the
//   event's promo texts and the promo asset's colours; none without the asset.
//
// A show sends "lo_widget" (type, levels won, state, position). A tap counts
// only while the event's widget state is active and its progress is not
// complete: click, "lo_widget_action" "open", the onboarding's widget step,
// then the event screen from the widget, else the game's start screen. The
// handlers look the event up by the widget id's item id each time: a card
// of an event that left the list does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::Ui::Widgets {
struct QuillBaseWidgetData;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

// The progress card's templates: the card (a BramblerunBaseWidgetController)
// and its content (a BramblerunWinScreenWidgetContent). Either may be null.
struct BramblerunWidgetTemplates {
    std::shared_ptr<Engine::GameObject> Base;
    std::shared_ptr<Engine::GameObject> Content;
};

class BramblerunFeatureWidgetsDataProvider {
public:
    enum class WidgetType : std::int32_t { progress = 0, promo = 1, currency = 2 };
    static constexpr float PromoContentHeight = 66;
    static constexpr const char* ButtonKey = "um_bramble_to_event";

    explicit BramblerunFeatureWidgetsDataProvider(BramblerunController& controller) : _controller(controller) {}

    // Where an event's card templates and promo asset come from (its
    // resources package's loader); without one, none.
    std::function<BramblerunWidgetTemplates(const BramblerunEvent&)> WidgetTemplates;
    std::function<std::shared_ptr<const BramblerunEventPromoWidgetScriptable>(const BramblerunEvent&)>
        PromoWidgetScriptable;

    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetPromoWidgetDataPair(
        const std::shared_ptr<BramblerunEvent>& event) const;
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetProgressWidgetDataPair(
        const std::shared_ptr<BramblerunEvent>& event) const;
    [[nodiscard]] Ui::Widgets::QuillWidgetId WidgetId(const BramblerunEvent& event) const;

    void OnProgressWidgetShow(const Ui::Widgets::QuillAbstractWidgetControllerData& data) const {
        OnWidgetShow(data, WidgetType::progress);
    }
    void OnPromoWidgetShow(const Ui::Widgets::QuillAbstractWidgetControllerData& data) const {
        OnWidgetShow(data, WidgetType::promo);
    }
    void OnClickProgressWidget(const Ui::Widgets::QuillAbstractWidgetControllerData& data) const {
        OnClickWidget(data, WidgetType::progress);
    }
    void OnClickPromoWidget(const Ui::Widgets::QuillAbstractWidgetControllerData& data) const {
        OnClickWidget(data, WidgetType::promo);
    }
    void OnWidgetShow(const Ui::Widgets::QuillAbstractWidgetControllerData& data, WidgetType type) const;
    void OnClickWidget(const Ui::Widgets::QuillAbstractWidgetControllerData& data, WidgetType type) const;

    // The widget extras of "lo_widget" / "lo_widget_action".
    [[nodiscard]] static Core::AnalyticsAdditions GetWidgetAdditions(BramblerunEvent& event, WidgetType type,
                                                                     int position);

private:
    [[nodiscard]] std::shared_ptr<BramblerunEvent> Find(
        const Ui::Widgets::QuillAbstractWidgetControllerData& data) const;
    [[nodiscard]] std::shared_ptr<Ui::Widgets::QuillBaseWidgetData> BaseData(const BramblerunEvent& event,
                                                                             WidgetType type) const;

    BramblerunController& _controller;
};

}  // namespace Quillfern::Events::Bramblerun
