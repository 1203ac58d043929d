/*
 * Builds the tutorial's templates in code and opens the popup. GetDailyChallengeTutorialPages
 * keeps the three pages in a static and rebuilds them when their objects are gone;
 * BuildDailyChallengeTutorialPopup assembles the window around an empty row, which the slider
 * fills with pages when the popup is shown. The object names are a contract: the popup and its
 * scaler look their parts up by name, so a renamed child still compiles but is no longer found.
 */
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_disc_sprite.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using ThemedParts::Disc;
using ThemedParts::Themed;

constexpr float PictureHeight = 96;

// A page: its picture (a theme-coloured disc with the page's white emblem on it) over its text.
std::shared_ptr<DailyChallengeTutorialSliderPage> MakePage(const std::string& key, const char* pictureKey,
                                                           const char* emblemKey) {
    auto object = T::Stretched(T::Shelf(), "DailyChallengeTutorialPage");
    object->SetActive(false);
    auto picture = T::Child(*object, "Picture", {0.5F, 1}, {0.5F, 1}, {PictureHeight, PictureHeight}, {0, -16});
    T::Rect(*picture).SetPivot({0.5F, 1});
    Disc(*picture, pictureKey);
    auto emblem = T::Child(*picture, "Emblem", {0.2F, 0.2F}, {0.8F, 0.8F}, {0, 0});
    auto* emblemImage = T::Paint(*emblem, {1, 1, 1, 1});
    emblemImage->raycastTarget = false;
    // Without a themed image for the key the emblem is hidden, since its plain white paint would
    // otherwise cover the middle of the disc.
    if (!UI::Elements::ThemedUiImage::Dress(*emblemImage, emblemKey)) emblem->SetActive(false);
    // The picture ends 16 + 96 = 112 below the page's top and the text starts at 96 + 28 = 124,
    // which leaves a gap of 12.
    auto description = T::Child(*object, "Description", {0, 1}, {1, 1}, {-48, 60}, {0, -PictureHeight - 28});
    T::Rect(*description).SetPivot({0.5F, 1});
    auto* text = T::Label(*description, "", 17, {1, 1, 1, 1});
    // Settings() is read into a local copy, so a change takes effect only once SetSettings writes
    // it back.
    auto settings = text->Settings();
    settings.wrap = true;
    text->SetSettings(settings);
    ThemedParts::TextColor(*text, "text_tutorial_description");
    auto page = object->AddComponent<DailyChallengeTutorialSliderPage>();
    page->_localizationKey = key;
    // The same 124 as the text's offset: a description 60 high makes the page 184 high.
    page->_additionalHeight = PictureHeight + 28;
    return page;
}

void Paginator(Engine::GameObject& popup) {
    auto paginator = T::Child(popup, "Paginator", {0.5F, 0}, {0.5F, 0}, {220, 16}, {0, 100});
    T::Rect(*paginator).SetPivot({0.5F, 0});
    auto dots = T::Stretched(*paginator, "Dots");
    auto row = dots->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // The layout only places the dots; with control and expansion off they keep their own 10 by 10
    // size.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    for (auto [name, key] : {std::pair{"Dot", "pagination_disable"}, {"ActiveDot", "pagination_enable"}}) {
        auto dot = T::Child(*dots, name, {0, 0}, {0, 0}, {10, 10});
        auto* image = T::Paint(*dot, ThemedParts::Color(key));
        image->SetSprite(DailyChallengeDiscSprite());
        image->raycastTarget = false;
    }
    // One transparent button covers the whole strip and is 8 units taller than it, so a tap need
    // not hit a dot.
    auto button = T::Child(*paginator, "PaginatorButton", {0, 0}, {1, 1}, {0, 8});
    T::Paint(*button, {0, 0, 0, 0});
    button->AddComponent<Engine::UI::Button>();
    auto component = paginator->AddComponent<DailyChallengePaginator>();
    component->SetInactiveColor(ThemedParts::Color("pagination_disable"));
    component->SetActiveColor(ThemedParts::Color("pagination_enable"));
}

}  // namespace

const DailyChallengeTutorialPages& GetDailyChallengeTutorialPages() {
    // Being static, the struct keeps its address across rebuilds, so a settings pointer to it
    // stays valid.
    static DailyChallengeTutorialPages pages;
    // True on the first call and again once the first page's object is destroyed or about to be.
    // The first page answers for all three because they are made together.
    const bool stale = pages.Pages.empty() || !pages.Pages.front()->GameObjectOrNull() ||
                       pages.Pages.front()->GetGameObject().IsDestroyPending();
    if (stale) {
        pages.Pages = {MakePage("dc_tutorial_page_1", "calendar_day_selected", "tutorial_page_1"),
                       MakePage("dc_tutorial_page_2", "cup_unlocked", "tutorial_page_2"),
                       MakePage("dc_tutorial_page_3", "calendar_day_progress_bar_default", "tutorial_page_3")};
    }
    return pages;
}

std::shared_ptr<DailyChallengeTutorialPopupVc> BuildDailyChallengeTutorialPopup() {
    auto root = T::TemplateRoot("DailyChallengeTutorialPopup");
    root->SetActive(false);
    // The popup reads its texts and its click sound through these services.
    HandDailyChallengeServices(*root);
    auto back = T::Stretched(*root, "Back");
    Themed(*back, "back_tutorial");

    auto popup = T::Centered(*root, "Popup", {327, 520});
    popup->AddComponent<Engine::UI::CanvasGroup>();
    Themed(*popup, "bg_gradient_bottom", "bg_gradient_top");
    auto title = T::Child(*popup, "Title", {0, 1}, {1, 1}, {-48, 30}, {0, -32});
    T::Rect(*title).SetPivot({0.5F, 1});
    auto* titleText = T::Label(*title, "", 24, {1, 1, 1, 1});
    auto settings = titleText->Settings();
    settings.wrap = true;
    settings.bold = true;
    titleText->SetSettings(settings);
    titleText->raycastTarget = false;
    ThemedParts::TextColor(*titleText, "text_tutorial_title");

    auto viewer = T::Stretched(*popup, "Viewer");
    T::Paint(*viewer, {0, 0, 0, 0});
    viewer->AddComponent<Engine::UI::Mask>()->showMaskGraphic = false;
    auto scroll = viewer->AddComponent<Engine::UI::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    viewer->AddComponent<UI::DragListener>();
    // Pinned to the viewer's left edge with its pivot there, so x = 0 shows page 0 and x = -327
    // shows page 1.
    auto row = T::Child(*viewer, "Row", {0, 0}, {0, 1}, {327, 0});
    T::Rect(*row).SetPivot({0, 0.5F});

    Paginator(*popup);

    // The button takes 26 to 82 above the popup's bottom and the dots 100 to 116; both are
    // anchored to the bottom, so they keep these places when the scaler changes the popup's
    // height.
    auto button = T::Child(*popup, "Button", {0.5F, 0}, {0.5F, 0}, {220, 56}, {0, 26});
    T::Rect(*button).SetPivot({0.5F, 0});
    Themed(*button, "button_default");
    button->AddComponent<Engine::UI::Button>();
    auto* label = T::Label(*T::Stretched(*button, "Label"), "", 18, {1, 1, 1, 1});
    auto labelSettings = label->Settings();
    labelSettings.bold = true;
    label->SetSettings(labelSettings);
    label->raycastTarget = false;
    ThemedParts::TextColor(*label, "button_text");
    button->AddComponent<DailyChallengeTutorialPopupButton>();

    root->AddComponent<DailyChallengePopupVcAnimation>();
    root->AddComponent<DailyChallengePopupScaler>();
    root->AddComponent<DailyChallengeTutorialSlider>();
    auto window = root->AddComponent<DailyChallengeTutorialPopupVc>();
    window->isOneOff = true;
    return window;
}

bool OpenDailyChallengeTutorial(UI::IWindowsManager& manager, const DailyChallengeTutorialSettings& settings) {
    // Open<> is called on the concrete manager, so another implementation of the interface gives
    // false. The settings hold only a pointer to the pages, which must still exist when the popup
    // is shown.
    auto* windows = dynamic_cast<UI::WindowsManager*>(&manager);
    if (windows == nullptr) return false;
    return windows->Open<DailyChallengeTutorialPopupVc>(settings, true) != nullptr;
}

}  // namespace Quillfern::DailyChallenge
