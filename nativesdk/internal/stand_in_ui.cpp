#include "nativesdk/internal/stand_in_ui.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"

namespace NativeSdk::StandInUi {

using Engine::GameObject;
using Engine::UI::RectTransform;

RectTransform& RectOf(GameObject& o) {
    // Unchecked cast: `o` must have been made by RectTransform::Create, as the objects built here
    // are.
    return static_cast<RectTransform&>(o.GetTransform());
}

std::shared_ptr<GameObject> Band(const char* name, GameObject& parent, float fromY, float toY, float inset) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& rt = RectOf(*o);
    rt.SetAnchorMin({0, fromY});
    rt.SetAnchorMax({1, toY});
    rt.SetOffsetMin({inset, 0});
    rt.SetOffsetMax({-inset, 0});
    return o;
}

Engine::UI::Text& Label(GameObject& o, const std::string& text, float size, Engine::Color color, bool bold) {
    auto t = o.AddComponent<Engine::UI::Text>();
    // A copy: the changes take effect only through SetSettings.
    auto settings = t->Settings();
    settings.fontSize = size;
    settings.bold = bold;
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.richText = false;
    t->SetSettings(settings);
    t->SetColor(color);
    t->SetText(text);
    return *t;
}

std::shared_ptr<GameObject> LiveObject(const std::weak_ptr<GameObject>& held) {
    auto o = held.lock();
    // Someone may still hold an object whose destruction is pending, so a successful lock alone is
    // not enough.
    return o && !o->IsDestroyPending() ? o : nullptr;
}

std::shared_ptr<GameObject> OverlayCanvas(const char* name, int order) {
    auto o = RectTransform::Create(name);
    auto canvas = o->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = order;
    o->AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::DontDestroyOnLoad(*o);
    Engine::UI::EventSystem::EnsureCurrent();
    return o;
}

}  // namespace NativeSdk::StandInUi
