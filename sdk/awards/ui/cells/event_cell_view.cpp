/*
 * Fills a medal cell and, for medals that carry the right parameters, a crown with the player's
 * rank on top of the picture. SetData writes the texts and asks for the picture; AfterSetSprite
 * then sizes and enables the parts and passes the medal's parameters to ProceedAdditionalParams.
 * That method needs a crown type, a rank and matching crown settings, and hides the crown when one
 * of them is absent. The crown object is made on first need and reused for later medals.
 */
#include "sdk/awards/ui/cells/event_cell_view.h"

#include <string>

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

bool Extensions::TryConvertToMedalSubType(std::uint32_t val, MedalSubType& subType) {
    // The cast is reached only by the listed values. A value such as 250 sets None and returns
    // false, so subType is written on both paths.
    switch (val) {
        case 0:
        case 100:
        case 200:
        case 300:
        case 400:
            subType = static_cast<MedalSubType>(val);
            return true;
        default:
            subType = MedalSubType::None;
            return false;
    }
}

// --- the crown -------------------------------------------------------------------

void EventCellCrownView::Awake() {
    _root = &GetGameObject();
    _crown = GetGameObject().GetComponent<Engine::UI::Image>().get();
    _rankText = UI::FindPart<Engine::UI::Text>(*this, "Rank");
    // The font component does not copy with a template: each crown adds its own.
    if (_rankText) {
        auto& rank = _rankText->GetGameObject();
        auto font = rank.GetComponent<Localization::LocalizedRichTextFont>();
        _rankFont = font ? font.get() : rank.AddComponent<Localization::LocalizedRichTextFont>().get();
    }
}

void EventCellCrownView::SetCrown(const std::optional<CrownSettings>& crownSettings, std::uint32_t place) {
    if (!crownSettings) {
        SetActive(false);
        return;
    }
    // The style changes at three digits: 99 still uses DefaultNumberStyle, 100 uses
    // BigNumberStyle.
    if (_rankFont) _rankFont->SetProjectFontStyle(place < 100 ? DefaultNumberStyle : BigNumberStyle);
    SetActive(true);
    if (_crown) _crown->SetSprite(crownSettings->CrownSprite);
    if (_rankFont) _rankFont->OnStarted();
    if (_rankText) {
        _rankText->SetText(std::to_string(place));
        _rankText->SetColor(crownSettings->RankColor);
    }
}

void EventCellCrownView::SetActive(bool state) {
    if (_root) _root->SetActive(state);
}

// --- the medal -------------------------------------------------------------------

void EventCellView::Awake() {
    AwardsCellAbstract::Awake();
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _titleFont = UI::FindPart<Localization::LocalizedRichTextFont>(*this, "Title");
    _titleRich = UI::FindPart<Localization::UiRichText>(*this, "Title");
    _time = UI::FindPart<Engine::UI::Text>(*this, "Time");
}

void EventCellView::SetNewData(DataModels::AbstractAwardModel& award) {
    // The old picture goes back while its own award is still set, before SetData puts the new one
    // in its place.
    ReleaseGraphic();
    SetData(award);
}

void EventCellView::SetData(DataModels::AbstractAwardModel& award) {
    auto* manager = TakeManager();
    SetAward(&award);
    GetGameObject().SetActive(true);
    if (manager) {
        if (_title) _title->SetText(manager->GetAwardLocalized(award));
        if (_time) _time->SetText(manager->Texts().GetCollectedDateTextLocalized(award.ReceivedTimestamp()));
    }
    RequestSprite();
    // The crown waits for the picture.
    if (_crown && _icon && !_icon->Enabled()) _crown->SetActive(false);
}

void EventCellView::Deactivate() {
    GetGameObject().SetActive(false);
    ReleaseGraphic();
    // Only after ReleaseGraphic, which returns a picture only while an award is set. With no
    // award, a late answer fails the comparison in SetSprite and its picture goes straight back to
    // the manager.
    SetAward(nullptr);
    if (_title) _title->SetEnabled(false);
    if (_time) _time->SetEnabled(false);
    AwardsCellAbstract::Deactivate();
}

void EventCellView::AfterSetSprite() {
    if (_titleFont) _titleFont->OnStarted();
    if (_title && _titleRich && Manager) {
        if (auto* rect = UI::FindRect(*_title, ".")) {
            // The title's height follows its localized text while the width stays as it was, so a
            // longer title can take more lines.
            const float height = Manager->Texts().FixMultilineTextExtended(*_titleRich);
            rect->SetSizeDelta({rect->SizeDelta().x, height});
        }
    }
    if (_title) {
        _title->SetColor(Palette::Label);
        _title->SetEnabled(true);
    }
    if (_time) {
        _time->SetColor(Palette::Label2);
        _time->SetEnabled(true);
    }
    if (_icon) {
        _icon->SetColor(Engine::Color::White());
        if (auto* rect = UI::FindRect(*_icon, ".")) rect->SetSizeDelta(MedalSize);
        _icon->SetEnabled(true);
    }
    // An award that is not a medal gives null here and is passed on as having no parameters, which
    // hides a crown left from an earlier medal.
    const auto* medal = dynamic_cast<const DataModels::AwardEventModel*>(Award());
    ProceedAdditionalParams(medal ? medal->AdditionalParams : std::nullopt);
}

void EventCellView::HideCrown() {
    if (_crown) _crown->SetActive(false);
}

void EventCellView::ProceedAdditionalParams(const std::optional<std::map<std::uint16_t, std::uint32_t>>& params) {
    using Keys = Constants::AdditionalParams;
    if (!params || params->empty()) return HideCrown();
    const auto type = params->find(Keys::CrownTypeKey);
    const auto rank = params->find(Keys::RankKey);
    // Both keys are needed: a type without a rank leaves no number to show, and a rank without a
    // type selects no crown.
    if (type == params->end() || rank == params->end()) return HideCrown();
    MedalSubType subType = MedalSubType::None;
    // Two checks, because a successful conversion may still yield None. A type of 200 with a rank
    // of 57 goes on to the settings lookup, while a type of 250 stops here.
    if (!Extensions::TryConvertToMedalSubType(type->second, subType) || subType == MedalSubType::None) {
        return HideCrown();
    }
    // A missing manager, missing crown settings or a type without an entry all end as empty
    // settings, so one check below covers them.
    const auto* crowns = Manager ? Manager->Settings().GetCrownAwardSettings() : nullptr;
    const auto settings = crowns ? crowns->TryGetSettingsByMedalType(type->second) : std::nullopt;
    if (!settings) return HideCrown();
    // Made once per cell, as a child of the icon so that it moves with the picture. Without a
    // template or an icon _crown stays null and the medal is shown without a crown.
    if (!_crownCreated && CrownTemplate && _icon) {
        auto crown = UI::Spawn(*CrownTemplate, &_icon->GetTransform());
        _crown = crown->GetComponent<EventCellCrownView>().get();
        _crownCreated = true;
    }
    if (_crown) _crown->SetCrown(settings, rank->second);
}

}  // namespace Quillfern::Awards
