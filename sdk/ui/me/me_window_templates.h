/*
 * Builds the templates as trees of named parts when a MeWindowTemplates is constructed. The
 * control classes know their parts by these names (Background, Title, Icon and so on), so a part
 * renamed here must be renamed there too. Several entries may use the same control template,
 * because each entry gets its own spawned control. On each object the control or view component is
 * added last, when its parts already exist.
 */
#pragma once
// The Me hub window's template and its three control kinds (default button,
// big button, empty space), built in code at the size of the template shelf.

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI::Templates {

inline Engine::Color Themed(const char* key, Engine::Color fallback) {
    return ThemeColor(key).value_or(fallback);
}

struct MeWindowTemplates {
    std::shared_ptr<Engine::GameObject> window, defaultButton, bigButton, space;
    std::shared_ptr<MeWindowView> view;

    MeWindowTemplates() {
        window = TemplateRoot("MeWindow");
        window->AddComponent<Engine::UI::Canvas>();
        window->AddComponent<Engine::UI::GraphicRaycaster>();
        Paint(*window, {0.95f, 0.95f, 0.97f, 1});
        auto controls = Stretched(*window, "Controls");
        controls->AddComponent<Engine::UI::ScrollRect>();
        auto viewport = Stretched(*controls, "ControlsViewport");
        auto list = Child(*viewport, "ControlsParent", {0, 1}, {1, 1}, {0, 0}, {0, -12});
        // The list starts with no height. With the pivot on its top edge, any height it gains
        // extends downwards and the first row stays 12 below the viewport's top.
        Rect(*list).SetPivot({0.5f, 1});
        auto area = Stretched(*window, "ContentArea");
        Paint(*area, {0.98f, 0.98f, 1, 1});
        Paint(*Child(*area, "VerticalSeparator", {0, 0}, {0, 1}, {1, 0}), {0.78f, 0.78f, 0.8f, 1});
        auto header = Child(*area, "Header", {0, 1}, {1, 1}, {0, 56}, {0, -28});
        auto back = ButtonIn(*header, "ContentBackButton", {44, 44}, {0, 0}, {0.18f, 0.49f, 0.2f, 1}, "<");
        Rect(*back).SetAnchors({0, 0.5f}, {0, 0.5f});
        Rect(*back).SetAnchoredPosition({30, 0});
        Label(*Child(*header, "ContentTitle", {0, 0}, {1, 1}, {-120, 0}), "", 18, {0, 0, 0, 1});
        Paint(*Child(*header, "ContentHeaderSeparator", {0, 0}, {1, 0}, {0, 1}, {0, 0}), {0.78f, 0.78f, 0.8f, 1});
        // The -112 is split evenly around the centre: 56 off the top for the header and 56 off the
        // bottom for the tab bar.
        Child(*area, "ContentPadded", {0, 0}, {1, 1}, {0, -112}, {0, 0});
        auto tab = Child(*window, "TabBarContainer", {0, 0}, {1, 0}, {0, 56}, {0, 0});
        Rect(*tab).SetPivot({0.5f, 0});
        auto fade = Stretched(*window, "FadeImage");
        Rect(*fade).SetPivot({0.5f, 1});
        // The same colour as the window's own background, so a fully opaque fade looks like an
        // empty window. Change the two together.
        Paint(*fade, {0.95f, 0.95f, 0.97f, 1});
        auto toast = Child(*window, "ToastParent", {0, 1}, {1, 1}, {0, 0}, {0, -10});
        Rect(*toast).SetPivot({0.5f, 1});
        window->AddComponent<MeWindowLayoutConfigurator>();
        view = window->AddComponent<MeWindowView>();

        defaultButton = DefaultButtonParts("DefaultButton");
        defaultButton->AddComponent<MeWindowControlDefaultButton>();

        bigButton = ControlRoot("BigButton", 82);
        bigButton->AddComponent<Engine::UI::EmptyGraphic>();
        Paint(*Stretched(*bigButton, "Background"), {1, 1, 1, 1});
        bigButton->AddComponent<Engine::UI::Button>();
        Paint(*Child(*bigButton, "Icon", {0, 0.5f}, {0, 0.5f}, {48, 48}, {40, 0}), {0.18f, 0.49f, 0.2f, 1});
        auto texts = Child(*bigButton, "TextContainer", {0, 0.5f}, {1, 0.5f}, {-124, 40}, {20, 0});
        // Size -124 at position 20 would put the left edge at 20 + 62 = 82. The icon, 48 wide and
        // centred on 40, ends at 64, so the edge is pulled to 72 to leave a gap of 8. The vertical
        // offset is passed back unchanged.
        Rect(*texts).SetOffsetMin({72, Rect(*texts).OffsetMin().y});
        auto bigTitle = Child(*texts, "Title", {0, 1}, {1, 1}, {0, 20});
        Rect(*bigTitle).SetPivot({0.5f, 1});
        Label(*bigTitle, "", 17, {0, 0, 0, 1}, Engine::HorizontalAlignment::Left);
        // Title and subtitle hang from opposite edges of the container, so they move apart as it
        // grows. At the template height of 40 they take 20 and 16, which leaves 4 between them.
        auto subtitle = Child(*texts, "Subtitle", {0, 0}, {1, 0}, {0, 16});
        Rect(*subtitle).SetPivot({0.5f, 0});
        Label(*subtitle, "", 13, {0.4f, 0.4f, 0.45f, 1}, Engine::HorizontalAlignment::Left);
        Label(*Child(*bigButton, "Chevron", {1, 0.5f}, {1, 0.5f}, {20, 20}, {-20, 0}), ">", 16, {0.7f, 0.7f, 0.75f, 1});
        bigButton->AddComponent<MeWindowControlBigButton>();

        space = ControlRoot("Separator", 1);
        Paint(*space, {0.85f, 0.85f, 0.88f, 1});
        space->AddComponent<MeWindowControlEmptySpace>();
    }

    // The parts of a default button (background, icon on its coloured back, title, chevron)
    // without its control, which the caller adds (the kit's or a game's own kind).
    static std::shared_ptr<Engine::GameObject> DefaultButtonParts(const std::string& name) {
        auto o = ControlRoot(name, 44);
        o->AddComponent<Engine::UI::EmptyGraphic>();
        Paint(*Stretched(*o, "Background"), {1, 1, 1, 1});
        o->AddComponent<Engine::UI::Button>();
        auto iconBack = Child(*o, "IconBack", {0, 0.5f}, {0, 0.5f}, {28, 28}, {30, 0});
        Paint(*iconBack, {1, 1, 1, 1});
        Paint(*Centered(*iconBack, "Icon", {16, 16}), {1, 1, 1, 1});
        // The title runs from 8 + 48 = 56 to 40 short of the right edge. That is 12 past the
        // icon's back, which ends at 44, and 10 before the chevron, which starts 30 from the edge.
        auto title = Child(*o, "Title", {0, 0.5f}, {1, 0.5f}, {-96, 20}, {8, 0});
        Label(*title, "", 16, {0, 0, 0, 1}, Engine::HorizontalAlignment::Left);
        Label(*Child(*o, "Chevron", {1, 0.5f}, {1, 0.5f}, {20, 20}, {-20, 0}), ">", 16, {0.7f, 0.7f, 0.75f, 1});
        return o;
    }

    // Every row hangs from the top edge of its parent at full width, since the width delta is 0.
    // The top pivot lets rows be stacked by adding heights: after rows of 44 and 1 the next one
    // sits at -45, and a row that grows does so downwards only.
    static std::shared_ptr<Engine::GameObject> ControlRoot(const std::string& name, float height) {
        auto o = TemplateRoot(name);
        Rect(*o).SetAnchors({0, 1}, {1, 1});
        Rect(*o).SetPivot({0.5f, 1});
        Rect(*o).SetSizeDelta({0, height});
        return o;
    }
};

}  // namespace Quillfern::UI::Templates
