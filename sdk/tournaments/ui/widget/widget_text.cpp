/*
 * Looks texts up through the host, swaps placeholders and sets a label's direction, without
 * keeping any state between calls.
 */
#include "sdk/tournaments/ui/widget/widget_text.h"

#include "engine/ui/text.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"

namespace Quillfern::Tournaments::WidgetText {

std::string Get(const ITournamentsWidgetHost* host, const std::string& key) {
    if (host == nullptr || key.empty()) return {};
    return host->Text(key);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` matches everywhere, so the loop might never end.
    if (what.empty()) return text;
    // The search resumes behind the inserted text: "a" to "aa" turns "ba" into "baa" and stops.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

void SetDirection(Engine::UI::Text& label, bool rightToLeft) {
    if (label.Settings().rightToLeft == rightToLeft) return;
    auto settings = label.Settings();
    settings.rightToLeft = rightToLeft;
    label.SetSettings(settings);
}

}  // namespace Quillfern::Tournaments::WidgetText
