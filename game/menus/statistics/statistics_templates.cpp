#include "game/menus/statistics/statistics_templates.h"

#include <array>
#include <string>
#include <utility>

#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/settings/window_builder.h"
#include "game/menus/statistics/statistics_vc.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Menus {

using namespace Build;

namespace {

constexpr float StatRowHeight = 44;
constexpr float ValueWidth = 110;
constexpr float Padding = 16;

// The rows' text keys and value parts, in the order the window writes them.
constexpr std::array<std::pair<const char*, const char*>, 9> kRows{
    {{"stats_total_games", "TotalGamesValue"},
     {"stats_win_rate", "WinsValue"},
     {"stats_best_time", "BestTimeValue"},
     {"stats_fewest_moves", "FewestMovesValue"},
     {"stats_wins_without_undo", "WinsWithoutUndoValue"},
     {"stats_best_standard_score", "BestStandardScoreValue"},
     {"stats_best_vegas_score", "BestVegasScoreValue"},
     {"stats_current_streak", "CurrentStreakValue"},
     {"stats_longest_streak", "LongestStreakValue"}}};

// A laid-out block of the column, `height` high.
std::shared_ptr<Engine::GameObject> Block(Engine::GameObject& column, const std::string& name, float height) {
    auto block = Engine::UI::RectTransform::Create(name, &column.GetTransform());
    block->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    return block;
}

// The two page tabs side by side.
void Tabs(Engine::GameObject& column) {
    auto tabs = Block(column, "Tabs", 40);
    Paint(*tabs, Colors::Row);
    const std::array<std::pair<const char*, const char*>, 2> pages{
        {{"Draw1Button", "settings_drawmode_draw1"}, {"Draw3Button", "settings_drawmode_draw3"}}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const float from = static_cast<float>(i) * 0.5f;
        auto tab = Child(*tabs, pages[i].first, {from, 0}, {from + 0.5f, 1}, {-8, -8}, {0, 0});
        Paint(*tab, Colors::Accent);
        tab->AddComponent<Engine::UI::Button>();
        Label(*Stretched(*tab, "Text"), pages[i].second, 17, Colors::Row, Engine::HorizontalAlignment::Center, true);
        auto look = tab->AddComponent<StatisticsTopButton>();
        look->_activeImageColor = Colors::Accent;
        look->_inactiveImageColor = Colors::Row;
        look->_activeTextColor = Colors::Row;
        look->_inactiveTextColor = Colors::Accent;
    }
}

// The nine figures: the label on the leading side, the value on the other.
void Figures(Engine::GameObject& column) {
    auto content = Block(column, "Content", StatRowHeight * static_cast<float>(kRows.size()));
    auto group = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    group->childControlHeight = true;
    group->childControlWidth = true;
    auto layout = content->AddComponent<StatisticsContent>();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const auto& [key, valueName] = kRows[i];
        auto& row = Row(*content, std::string(valueName) + "Row", "", StatRowHeight);
        // The line inside the row's bottom edge, where the next row does not cover it; the last row has
        // none: its foot is the block's edge, which a line inset on the leading side would notch.
        if (i + 1 < kRows.size()) Rect(RowLine(row, "Line")).SetAnchoredPosition({8, 0.5f});
        // Centred pivots: a mirrored window turns each text about its own middle. The label spans from
        // the padding to the value less the spacing, as the content's layout keeps it.
        const float right = Padding + ValueWidth + StatisticsContent::Spacing;
        auto name = Child(row, "Name", {0, 0}, {1, 1}, {-(Padding + right), 0}, {(Padding - right) / 2, 0});
        auto& nameText = Label(*name, key, 17, Colors::Ink);
        auto value =
            Child(row, valueName, {1, 0.5f}, {1, 0.5f}, {ValueWidth, StatRowHeight}, {-Padding - ValueWidth / 2, 0});
        Label(*value, "", 17, Colors::Quiet, Engine::HorizontalAlignment::Right, true);
        if (!layout->_cell) layout->_cell = &Rect(row);
        layout->_cells.push_back({&Rect(*name), &nameText, &Rect(*value), key});
    }
}

}  // namespace

std::shared_ptr<Engine::GameObject> BuildStatisticsWindow(Engine::Vector2 screen, bool tablet) {
    auto parts = Window("Statistics", screen, tablet, "settings_statistics", HeaderButton::Back, HeaderButton::Done);
    auto& column = *parts.column;
    Tabs(column);
    Spacer(column, 12);
    Figures(column);
    Spacer(column, 16);
    auto reset = Block(column, "Reset", RowHeight);
    auto button = Stretched(*reset, "ResetValuesButton");
    Paint(*button, Colors::Row);
    button->AddComponent<Engine::UI::Button>();
    Label(*Stretched(*button, "ResetValuesButtonText"), "", 17, {0.75f, 0.22f, 0.2f, 1},
          Engine::HorizontalAlignment::Center);
    parts.root->AddComponent<StatisticsVc>();
    return parts.root;
}

void AddStatisticsTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet) {
    for (const bool isTablet : {false, true}) {
        auto root = BuildStatisticsWindow(isTablet ? tablet : phone, isTablet);
        auto& list = isTablet ? settings.tablet.ViewControllers : settings.phone.ViewControllers;
        list.push_back(root->GetComponent<StatisticsVc>());
    }
}

}  // namespace Harrowdeck::Menus
