/*
 * Drives the paged tutorial popup on top of the slide base class: it reports page steps to
 * analytics and resizes the body to the title's text. Opening reports the first step, then either
 * starts the fitting routine or leaves a flag that the show step picks up. That flag and the
 * routine handle are the shared layout state, and StopLayout clears both on closing, on
 * destruction and before a new start. Reports depend on IsRecordValid, while the base class calls
 * run with or without a valid record. The closing function makes the popup and its slide
 * components available to templates by name.
 */
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"

#include "engine/assets/template_fields.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/tutorial/tutorial_slide_configurators.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {
using A = TournamentsAnalytics;
}  // namespace

template <typename T>
void TournamentsSlidedPopUpVcBase<T>::ShowLogic(UI::Callback onComplete) {
    UI::SlidedPopUpVc<T>::ShowLogic(std::move(onComplete));
    if (const auto* record = this->Settings()) this->ApplySorting(record->OverrideSorting, record->SortingOrder);
}

// ShowLogic's body is visible only in this source file, so the code for this record type is
// instantiated here. A popup with another record type needs its own line.
template class TournamentsSlidedPopUpVcBase<TournamentWithStepsSettings>;

bool TournamentsTutorialPopUpVc::IsRecordValid() const {
    const auto* record = Settings();
    return record != nullptr && record->Tournament != nullptr;
}

void TournamentsTutorialPopUpVc::OnInit() {
    TournamentsSlidedPopUpVcBase::OnInit();
    _content = UI::FindRect(*this, "Content");
    _titleLocalization = UI::FindPart<Localization::LocalizedRichTextField>(*this, "Title");
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
}

void TournamentsTutorialPopUpVc::OnOpen() {
    TournamentsSlidedPopUpVcBase::OnOpen();
    if (!IsRecordValid()) return;
    const auto* record = Settings();
    // The first screen is reported here because SendOnBoardingStep covers only moves between two
    // different pages. An absent placement is sent as an empty string.
    A::TournamentScreenWithStep(record->Tournament->Name, A::PopupType::tr_onboarding, record->Placement.value_or(""),
                                1);
    // StartLayout overwrites the handle, so a routine left from an earlier opening is stopped
    // first and two fits are not pending together.
    StopLayout();
    // A popup shown before is hidden (inactive) when it is opened again, and
    // an inactive behaviour cannot run a routine: it starts once shown.
    const auto* object = GameObjectOrNull();
    if (object != nullptr && object->ActiveInHierarchy()) {
        StartLayout();
    } else {
        _layoutOnShow = true;
    }
}

void TournamentsTutorialPopUpVc::ShowLogic(UI::Callback onComplete) {
    TournamentsSlidedPopUpVcBase::ShowLogic(std::move(onComplete));
    // Comes after the base step, since the routine needs an active object. The flag is set only
    // when OnOpen had to defer, so an ordinary opening does not start a second routine here.
    if (_layoutOnShow) StartLayout();
}

void TournamentsTutorialPopUpVc::StartLayout() {
    _layoutOnShow = false;
    _layoutRoutine = StartRoutine(FitLayout(Engine::Handle<TournamentsTutorialPopUpVc>(*this)));
}

// Static, with a handle instead of this: the popup may be destroyed during the wait, and then
// Get() yields nothing and the routine ends without touching a member.
Engine::Routine TournamentsTutorialPopUpVc::FitLayout(Engine::Handle<TournamentsTutorialPopUpVc> self) {
    co_await Engine::Wait::Frames(3);
    auto popup = self.Get();
    if (!popup) co_return;
    // Runs before the measurement, so text written here counts in the height. A title with no
    // localized component is measured with the text it already has.
    if (popup->_titleLocalization != nullptr) popup->_titleLocalization->OnStarted();
    if (popup->_title == nullptr || popup->_content == nullptr) co_return;
    (void)popup->_title->Layout();  // the mesh at once, so the height is current
    // Only the height changes. A title preferring 84 with ContentHeightExceptHeader at 260 gives a
    // body of 344.
    const auto size = popup->_content->SizeDelta();
    popup->_content->SetSizeDelta({size.x, popup->_title->PreferredHeight() + popup->ContentHeightExceptHeader});
}

void TournamentsTutorialPopUpVc::SendOnBoardingStep(int stepNumber, int fromPage) {
    if (stepNumber == fromPage || !IsRecordValid()) return;
    const auto* record = Settings();
    const auto& name = record->Tournament->Name;
    // One move sends two events, the action on the page left and then the page entered. Going from
    // 2 to 1 sends back with step 2, then the screen with step 1.
    A::TournamentScreenActionWithStep(name, A::PopupType::tr_onboarding,
                                      fromPage < stepNumber ? A::CloseAction::continue_ : A::CloseAction::back,
                                      fromPage);
    A::TournamentScreenWithStep(name, A::PopupType::tr_onboarding, record->Placement.value_or(""), stepNumber);
}

void TournamentsTutorialPopUpVc::ClosePopUp() {
    if (IsRecordValid()) {
        const auto* record = Settings();
        // The ok action carries the page count as its step, since the button closes from the last
        // slide: three pages give 3. A record without a page list gives 0.
        const int pages = record->Pages ? static_cast<int>(record->Pages->Pages.size()) : 0;
        A::TournamentScreenActionWithStep(record->Tournament->Name, A::PopupType::tr_onboarding, A::CloseAction::ok,
                                          pages);
    }
    TournamentsSlidedPopUpVcBase::ClosePopUp();
    StopLayout();
}

void TournamentsTutorialPopUpVc::RequestButtonSound() {
    const auto* root = TournamentsController::Instance();
    // Each link may be absent, the root, its data or the adapter, and then the press is silent.
    if (root != nullptr && root->Data() && root->Data()->SoundsAdapter) {
        root->Data()->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
    }
}

void TournamentsTutorialPopUpVc::OnDestroyed() {
    TournamentsSlidedPopUpVcBase::OnDestroyed();
    StopLayout();
}

void TournamentsTutorialPopUpVc::StopLayout() {
    _layoutOnShow = false;
    // The handle is empty when nothing was started, so a call from OnDestroyed after ClosePopUp
    // has nothing left to stop.
    if (_layoutRoutine) _layoutRoutine->Stop();
    _layoutRoutine.reset();
}

void RegisterTournamentsTutorialComponents(Engine::Assets::ComponentRegistry& registry) {
    namespace A = Engine::Assets;
    // The popup's name stands for all three types, as they are registered together and the popup
    // comes first.
    if (registry.Find("TournamentsTutorialPopUpVc") != nullptr) return;
    auto& entry = A::RegisterType<TournamentsTutorialPopUpVc>(registry, "TournamentsTutorialPopUpVc");
    A::Field<TournamentsTutorialPopUpVc>(entry, "contentHeightExceptHeader",
                                         [](TournamentsTutorialPopUpVc& popup, const nlohmann::json& j) {
                                             return A::ReadFloat(j, popup.ContentHeightExceptHeader);
                                         });
    // The slides' text, and the slides' text and picture.
    auto textFields = []<typename C>(Engine::Assets::ComponentRegistry::Entry& slide) {
        A::Field<C>(slide, "_text", [](C& c, const nlohmann::json& j) { return A::ReadString(j, c.TextPart); });
        A::Field<C>(slide, "key", [](C& c, const nlohmann::json& j) { return A::ReadString(j, c.Key); });
        A::Field<C>(slide, "_slideIndex", [](C& c, const nlohmann::json& j) { return A::ReadInt(j, c.SlideIndex); });
    };
    // The lambda has no argument from which the component type could be deduced, so the type is
    // given through operator().
    textFields.operator()<TutorialSlideTextConfigurator>(
        A::RegisterType<TutorialSlideTextConfigurator>(registry, "TutorialSlideTextConfigurator"));
    using P = TutorialSlideConfigurator;
    auto& pictured = A::RegisterType<P>(registry, "TutorialSlideConfigurator");
    // The picture slide's entry is separate from the text slide's, so the inherited fields are
    // added to it again.
    textFields.operator()<P>(pictured);
    A::Field<P>(pictured, "_image", [](P& c, const nlohmann::json& j) { return A::ReadString(j, c.ImagePart); });
    // A sprite as the theme catalogue names one: {"Atlas": "ui", "Name": "star_unlocked"}.
    auto sprite = [](Themes::Sprite& out, const nlohmann::json& j) -> A::FieldError {
        // Name is required and Atlas optional: without Atlas the sprite gets an empty atlas name.
        // On an error the component's sprite keeps its previous value.
        if (!j.is_object() || !j.contains("Name") || !j["Name"].is_string() ||
            (j.contains("Atlas") && !j["Atlas"].is_string()))
            return "a sprite {\"Atlas\": ..., \"Name\": ...} is expected";
        out = Themes::Sprite{j.value("Atlas", std::string()), j["Name"].get<std::string>()};
        return std::nullopt;
    };
    // The helper is captured by value because the registered setters outlive this function's
    // locals.
    A::Field<P>(pictured, "_spriteStars", [sprite](P& c, const nlohmann::json& j) { return sprite(c.SpriteStars, j); });
    A::Field<P>(pictured, "_spriteCup", [sprite](P& c, const nlohmann::json& j) { return sprite(c.SpriteCup, j); });
}

}  // namespace Quillfern::Tournaments
