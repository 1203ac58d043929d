/*
 * Builds the two-button popup's object tree in code and registers it as a window template. Colours
 * come from the theme, with a fixed fallback for most names so that the popup can be drawn without
 * them. The card's width is worked out by layout components, while the parts inside its single
 * body are placed by hand.
 */
#include "sdk/ui/standard/popup_template.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/kit/quill_animated_button.h"
#include "sdk/ui/kit/quill_button_animations.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/theme_colors.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::UI::Templates {

namespace {

// The popup's buttons are the kit's animated buttons: painted, labelled, and pressed with the
// kit's colour animation (set here, so they give feedback without the kit's service too).
void AnimatedButtonIn(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                      Engine::Vector2 position, Engine::Color color) {
    // Object, background and label are made first because the button component only points at
    // them. The same rect serves as the button's root and as the part its animation moves.
    auto o = Centered(parent, name, size, position);
    auto* background = Paint(*o, color);
    auto button = o->AddComponent<Elements::QuillAnimatedButton>();
    button->Root = &Rect(*o);
    button->AnimationRect = &Rect(*o);
    button->Background = background;
    button->Text = Label(*Stretched(*o, "Label"), " ", 16, {1, 1, 1, 1});
    // Each button gets an animation object of its own, so the two share no animation state.
    button->Animation = std::make_shared<Elements::QuillButtonDefaultAnimation>();
}

}  // namespace

std::shared_ptr<QuillPopupView> MakePopupTemplate() {
    auto root = TemplateRoot("QuillPopup");
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    Paint(*root, ThemeColor("modal_blackout_full").value_or(Engine::Color{0, 0, 0, 0.55f}));
    auto parent = Centered(*root, "ParentRect", {335, 400});
    auto content = Centered(*parent, "Content", {300, 210});
    Paint(*content, ThemeColor("popup_background").value_or(Engine::Color{1, 1, 1, 1}));
    auto group = content->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    group->padding.left = group->padding.right = 10;
    auto element = content->AddComponent<Engine::UI::LayoutElement>();
    // The body's widths below are these less the group's two paddings of 10: 300 - 20 = 280
    // preferred and 240 - 20 = 220 at least. Change them together.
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
    Label(*title, "", 20, ThemeColor("popup_title").value_or(Engine::Color{0, 0, 0, 1}));
    auto text = Child(*body, "Text", {0, 1}, {1, 1}, {-12, 60}, {0, -86});
    Label(*text, "", 15, ThemeColor("popup_text").value_or(Engine::Color{0.24f, 0.24f, 0.26f, 1}));
    const auto button = ThemeColor("button_color").value_or(Engine::Color{0.18f, 0.49f, 0.2f, 1});
    // Two buttons 124 wide, centred at 66 and -66, each start 66 - 62 = 4 from the middle, which
    // leaves a gap of 8.
    AnimatedButtonIn(*body, "Button1", {124, 44}, {66, -66}, button);
    // The container carries the offset, and the button sits at its centre with the same size.
    auto container = Centered(*body, "Button2Container", {124, 44}, {-66, -66});
    AnimatedButtonIn(*container, "Button2", {124, 44}, {0, 0}, {0.56f, 0.56f, 0.58f, 1});
    return root->AddComponent<QuillPopupView>();
}

std::shared_ptr<Engine::GameObject> AddStandardPopupTemplate(UiSceneSettings& settings) {
    auto view = MakePopupTemplate();
    // Phones and tablets share this one template object, so a change to it shows on both.
    settings.phone.Windows.push_back(view);
    settings.tablet.Windows.push_back(view);
    // shared_from_this joins the object's existing ownership instead of starting a second one; the
    // cast leads back from the base type it returns.
    return std::static_pointer_cast<Engine::GameObject>(view->GetGameObject().shared_from_this());
}

}  // namespace Quillfern::UI::Templates
