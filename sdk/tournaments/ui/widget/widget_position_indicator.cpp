/*
 * Drives a small badge from a signed change of place. Bind looks the parts up once and keeps raw
 * pointers, so it has to run before the other calls can show anything. SetWaitingForUpdate stores
 * a flag that SetDelta reads, so a delta that arrives during the wait hides the badge whatever its
 * value.
 */
#include "sdk/tournaments/ui/widget/widget_position_indicator.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {

Engine::GameObject* Part(Engine::GameObject& root, const char* name) {
    auto* found = UI::FindDeep(root.GetTransform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

}  // namespace

void WidgetPositionIndicator::Bind(Engine::GameObject* badge) {
    _badge = badge;
    if (badge == nullptr) return;
    _container = badge->GetComponent<Engine::UI::Image>().get();
    if (auto* delta = Part(*badge, "Delta")) _delta = delta->GetComponent<Engine::UI::Text>().get();
    _up = Part(*badge, "Up");
    _down = Part(*badge, "Down");
}

void WidgetPositionIndicator::Show(bool shown) {
    if (_badge != nullptr) _badge->SetActive(shown);
}

bool WidgetPositionIndicator::IsShown() const {
    return _badge != nullptr && _badge->ActiveSelf();
}

void WidgetPositionIndicator::SetWaitingForUpdate(bool isWaiting) {
    _isWaitingForResults = isWaiting;
    Show(!isWaiting);
}

void WidgetPositionIndicator::SetDelta(int delta) {
    if (delta == 0 || _isWaitingForResults) {
        Show(false);
        return;
    }
    Show(true);
    // The arrows carry the sign and the text only the size: -2 gives "2" with Down active and Up
    // inactive.
    if (_delta != nullptr) _delta->SetText(std::to_string(std::abs(delta)));
    if (_up != nullptr) _up->SetActive(delta > 0);
    if (_down != nullptr) _down->SetActive(delta < 0);
    if (_container != nullptr) {
        const auto key =
            delta > 0 ? TournamentsThemeColorsKey::tn_widget_asc : TournamentsThemeColorsKey::tn_widget_desc;
        Themes::Color c;
        // The condition runs first and fills c, so the first branch reads it only after a
        // successful lookup; otherwise the sign picks the fixed colour.
        _container->SetColor(Themes::ThemeManager::GetColorStatic(key, c) ? Engine::Color{c.r, c.g, c.b, c.a}
                             : delta > 0                                  ? DefaultAscColor
                                                                          : DefaultDescColor);
    }
}

}  // namespace Quillfern::Tournaments
