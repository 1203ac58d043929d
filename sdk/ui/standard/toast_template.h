#pragma once
// A toast card template: 343 x 90, anchored at the top centre, with an
// offline icon in a round badge on the left, title and description, and a
// round close button with a cross.

#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "sdk/ui/kit/themed_ui_targets.h"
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
    // A round badge with the theme's offline icon, and a round close button with a drawn cross;
    // without the theme's pictures they stay plain (a square badge, an "x").
    auto iconBack = Child(*root, "IconBackground", {0, 1}, {0, 1}, {40, 40}, {32, -32});
    Elements::ThemedUiImage::Dress(*Paint(*iconBack, {0.9f, 0.3f, 0.25f, 1}), "toast_icon_back");
    Elements::ThemedUiImage::Dress(*Paint(*Centered(*iconBack, "Icon", {24, 24}), {1, 1, 1, 1}), "toast_icon");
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
    Elements::ThemedUiImage::Dress(*Paint(*close, {1, 1, 1, 0.15f}), "toast_close_back");
    close->AddComponent<Engine::UI::Button>();
    auto cross = Centered(*close, "CloseCross", {14, 14});
    auto* crossImage = Paint(*cross, {1, 1, 1, 1});
    crossImage->raycastTarget = false;
    if (!Elements::ThemedUiImage::Dress(*crossImage, "toast_close")) {
        crossImage->SetEnabled(false);
        Label(*Stretched(*cross, "Glyph"), "x", 18, {1, 1, 1, 1});
    }
    root->AddComponent<ToastController>();
    return root;
}

// A new toast of the template under `parent` at `y` below its top. Its parts
// are laid out for the parent's width: a rectangle moved to a parent of
// another size keeps its children where they were, so the toast takes its
// final width before it moves. It stays out of any layout group of the parent.
inline ToastController* MakeToastUnder(Engine::UI::RectTransform& parent, float y) {
    auto object = MakeToastTemplate();
    // It lies over the parent's content, out of any layout the parent makes of its children.
    object->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto& rect = Rect(*object);
    const Engine::Vector2 anchorMin = rect.AnchorMin(), anchorMax = rect.AnchorMax(), size = rect.SizeDelta();
    // On the shelf: pinned to a point at the width it will have under `parent`.
    const float width = parent.GetRect().width * (anchorMax.x - anchorMin.x) + size.x;
    rect.SetAnchors({0.5F, anchorMax.y}, {0.5F, anchorMax.y});
    rect.SetSizeDelta({width, size.y});
    rect.SetParent(&parent, Engine::WorldPositionStays::No);
    // Stretched again: the same width, so the parts stay laid out.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, y});
    return object->GetComponent<ToastController>().get();
}

}  // namespace Quillfern::UI::Templates
