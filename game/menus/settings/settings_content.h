#pragma once
// SettingsContent: fits the settings screen's rows to their texts. Titles of
// rows with a value text at their right end stop 5 units before that text;
// rows whose text may take two lines (the privacy rows) grow with it; the
// privacy-preferences row shows only where the platform offers it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Native {
class IQuillAppController;
}
namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Harrowdeck::Menus {

// The height rule of a row whose title may wrap: above 30 units of text the
// row is the text's height plus 22, else one line of 44. The title stands on
// the row's midline at its left either way.
inline constexpr float MaxHeightSingleText = 30;
inline constexpr float CellHeightSingleText = 44;
inline constexpr float CellOffsetText = 22;
[[nodiscard]] constexpr float TextRowHeight(float textHeight) {
    return textHeight > MaxHeightSingleText ? textHeight + CellOffsetText : CellHeightSingleText;
}
// Sets the title left on its midline and returns the row height for its text.
float FitTextRow(Engine::UI::Text& title);

class SettingsContent : public Engine::Behaviour {
public:
    static constexpr float Spacing = 5;

    // A row with a value text: its title part, the value text part and the title's key.
    struct SettingsCell {
        Engine::UI::RectTransform* titleRect = nullptr;
        Engine::UI::Text* titleText = nullptr;
        Engine::UI::Text* modeText = nullptr;
        std::string key;
    };
    struct SettingsCellPrivacy {
        Engine::UI::Text* titleText = nullptr;
        Engine::UI::LayoutElement* titleElement = nullptr;
    };

    // Template data: the rows by part name. A value row's title is its "RowTitle".
    std::vector<std::pair<std::string, std::string>> _valueRows;    // {row, value text}
    std::vector<std::pair<std::string, std::string>> _privacyRows;  // {row, title}
    std::string _privacyPreferencesRow = "PrivacyPreferencesButton";
    std::string _privacyRightsRow = "PrivacyRightsButton";
    Engine::UI::SpritePtr _lastItemSprite, _middleItemSprite;

    SettingsContent() = default;
    SettingsContent(const SettingsContent& other);

    // After the end of the frame, fits every privacy row to its title.
    void FixHeight();
    // Shows the privacy-preferences row exactly when the platform offers it; the rights row
    // below it then draws as a middle row.
    void UpdatePrivacyPreferencesAvailability();

    [[nodiscard]] const std::vector<SettingsCell>& Cells() const { return _cells; }
    [[nodiscard]] const std::vector<SettingsCellPrivacy>& PrivacyCells() const { return _cellsPrivacy; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindCells();
    void Refit();
    Engine::Routine ResizeRows();
    Engine::Routine FixHeightRoutine();

    std::vector<SettingsCell> _cells;
    std::vector<SettingsCellPrivacy> _cellsPrivacy;
    Engine::GameObject* _privacyPreferencesButton = nullptr;
    Engine::UI::Image* _privacyRightsBackgroundImage = nullptr;
    std::shared_ptr<Quillfern::Localization::ILocalizationController> _localization;
    std::shared_ptr<Quillfern::Native::IQuillAppController> _app;
    Quillfern::Core::Subscription _languageToken;
    Engine::RoutineHandle _resize, _fix;
    bool _found = false;
};

}  // namespace Harrowdeck::Menus
