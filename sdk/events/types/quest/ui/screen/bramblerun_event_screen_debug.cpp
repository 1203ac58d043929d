/*
 * Builds a column of one label and five buttons under a given rect and wires taps on them to
 * callbacks. The constructor prepares the root's layout and group, fills the column and enables
 * the layout last; no button reacts until Subscribe. The two halves meet in the list of buttons,
 * which FillLayout fills and Subscribe reads by position.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_debug.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/core/q_debug.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/services/localization/components/arabic_fixers.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using Engine::Color;
using Engine::UI::RectTransform;

constexpr Color ButtonColor{0.345F, 0.337F, 0.839F, 1};

// The cast is unchecked, so this is only for objects made by RectTransform::Create.
RectTransform& RectOf(Engine::GameObject& object) {
    return static_cast<RectTransform&>(object.GetTransform());
}

std::shared_ptr<Engine::GameObject> Sized(RectTransform& parent, const std::string& name, Engine::Vector2 size) {
    auto object = RectTransform::Create(name, &parent);
    RectOf(*object).SetSizeDelta(size);
    return object;
}

// A label drawn in the language's headline bold face, auto-sized down to `minSize`.
Engine::UI::Text& Label(Engine::GameObject& object, const std::string& text, Color color, float minSize,
                        Engine::HorizontalAlignment horizontal, bool wrap) {
    auto label = object.AddComponent<Engine::UI::Text>();
    auto settings = label->Settings();
    settings.autoSize = true;
    settings.minSize = minSize;
    settings.maxSize = 18;
    settings.fontSize = 18;
    settings.horizontal = horizontal;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.wrap = wrap;
    label->SetSettings(settings);
    label->SetColor(color);
    label->SetText(text);
    // The label lies over its button and must not take the tap meant for the button's image.
    label->raycastTarget = false;
    object.AddComponent<Localization::UiRichText>();
    object.AddComponent<Localization::LocalizedRichTextFont>()->FontStyle =
        Localization::ProjectFontStyle::HeadlineBold;
    return *label;
}

// Keeps a line break in a button's text out of its object's name.
std::string ObjectName(std::string text) {
    for (char& c : text)
        if (c == '\n') c = '_';
    return text;
}

}  // namespace

BramblerunEventScreenDebug::BramblerunEventScreenDebug(Engine::UI::RectTransform* root,
                                                       std::shared_ptr<BramblerunEvent> event,
                                                       BramblerunEventScreenDebugActions actions)
    : _root(root), _event(std::move(event)), _actions(std::move(actions)) {
    // After a failed build the list of buttons stays empty, so a later Subscribe returns at once.
    if (!BuildLayout()) return;
    FillLayout();
    _layout->SetEnabled(true);
}

BramblerunEventScreenDebug::~BramblerunEventScreenDebug() {
    // The links must go before the actions are cleared: their callbacks hold `this` and pointers
    // into _actions.
    Unsubscribe();
    _actions = {};
    _root = nullptr;
    _event.reset();
}

bool BramblerunEventScreenDebug::BuildLayout() {
    if (_root == nullptr) {
        Quillfern::Core::QDebug::LogError("Bramble.ScreenDebug. root rt is null.");
        return false;
    }
    auto* object = _root->GameObjectOrNull();
    if (object == nullptr) {
        Quillfern::Core::QDebug::LogError("Bramble.ScreenDebug. root go is null.");
        return false;
    }
    object->AddComponent<Localization::LocalizedRectTransform>();
    auto layout = object->AddComponent<Engine::UI::VerticalLayoutGroup>();
    if (!layout) {
        Quillfern::Core::QDebug::LogError("Bramble.ScreenDebug. layout is null.");
        return false;
    }
    layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
    layout->spacing = 8;
    // The layout only places the children; their sizes stay the ones given through Sized.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->SetEnabled(false);
    _layout = layout.get();
    _group = object->AddComponent<Engine::UI::CanvasGroup>().get();
    return true;
}

void BramblerunEventScreenDebug::FillLayout() {
    auto id = Sized(*_root, "eventID", {60, 25});
    // Without an event the label is still created, with an empty text.
    Label(*id, _event ? std::to_string(_event->EventId()) : std::string(), {0, 0, 0, 1}, 10,
          Engine::HorizontalAlignment::Right, true);
    // The order is a contract with Subscribe, which binds the first four to the actions and the
    // fifth to the dimming toggle. A button inserted before "X" would shift that pairing.
    for (const char* text : {"go +1", "go all", "go all-1", "go lose", "X"}) AddButton(text);
}

void BramblerunEventScreenDebug::AddButton(const char* text) {
    auto object = Sized(*_root, ObjectName(text), {36, 36});
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(ButtonColor);
    image->raycastTarget = true;
    auto button = object->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    Engine::UI::ColorBlock colors;
    colors.normalColor = colors.highlightedColor = colors.selectedColor = {1, 1, 1, 1};
    colors.pressedColor = {1, 1, 1, 0.8F};
    colors.disabledColor = {0.51F, 0.51F, 0.51F, 0.9F};
    colors.colorMultiplier = 1;
    colors.fadeDuration = 0.1F;
    button->SetColors(colors);
    auto label = RectTransform::Create("Label", &RectOf(*object));
    RectOf(*label).SetAnchors({0, 0}, {1, 1});
    // The anchors are stretched over the button, so the size delta counts from its size: 36 - 6
    // leaves 30 by 30 units for the text.
    RectOf(*label).SetSizeDelta({-6, -6});
    Label(*label, text, {1, 1, 1, 1}, 9, Engine::HorizontalAlignment::Center, false);
    _buttons.push_back(button.get());
}

void BramblerunEventScreenDebug::Subscribe() {
    if (_buttons.size() < 5) return;
    // Dropping the old links first keeps a second Subscribe from running an action twice per tap.
    _links.Clear();
    // The links get pointers to the members, not copies, so whether an action is empty is decided
    // at the tap. The addresses stay valid because this object can be neither copied nor moved.
    const std::function<void()>* actions[] = {&_actions.GoNext, &_actions.GoAllLevels, &_actions.GoAllLevelsMinusOne,
                                              &_actions.GoLose};
    for (std::size_t i = 0; i < 4; ++i) {
        _links.Add(_buttons[i], [action = actions[i]] {
            if (*action) (*action)();
        });
    }
    _links.Add(_buttons[4], [this] { ToggleAlpha(); });
}

void BramblerunEventScreenDebug::Unsubscribe() {
    _links.Clear();
}

void BramblerunEventScreenDebug::ToggleAlpha() {
    if (_group == nullptr) return;
    // Full opacity drops to 0.3 and anything lower goes back to 1, so two taps restore the column.
    _group->alpha = _group->alpha >= 1 ? DimmedAlpha : 1;
}

}  // namespace Quillfern::Events::Bramblerun
