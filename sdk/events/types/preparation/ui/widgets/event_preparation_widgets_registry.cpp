/*
 * Puts the progress card's component types into the given registry under the names that templates
 * use. Each type goes through Register, which leaves a name that is already taken alone, so the
 * controller's extra field is attached only on the call that adds the controller.
 */
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widgets_registry.h"

#include "engine/assets/template_fields.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_content.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_progress.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Event::Preparation {

namespace {

// Gives the new entry so that the caller can add fields to it, or null when the name was already
// there.
template <typename T>
Engine::Assets::ComponentRegistry::Entry* Register(Engine::Assets::ComponentRegistry& registry, const char* name) {
    return registry.Find(name) == nullptr ? &Engine::Assets::RegisterType<T>(registry, name) : nullptr;
}

}  // namespace

void RegisterPreparationWidgetComponents(Engine::Assets::ComponentRegistry& registry) {
    Register<EventPreparationWidgetContent>(registry, "EventPreparationWidgetContent");
    Register<EventPreparationWidgetProgress>(registry, "EventPreparationWidgetProgress");
    if (auto* card = Register<EventPreparationBaseWidgetController>(registry, "EventPreparationBaseWidgetController")) {
        Engine::Assets::Field<EventPreparationBaseWidgetController>(
            *card, "updateRectHeight", [](EventPreparationBaseWidgetController& c, const nlohmann::json& j) {
                return Engine::Assets::ReadBool(j, c.UpdateRectHeight);
            });
    }
    // The standard card's parts the progress card is made of.
    Register<Ui::Widgets::QuillWidgetButton>(registry, "QuillWidgetButton");
    Register<Ui::Widgets::QuillWidgetTimer>(registry, "QuillWidgetTimer");
}

}  // namespace Quillfern::Event::Preparation
