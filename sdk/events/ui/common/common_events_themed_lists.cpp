/*
 * Looks up a colour, sprite or flag by an entry's key in the bound event's theme and writes it to
 * the entry's target. Bind stores the event once, and the three Apply overloads read it from the
 * shared Binding. Each of them leaves the target as it was when the lookup fails.
 */
#include "sdk/events/ui/common/common_events_themed_lists.h"

#include "engine/core/game_object.h"
#include "sdk/events/ui/common/events_root_services.h"

namespace Quillfern::Events::Core {

bool EventThemeBinding::Bind(std::uint32_t eventType, std::uint32_t eventId) {
    if (IsInitialized) return false;
    EventType = eventType;
    EventId = eventId;
    IsInitialized = true;
    // A source set before binding is kept, which lets a caller supply its own table.
    if (!Themes) Themes = RootEventThemes();
    return true;
}

// ---- colours ----

void CommonEventsThemedColorList::Apply(Themes::ThemedColorData& element) {
    Themes::Color color;
    if (!Binding.IsInitialized || !element.Graphic || !Binding.Themes ||
        !Binding.Themes->GetColor(Binding.EventType, Binding.EventId, element.Key, color, true, true)) {
        return;
    }
    // The graphic's current alpha is kept: a theme colour with alpha 1 on a graphic at 0.5 is set
    // with 0.5.
    if (!element.UseAlpha) color.a = element.Graphic->GetColor().a;
    element.Graphic->SetColor(color);
}

// ---- sprites ----

void CommonEventsThemedSpriteList::Apply(Themes::ThemedSpriteData& element) {
    Themes::SpritePtr sprite;
    float pixelsPerUnit = 1;
    if (!Binding.IsInitialized || !element.Image || !Binding.Themes ||
        !Binding.Themes->GetSpriteExtended(Binding.EventType, Binding.EventId, element.Key, sprite, pixelsPerUnit, true,
                                           true)) {
        return;
    }
    // The sprite is set before SetNativeSize, so the size comes from the new sprite.
    element.Image->SetSprite(sprite);
    if (element.UsePPU) element.Image->SetPixelsPerUnitMultiplier(pixelsPerUnit == 0 ? 1 : pixelsPerUnit);
    if (element.IsSetNativeSize) element.Image->SetNativeSize();
}

// ---- states ----

void CommonEventsThemedStateList::Apply(Themes::ThemedStateData& element) {
    bool state = false;
    if (!Binding.IsInitialized || !element.Object || !Binding.Themes ||
        !Binding.Themes->GetState(Binding.EventType, Binding.EventId, element.Key, state, true, true)) {
        return;
    }
    element.Object->SetActive(state);
}

}  // namespace Quillfern::Events::Core
