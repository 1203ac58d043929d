#pragma once
// A medal cell of the Events tab: the award's title, the date it was
// received, its picture and, for ranked results, a crown with the place.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/ui/text.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/core/settings/awards_manager_settings.h"
#include "sdk/awards/formats/records/award_event_model.h"
#include "sdk/awards/ui/cells/awards_cell_abstract.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Quillfern::Localization {
class LocalizedRichTextFont;
class UiRichText;
}  // namespace Quillfern::Localization

namespace Quillfern::Awards {

namespace Extensions {
// True with the medal kind for 0, 100, 200, 300 or 400; false with None otherwise.
bool TryConvertToMedalSubType(std::uint32_t val, MedalSubType& subType);
}  // namespace Extensions

class EventCellCrownView : public Engine::Behaviour {
public:
    static constexpr Localization::ProjectFontStyle DefaultNumberStyle = Localization::ProjectFontStyle::FootnoteMedium;
    static constexpr Localization::ProjectFontStyle BigNumberStyle = Localization::ProjectFontStyle::Caption2Bold;

    // No settings: the crown hides. Otherwise the crown picture and the
    // place in its colour, in the big-number style from 100 up.
    void SetCrown(const std::optional<CrownSettings>& crownSettings, std::uint32_t place);
    void SetActive(bool state);

    [[nodiscard]] Engine::GameObject* Root() const { return _root; }
    [[nodiscard]] Engine::UI::Text* RankText() const { return _rankText; }
    [[nodiscard]] Localization::LocalizedRichTextFont* RankFont() const { return _rankFont; }

protected:
    void Awake() override;

private:
    Engine::GameObject* _root = nullptr;
    Engine::UI::Image* _crown = nullptr;
    Engine::UI::Text* _rankText = nullptr;
    Localization::LocalizedRichTextFont* _rankFont = nullptr;
};

class EventCellView : public AwardsCellAbstract {
public:
    EventCellView() = default;
    // A copy takes the settings only; it makes its own crown.
    EventCellView(const EventCellView& other)
        : AwardsCellAbstract(other), MedalSize(other.MedalSize), CrownTemplate(other.CrownTemplate) {}
    EventCellView& operator=(const EventCellView&) = delete;

    Engine::Vector2 MedalSize{77, 100};
    // Copied under the icon the first time a medal needs a crown; null: no crowns.
    std::shared_ptr<const Engine::GameObject> CrownTemplate;

    void SetData(DataModels::AbstractAwardModel& award) override;
    void SetNewData(DataModels::AbstractAwardModel& award) override;
    void Deactivate() override;
    void ProceedAdditionalParams(const std::optional<std::map<std::uint16_t, std::uint32_t>>& params);

    [[nodiscard]] EventCellCrownView* Crown() const { return _crown; }

protected:
    void Awake() override;
    void AfterSetSprite() override;

private:
    void HideCrown();

    Engine::UI::Text* _title = nullptr;
    Localization::LocalizedRichTextFont* _titleFont = nullptr;
    Localization::UiRichText* _titleRich = nullptr;
    Engine::UI::Text* _time = nullptr;
    EventCellCrownView* _crown = nullptr;
    bool _crownCreated = false;
};

}  // namespace Quillfern::Awards
