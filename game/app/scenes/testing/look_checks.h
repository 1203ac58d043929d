#pragma once
// Checks of a window's look in the running app: its shown labels and buttons
// stand inside the screen's safe area, and each label prints its whole text
// inside its box; and the names of look tests run per device.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::App::Testing {

// A test's name for a device parameter ("phone-portrait.de" gives "phoneportrait_de").
inline std::string DeviceTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::erase(name, '-');
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}
// A test's name for a parameter of a device and a language ({"phone-portrait", "de"} gives "phoneportraitde").
template <typename Case>
std::string DeviceLanguageTestName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.device) + info.param.language;
    std::erase(name, '-');
    return name;
}

// The text of a shown part's label, or empty.
inline std::string LabelOf(const Engine::UI::RectTransform* part) {
    auto text = part ? part->GetGameObject().GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

// Whether the rect lies inside `area`, give or take a pixel.
inline bool Inside(const Engine::UI::RectTransform& rect, const Engine::Rect& area) {
    const auto c = rect.GetWorldCorners();
    return c[0].x >= area.x - 1 && c[0].y >= area.y - 1 && c[2].x <= area.x + area.width + 1 &&
           c[2].y <= area.y + area.height + 1;
}

// What of a label's lines must stay inside its box.
enum class LabelFit { Width, WidthAndHeight };
// Every shown label under `root` whose rect lies on `screenArea` keeps its lines inside its box's
// width (and, with WidthAndHeight, its height); `screen` names the screen in the failures.
inline void ExpectLabelsFit(const Engine::GameObject& root, const Engine::Rect& screenArea, const std::string& screen,
                            LabelFit fit) {
    for (const auto& label : root.GetComponentsInChildren<Engine::UI::Text>()) {
        if (!label->GetGameObject().ActiveInHierarchy() || label->GetText().empty()) continue;
        const auto& rect = static_cast<const Engine::UI::RectTransform&>(label->GetTransform());
        if (!Inside(rect, screenArea)) continue;
        const auto* layout = label->Layout();
        if (!layout) continue;
        const auto c = rect.GetWorldCorners();
        EXPECT_LE(layout->Width(), c[2].x - c[0].x + 1)
            << screen << ": \"" << label->GetText() << "\" is wider than its box";
        if (fit == LabelFit::WidthAndHeight) {
            EXPECT_LE(layout->Height(), c[1].y - c[0].y + 1)
                << screen << ": \"" << label->GetText() << "\" runs out of its box";
        }
    }
}

// Every shown label and button (but a whole-screen backdrop) of `window` outside the object named
// `skip` lies inside the safe area; every label is no wider than its box, and its lines no taller than the box and a
// line's leading.
inline void ExpectInsideAndReadable(const Engine::Component& window, const std::string& skip = "") {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const auto inside = [&](const Engine::UI::RectTransform& rect, const std::string& what) {
        const auto c = rect.GetWorldCorners();
        EXPECT_GE(std::min(c[0].x, c[2].x), safe.x - 1) << what;
        EXPECT_LE(std::max(c[0].x, c[2].x), safe.XMax() + 1) << what;
        EXPECT_GE(c[0].y, safe.y - 1) << what;
        EXPECT_LE(c[2].y, safe.YMax() + 1) << what;
    };
    const auto skipped = [&](const Engine::Component& part) {
        for (const auto* t = &part.GetTransform(); t != nullptr; t = t->Parent())
            if (!skip.empty() && t->GetGameObject().Name() == skip) return true;
        return false;
    };
    for (const auto& text : window.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty() || skipped(*text)) continue;
        const std::string what = text->GetGameObject().Name() + " \"" + text->GetText() + "\"";
        const auto& rect = static_cast<const Engine::UI::RectTransform&>(text->GetTransform());
        inside(rect, what);
        const auto* layout = text->Layout();
        ASSERT_NE(layout, nullptr) << what;
        const float scale = text->PixelScale();
        EXPECT_LE(layout->Width() / scale, rect.Size().x + 1) << what << " is wider than its box";
        EXPECT_LE(layout->Height() / scale, rect.Size().y + 0.4f * layout->FontSize() / scale + 1)
            << what << " is taller than its box (" << layout->LineCount() << " lines)";
    }
    for (const auto& button : window.GetGameObject().GetComponentsInChildren<Engine::UI::Button>()) {
        if (!button->GetGameObject().ActiveInHierarchy() || skipped(*button)) continue;
        const auto& rect = static_cast<const Engine::UI::RectTransform&>(button->GetTransform());
        // A backdrop that takes taps over the whole screen is no button a player aims at.
        const auto c = rect.GetWorldCorners();
        if (c[0].x <= 1 && c[0].y <= 1 && c[2].x >= static_cast<float>(Engine::Screen::Width()) - 1 &&
            c[2].y >= static_cast<float>(Engine::Screen::Height()) - 1)
            continue;
        inside(rect, button->GetGameObject().Name());
    }
}

}  // namespace Harrowdeck::App::Testing
