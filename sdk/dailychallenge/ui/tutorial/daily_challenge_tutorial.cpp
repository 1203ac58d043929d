#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial.h"

#include "engine/ui/text.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using Ctx = DailyChallengeContext;
using Page = Events::Core::CommonTutorialSliderPage;

constexpr float PictureHeight = 96;

std::shared_ptr<Page> MakePage(const std::string& key, const char* pictureKey) {
    auto object = T::Stretched(T::Shelf(), "DailyChallengeTutorialPage");
    object->SetActive(false);
    auto picture = T::Child(*object, "Picture", {0.5F, 1}, {0.5F, 1}, {PictureHeight, PictureHeight}, {0, -16});
    T::Rect(*picture).SetPivot({0.5F, 1});
    ThemedParts::Disc(*picture, pictureKey);
    auto description = T::Child(*object, "Description", {0, 1}, {1, 1}, {-48, 60}, {0, -PictureHeight - 28});
    T::Rect(*description).SetPivot({0.5F, 1});
    auto* text = T::Label(*description, "", 17, {1, 1, 1, 1});
    auto settings = text->Settings();
    settings.wrap = true;
    text->SetSettings(settings);
    auto page = object->AddComponent<Page>();
    page->_localizationKey = key;
    page->_additionalHeight = PictureHeight + 28;
    return page;
}

std::pair<std::string, bool> Translate(const std::string& key) {
    auto localization = Ctx::GetInstance<Localization::LocalizationControllerBase>();
    if (!localization) return {key, false};
    std::string text = localization->GetValueByKey(key);
    const bool arabic = localization->IsArabic();
    if (arabic) text = Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false);
    return {text, arabic};
}

}  // namespace

const DailyChallengeTutorialPages& GetDailyChallengeTutorialPages() {
    static DailyChallengeTutorialPages pages;
    const bool stale = pages.Pages.empty() || !pages.Pages.front()->GameObjectOrNull() ||
                       pages.Pages.front()->GetGameObject().IsDestroyPending();
    if (stale) {
        pages.Pages = {MakePage("dc_tutorial_page_1", "calendar_day_selected"),
                       MakePage("dc_tutorial_page_2", "cup_unlocked"),
                       MakePage("dc_tutorial_page_3", "calendar_day_progress_bar_default")};
    }
    return pages;
}

bool OpenDailyChallengeTutorial(UI::IWindowsManager& manager, int startIndex) {
    auto* windows = dynamic_cast<UI::WindowsManager*>(&manager);
    if (windows == nullptr) return false;
    Events::Core::CommonTutorialPopupSettings settings;
    settings.ScreenId = TutorialScreenId;
    settings.LocalizedTitle = Translate("dc_tutorial_title").first;
    settings.LocalizedButtonNext = Translate("dc_tutorial_continue").first;
    settings.LocalizedButtonDone = Translate("dc_tutorial_ok").first;
    settings.PagesTemplates = GetDailyChallengeTutorialPages().Pages;
    settings.SoundClick = [] {
        if (auto sound = Ctx::GetInstance<DailyChallengeSoundController>()) sound->PlayClick();
    };
    settings.Translator = Translate;
    settings.StartIndex = startIndex;
    return windows->Open<Events::Core::CommonTutorialPopupVc>(settings, true) != nullptr;
}

}  // namespace Quillfern::DailyChallenge
