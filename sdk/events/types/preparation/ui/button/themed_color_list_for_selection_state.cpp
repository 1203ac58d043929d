/*
 * Binds one list of theme keys to the graphics of a live copy and recolours them on request.
 * Initialize must run before Apply: it stores the event's type and id with the theme source and
 * turns the path entries into graphics. Apply then walks that list, and with animation puts one
 * tween per element into a single sequence, whose handle Stop uses to end them together.
 */
#include "sdk/events/types/preparation/ui/button/themed_color_list_for_selection_state.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Event::Preparation {

namespace {
// The object at a "/"-separated path of child names below `from` (empty: `from` itself).
Engine::Transform* Below(Engine::Transform& from, const std::string& path) {
    Engine::Transform* at = &from;
    std::size_t start = 0;
    // For "Frame/Icon" the first pass takes characters 0 to 4 and moves start to 6, the second
    // takes "Icon" and moves start to 11, past the size of 10. Empty pieces, as in "a//b", are
    // skipped, and a missing child ends the walk with null.
    while (at != nullptr && start < path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (end > start) at = at->Find(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    return at;
}
}  // namespace

void ThemedColorListForSelectionState::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                                  Events::Core::SubControllerThemes* themes) {
    _eventType = eventType;
    _eventId = eventId;
    _themesController = themes;
    // The template's elements are found on this copy's own objects.
    for (const auto& element : _elementPaths) {
        auto* transform = Below(GetTransform(), element.Path);
        auto graphic = transform != nullptr ? transform->GetGameObject().GetComponent<Engine::UI::Graphic>() : nullptr;
        _elements.push_back({graphic ? std::make_shared<Events::Core::ThemedUiGraphic>(graphic) : nullptr,
                             element.UseAlpha, element.Key});
    }
    // Emptied so that a second Initialize rebinds the event without adding the same elements
    // again.
    _elementPaths.clear();
}

void ThemedColorListForSelectionState::Stop() {
    if (_animation.IsActive()) _animation.Kill(Engine::Anim::Complete::Yes);
    _animation = {};
}

void ThemedColorListForSelectionState::Apply(bool withAnimation) {
    Stop();
    std::optional<Engine::Anim::Sequence> sequence;
    if (withAnimation) {
        sequence = Engine::Anim::Sequence::Create();
        sequence->SetLink(GetGameObject());
        _animation = *sequence;
    }
    for (auto& element : _elements) {
        Themes::Color color;
        if (!element.Graphic || _themesController == nullptr ||
            !_themesController->GetColor(_eventType, _eventId, element.Key, color, true, true)) {
            break;
        }
        if (!element.UseAlpha) color.a = _alpha;
        if (!withAnimation) {
            element.Graphic->SetColor(color);
            continue;
        }
        // The tween's callbacks share ownership of the graphic wrapper, so they don't depend on
        // _elements staying unchanged while the tween runs.
        const std::shared_ptr<Themes::IThemedGraphic> graphic = element.Graphic;
        const auto target = Events::Core::ToEngineColor(color);
        sequence->Join(Engine::Anim::To<Engine::Color>(
                           [graphic] { return Events::Core::ToEngineColor(graphic->GetColor()); },
                           [graphic](Engine::Color c) { graphic->SetColor(Events::Core::ToThemeColor(c)); }, target,
                           AnimationDuration)
                           .OnComplete([graphic, color] { graphic->SetColor(color); }));
    }
}

}  // namespace Quillfern::Event::Preparation
