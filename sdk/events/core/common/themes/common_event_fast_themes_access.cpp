/*
 * Forwards theme lookups that name only a key to a themes source, filling in the event id, the
 * optional part and the two fallback flags fixed at construction. The root accessor goes straight
 * to SubControllerThemes and so adds the event type id as well; the sub accessor goes through the
 * type's controller, which adds that id itself. Each method picks the part or whole-event overload
 * by whether a part is bound, and returns the source's answer unchanged. Without a controller the
 * sub accessor writes the defaults and returns false.
 */
#include "sdk/events/core/common/themes/common_event_fast_themes_access.h"

namespace Quillfern::Events::Core {

// ---- root: the framework's themes -------------------------------------------------

bool CommonEventFastThemesAccessRoot::GetColor(const std::string& key, Themes::Color& color) {
    // The test is whether the optional holds a value, not what the value is, so part 0 counts as
    // bound: with _part = 0 the part overload runs, and only std::nullopt selects the whole-event
    // one.
    return _part ? _themes.GetColor(_eventTypeId, _eventId, *_part, key, color, _useGlobalFallback, _secondFallback)
                 : _themes.GetColor(_eventTypeId, _eventId, key, color, _useGlobalFallback, _secondFallback);
}

bool CommonEventFastThemesAccessRoot::GetSprite(const std::string& key, Themes::SpritePtr& sprite) {
    return _part ? _themes.GetSprite(_eventTypeId, _eventId, *_part, key, sprite, _useGlobalFallback, _secondFallback)
                 : _themes.GetSprite(_eventTypeId, _eventId, key, sprite, _useGlobalFallback, _secondFallback);
}

bool CommonEventFastThemesAccessRoot::GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite,
                                                        float& pixelsPerUnit) {
    return _part ? _themes.GetSpriteExtended(_eventTypeId, _eventId, *_part, key, sprite, pixelsPerUnit,
                                             _useGlobalFallback, _secondFallback)
                 : _themes.GetSpriteExtended(_eventTypeId, _eventId, key, sprite, pixelsPerUnit, _useGlobalFallback,
                                             _secondFallback);
}

bool CommonEventFastThemesAccessRoot::GetState(const std::string& key, bool& state) {
    return _part ? _themes.GetState(_eventTypeId, _eventId, *_part, key, state, _useGlobalFallback, _secondFallback)
                 : _themes.GetState(_eventTypeId, _eventId, key, state, _useGlobalFallback, _secondFallback);
}

// ---- sub: the event type's themes controller --------------------------------------

bool CommonEventFastThemesAccessSub::GetColor(const std::string& key, Themes::Color& color) {
    // Checked before either branch, since both dereference the pointer. The calls below are
    // virtual, so a derived controller's override answers here, while the root accessor bypasses
    // it.
    if (!_controller) {
        color = Themes::TransparentBlack;
        return false;
    }
    return _part ? _controller->GetColor(_eventId, *_part, key, color, _useGlobalFallback, _secondFallback)
                 : _controller->GetColor(_eventId, key, color, _useGlobalFallback, _secondFallback);
}

bool CommonEventFastThemesAccessSub::GetSprite(const std::string& key, Themes::SpritePtr& sprite) {
    if (!_controller) {
        sprite.reset();
        return false;
    }
    return _part ? _controller->GetSprite(_eventId, *_part, key, sprite, _useGlobalFallback, _secondFallback)
                 : _controller->GetSprite(_eventId, key, sprite, _useGlobalFallback, _secondFallback);
}

bool CommonEventFastThemesAccessSub::GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite,
                                                       float& pixelsPerUnit) {
    if (!_controller) {
        sprite.reset();
        // The output is written on a miss too: a caller that passed 4 gets 1 back, the same value
        // the controller's own miss gives.
        pixelsPerUnit = 1;
        return false;
    }
    return _part ? _controller->GetSpriteExtended(_eventId, *_part, key, sprite, pixelsPerUnit, _useGlobalFallback,
                                                  _secondFallback)
                 : _controller->GetSpriteExtended(_eventId, key, sprite, pixelsPerUnit, _useGlobalFallback,
                                                  _secondFallback);
}

bool CommonEventFastThemesAccessSub::GetState(const std::string& key, bool& state) {
    if (!_controller) {
        state = false;
        return false;
    }
    return _part ? _controller->GetState(_eventId, *_part, key, state, _useGlobalFallback, _secondFallback)
                 : _controller->GetState(_eventId, key, state, _useGlobalFallback, _secondFallback);
}

}  // namespace Quillfern::Events::Core
