/*
 * Makes the quest card's templates loadable by registering the quest's popup components, the win
 * screen widget parts, the card controller with its one field, and the standard button and timer
 * under their template names.
 */
#include "sdk/events/types/quest/ui/widgets/bramblerun_widgets_registry.h"

#include "engine/assets/template_fields.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_windows.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_content.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_progress.h"
#include "sdk/events/ui/popups/popup_template_loading.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Events::Bramblerun {

using Core::RegisterPopupComponent;

void RegisterBramblerunWidgetComponents(Engine::Assets::ComponentRegistry& registry) {
    // The event-localized texts of the looks come with the quest's popups.
    RegisterBramblerunPopupComponents(registry);
    RegisterPopupComponent<BramblerunWinScreenWidgetContent>(registry, "BramblerunWinScreenWidgetContent");
    RegisterPopupComponent<BramblerunWinScreenWidgetProgress>(registry, "BramblerunWinScreenWidgetProgress");
    // Type and field are added together, so a second call finds the name and adds neither again.
    if (registry.Find("BramblerunBaseWidgetController") == nullptr) {
        auto& card =
            Engine::Assets::RegisterType<BramblerunBaseWidgetController>(registry, "BramblerunBaseWidgetController");
        Engine::Assets::Field<BramblerunBaseWidgetController>(
            card, "updateRectHeight", [](BramblerunBaseWidgetController& c, const nlohmann::json& j) {
                // Reads the flag straight into the controller and passes the reader's error on to
                // the template loader.
                return Engine::Assets::ReadBool(j, c.UpdateRectHeight);
            });
    }
    // The standard card's parts the quest card is made of.
    RegisterPopupComponent<Ui::Widgets::QuillWidgetButton>(registry, "QuillWidgetButton");
    // Has to run before a card template naming these parts is loaded, as do the registrations
    // above.
    RegisterPopupComponent<Ui::Widgets::QuillWidgetTimer>(registry, "QuillWidgetTimer");
}

}  // namespace Quillfern::Events::Bramblerun
