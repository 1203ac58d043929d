#pragma once
// Checks of a window's look in the running app: its shown labels and buttons
// stand inside the screen's safe area, and each label prints its whole text
// inside its box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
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

// The text of a shown part's label, or empty.
inline std::string LabelOf(const Engine::UI::RectTransform* part) {
    auto text = part ? part->GetGameObject().GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : std::string();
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
