#include "sdk/events/types/preparation/ui/widgets/event_preparation_widgets_registry.h"

#include "engine/assets/template_fields.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_content.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_progress.h"

namespace Quillfern::Event::Preparation {

namespace {

template <typename T>
void Register(Engine::Assets::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) == nullptr) Engine::Assets::RegisterType<T>(registry, name);
}

}  // namespace

void RegisterPreparationWidgetComponents(Engine::Assets::ComponentRegistry& registry) {
    Register<EventPreparationWidgetContent>(registry, "EventPreparationWidgetContent");
    Register<EventPreparationWidgetProgress>(registry, "EventPreparationWidgetProgress");
    Register<EventPreparationBaseWidgetController>(registry, "EventPreparationBaseWidgetController");
}

}  // namespace Quillfern::Event::Preparation
