#pragma once
// Templates of the standard popup and the two loading screens.

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/standard/testing/template_builder.h"

namespace Quillfern::UI::Testing {

inline std::shared_ptr<QuillPopupView> MakePopupTemplate(std::vector<std::shared_ptr<Engine::GameObject>>& keep) {
    auto root = TemplateRoot("QuillPopup");
    keep.push_back(root);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    Paint(*root, {0, 0, 0, 0.55f});
    auto parent = Centered(*root, "ParentRect", {335, 400});
    auto content = Centered(*parent, "Content", {300, 210});
    Paint(*content, {1, 1, 1, 1});
    auto group = content->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    group->padding.left = group->padding.right = 10;
    auto element = content->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(300);
    element->SetMinWidth(240);
    auto fitter = content->AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->horizontalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    // The group lays out one body, whose parts are placed by hand.
    auto body = Child(*content, "Body", {0, 0}, {1, 1}, {-20, 0});
    auto bodySize = body->AddComponent<Engine::UI::LayoutElement>();
    bodySize->SetPreferredWidth(280);
    bodySize->SetMinWidth(220);
    auto title = Child(*body, "Title", {0, 1}, {1, 1}, {-12, 30}, {0, -34});
    Label(*title, "", 20, {0, 0, 0, 1});
    auto text = Child(*body, "Text", {0, 1}, {1, 1}, {-12, 60}, {0, -86});
    Label(*text, "", 15, {0.24f, 0.24f, 0.26f, 1});
    ButtonIn(*body, "Button1", {124, 44}, {66, -66}, {0.18f, 0.49f, 0.2f, 1}, " ");
    auto container = Centered(*body, "Button2Container", {124, 44}, {-66, -66});
    ButtonIn(*container, "Button2", {124, 44}, {0, 0}, {0.56f, 0.56f, 0.58f, 1}, " ");
    return root->AddComponent<QuillPopupView>();
}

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
    Rect(*back).SetAnchors({0, 1}, {0, 1});
    Rect(*back).SetAnchoredPosition({34, -34});
    return root->AddComponent<T>();
}

}  // namespace Quillfern::UI::Testing
