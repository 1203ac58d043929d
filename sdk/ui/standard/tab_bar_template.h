/*
 * Builds a tab bar object tree in code, with a phone and a tablet button template for each of
 * three types. The constructor makes the root with the "Content" and "Buttons" rects the
 * controller looks up, then calls Button() twice per type and puts the results in the controller's
 * two lists.
 */
#pragma once
// A tab bar template with Main, DailyChallenge and Me buttons for phones
// (icon over label) and tablets (icon beside label).

#include <memory>
#include <string>
#include <vector>

#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::UI::Templates {

struct TabBarTemplate {
    std::shared_ptr<Engine::GameObject> root;
    std::vector<std::shared_ptr<Engine::GameObject>> buttons;  // kept alive with the template

    // The children must be called "Icon" and "Label", as TabBarButton finds them by name. LabelKey
    // stays empty, so Initialize keeps the text given here.
    static std::shared_ptr<Engine::GameObject> Button(TabBarButtonType type, const std::string& label, bool tablet) {
        auto o = TemplateRoot(label);
        Paint(*o, {1, 1, 1, 0.01f});
        o->AddComponent<Engine::UI::Button>();
        auto button = o->AddComponent<TabBarButton>();
        button->Type = type;
        if (tablet) {
            Paint(*Child(*o, "Icon", {0, 0.5f}, {0, 0.5f}, {24, 24}), {1, 1, 1, 1});
            // Only a starting place: UpdateLayoutForTablet sets the label's left edge and width
            // again.
            auto text = Child(*o, "Label", {0, 0}, {0, 1}, {80, 0});
            Label(*text, label, 15, {1, 1, 1, 1}, Engine::HorizontalAlignment::Left);
        } else {
            // The icon hangs from the top centre; the label spans the bottom, 8 narrower than the
            // button.
            Paint(*Child(*o, "Icon", {0.5f, 1}, {0.5f, 1}, {24, 24}, {0, -16}), {1, 1, 1, 1});
            auto text = Child(*o, "Label", {0, 0}, {1, 0}, {-8, 20}, {0, 12});
            Label(*text, label, 13, {1, 1, 1, 1});
        }
        return o;
    }

    TabBarTemplate() {
        root = TemplateRoot("TabBar");
        auto& r = Rect(*root);
        r.SetAnchors({0, 0}, {1, 0});
        r.SetPivot({0.5f, 0});
        // Show replaces this height with the controller's value for the device.
        r.SetSizeDelta({0, 56});
        auto content = Stretched(*root, "Content");
        Paint(*content, {0.97f, 0.97f, 0.98f, 1});
        Stretched(*content, "Buttons");
        auto bar = root->AddComponent<TabBarController>();
        const std::pair<TabBarButtonType, const char*> kinds[] = {{TabBarButtonType::Main, "Main"},
                                                                  {TabBarButtonType::DailyChallenge, "Daily"},
                                                                  {TabBarButtonType::Me, "Me"}};
        for (const auto& [type, label] : kinds) {
            buttons.push_back(Button(type, label, false));
            bar->_buttonTemplatesPhone.push_back(buttons.back());
            buttons.push_back(Button(type, label, true));
            bar->_buttonTemplatesTablet.push_back(buttons.back());
        }
    }
};

}  // namespace Quillfern::UI::Templates
