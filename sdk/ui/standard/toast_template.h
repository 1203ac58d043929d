#pragma once
// A toast card template: 343 x 90, anchored at the top centre, with an
// offline icon on the left, title and description, and a close button.

#include <memory>

#include "engine/ui/canvas_group.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::UI::Templates {

inline std::shared_ptr<Engine::GameObject> MakeToastTemplate() {
    auto root = TemplateRoot("Toast");
    auto& r = Rect(*root);
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetSizeDelta({-32, 90});
    Paint(*root, {0.2f, 0.2f, 0.22f, 1});
    root->AddComponent<Engine::UI::CanvasGroup>();
    auto iconBack = Child(*root, "IconBackground", {0, 1}, {0, 1}, {40, 40}, {32, -32});
    Paint(*iconBack, {0.9f, 0.3f, 0.25f, 1});
    Paint(*Centered(*iconBack, "Icon", {20, 20}), {1, 1, 1, 1});
    auto title = Child(*root, "Title", {0, 1}, {1, 1}, {-120, 22}, {4, -12});
    Rect(*title).SetPivot({0.5f, 1});
    auto* t = Label(*title, "", 16, {1, 1, 1, 1}, Engine::HorizontalAlignment::Left);
    auto s = t->Settings();
    s.bold = true;
    s.vertical = Engine::VerticalAlignment::Top;
    t->SetSettings(s);
    auto description = Child(*root, "Description", {0, 1}, {1, 1}, {-120, 20}, {4, -38});
    Rect(*description).SetPivot({0.5f, 1});
    auto* d = Label(*description, "", 14, {0.85f, 0.85f, 0.85f, 1}, Engine::HorizontalAlignment::Left);
    s = d->Settings();
    s.vertical = Engine::VerticalAlignment::Top;
    d->SetSettings(s);
    auto close = Child(*root, "CloseBackground", {1, 1}, {1, 1}, {36, 36}, {-26, -26});
    Paint(*close, {1, 1, 1, 0.15f});
    close->AddComponent<Engine::UI::Button>();
    Label(*Stretched(*close, "CloseCross"), "x", 18, {1, 1, 1, 1});
    root->AddComponent<ToastController>();
    return root;
}

}  // namespace Quillfern::UI::Templates
