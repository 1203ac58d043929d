#pragma once
// The statistics window: lifetime Klondike statistics, one page per draw
// mode, with a reset of the page shown after a confirmation. Values are read
// when the window is created, on a tab click and after a reset; opening the
// window again re-reads nothing. Parts are found by name in its template.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/ui/color.h"
#include "game/menus/settings/settings_sub_window.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}

namespace Harrowdeck::Menus {

class DialogResetStatisticsVc;

// One of the two page tabs.
class StatisticsTopButton : public Engine::Behaviour {
public:
    Engine::Color _activeImageColor{1, 1, 1, 1};
    Engine::Color _inactiveImageColor{1, 1, 1, 0};
    Engine::Color _activeTextColor{0.1f, 0.1f, 0.1f, 1};
    Engine::Color _inactiveTextColor{0.45f, 0.45f, 0.45f, 1};
    Quillfern::Localization::ProjectFontStyle _activeFontStyle =
        Quillfern::Localization::ProjectFontStyle::FootnoteBold;
    Quillfern::Localization::ProjectFontStyle _inactiveFontStyle =
        Quillfern::Localization::ProjectFontStyle::FootnoteMedium;

    // Finds its image (on its object) and its text ("Text" below it).
    void Init();
    // The active or inactive colours, and the language's font of the active or inactive style.
    void UpdateColorsAndText(bool isActive);
    // The text's localized-font binding; null until the first look was set.
    [[nodiscard]] Quillfern::Localization::LocalizedRichTextFont* LocalizedFont() const {
        return _localizedRichTextField;
    }

private:
    Engine::UI::Image* _btnImage = nullptr;
    Engine::UI::Text* _btnText = nullptr;
    Quillfern::Localization::LocalizedRichTextFont* _localizedRichTextField = nullptr;
};

// Lays the rows out again after the values were written: at the end of the
// frame each label gets the reference row's width less the padding, its
// value's width and the spacing; at the end of the next frame the labels
// get their texts.
class StatisticsContent : public Engine::Behaviour {
public:
    static constexpr float Spacing = 10;
    struct Cell {
        Engine::UI::RectTransform* name = nullptr;
        Engine::UI::Text* nameText = nullptr;
        Engine::UI::RectTransform* value = nullptr;
        std::string key;
    };
    Engine::UI::RectTransform* _cell = nullptr;
    std::vector<Cell> _cells;
    float PaddingX = 16, PaddingY = 16;
    std::function<std::string(const std::string&)> Localize;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Relayout();
    Engine::CallbackList<>::Token _token = 0;
};

class StatisticsVc : public SettingsSubWindow {
public:
    static constexpr const char* ScreenName = "statistics_screen";
    static constexpr const char* ResetDraw1Key = "stats_reset_draw_1_stats";
    static constexpr const char* ResetDraw3Key = "stats_reset_draw_3_stats";

    // Raised after the nine values were written (one event for all windows).
    static Engine::CallbackList<>& OnValuesSet();

    [[nodiscard]] std::string ScreenId() const override { return ScreenName; }
    [[nodiscard]] bool ShowsDraw1() const { return _draw1; }

protected:
    void OnInit() override;
    void SubscribeParts() override;

private:
    void TabClick(bool draw1);
    void SetValues();
    void Reset();

    std::shared_ptr<Scripts::Klondike::Statistics::StatsController> _stats;
    Engine::UI::Button* _draw1Button = nullptr;
    Engine::UI::Button* _draw3Button = nullptr;
    StatisticsTopButton* _draw1TopButton = nullptr;
    StatisticsTopButton* _draw3TopButton = nullptr;
    Engine::UI::Button* _resetValuesButton = nullptr;
    Engine::UI::Text* _resetValuesButtonText = nullptr;
    std::array<Engine::UI::Text*, 9> _values{};
    bool _draw1 = true;
    Engine::CallbackList<>::Token _resetToken = 0;
    Quillfern::Core::Subscription _closedToken;
};

}  // namespace Harrowdeck::Menus
