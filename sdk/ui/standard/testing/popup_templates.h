/*
 * Builds popup and loading screen objects in code for tests to use as window templates. Both
 * functions put the root object into the caller's `keep` list, which holds it for as long as the
 * list lives, and return the view component on it.
 */
#pragma once
// Templates of the standard popup (the kit's own) and the two loading screens.

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/standard/popup_template.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/standard/testing/template_builder.h"

namespace Quillfern::UI::Testing {

inline std::shared_ptr<QuillPopupView> MakePopupTemplate(std::vector<std::shared_ptr<Engine::GameObject>>& keep) {
    auto view = Templates::MakePopupTemplate();
    keep.push_back(std::static_pointer_cast<Engine::GameObject>(view->GetGameObject().shared_from_this()));
    return view;
}

// T is the loading view to put on the root; it is added last, when the canvas, the spinner label
// and the back button are in place.
template <typename T>
std::shared_ptr<T> MakeLoadingTemplate(const std::string& name,
                                       std::vector<std::shared_ptr<Engine::GameObject>>& keep) {
    auto root = TemplateRoot(name);
    keep.push_back(root);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    Paint(*root, {0.95f, 0.95f, 0.97f, 1});
    Label(*Centered(*root, "Spinner", {200, 40}), "Loading...", 20, {0.2f, 0.2f, 0.2f, 1});
    auto back = ButtonIn(*root, "BackButton", {44, 44}, {0, 0}, {0.2f, 0.2f, 0.2f, 1}, "<");
    // Both anchors are the top-left corner, so the button stays 34 in and 34 down at every screen
    // size.
    Rect(*back).SetAnchors({0, 1}, {0, 1});
    Rect(*back).SetAnchoredPosition({34, -34});
    return root->AddComponent<T>();
}

}  // namespace Quillfern::UI::Testing
