#pragma once
// The pieces of the daily challenge's tutorial popup. The page strip, its
// pages, the page dots, the state button and the show / hide animation are
// the framework's generic popup parts (sdk/events); the module names them
// for its own templates. The size fitter is the common popups' with the
// module's height rule: the title is kept between two heights and inset
// from the sides.

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/common/themes/common_multi_translate_button_base.h"
#include "sdk/events/core/common/themes/common_slider_base.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_animation.h"
#include "sdk/events/ui/popups/common_popup_scalers.h"
#include "sdk/events/ui/popups/common_slider_pages.h"
#include "sdk/events/ui/popups/common_slider_popups.h"

namespace Quillfern::DailyChallenge {

using DailyChallengeSliderPageBase = Events::Core::CommonSliderPageBase;
template <typename T>
using DailyChallengeSliderBase = Events::Core::CommonSliderBase<T>;
// A tutorial page: its description and, with _updateLogoSize, the picture
// ("Picture", stretched over the page) given the room the text leaves.
class DailyChallengeTutorialSliderPage : public Events::Core::CommonTutorialSliderPage {
public:
    bool _updateLogoSize = false;

    using Events::Core::CommonTutorialSliderPage::ShowAndGetHeight;
    // The description's height plus the extra height; with _updateLogoSize
    // the picture's height offset becomes minus the description's height.
    float ShowAndGetHeight() override;
};
using DailyChallengeTutorialSlider = Events::Core::CommonTutorialSlider;
using GetTutorialSlideTranslation = Events::Core::GetTutorialSlideTranslation;
using DailyChallengePaginator = Events::Core::CommonPaginator;
template <typename T>
using DailyChallengeMultiTranslateButtonBase = Events::Core::CommonMultiTranslateButtonBase<T>;
using CommonTutorialButtonStates = Events::Core::CommonTutorialButtonStates;
using DailyChallengeTutorialPopupButton = Events::Core::CommonTutorialPopupButton;
// Backdrop "Back" and body "Popup": the body grows from 0.785 while both fade in.
using DailyChallengePopupVcAnimation = Events::Core::CommonEventCorePopupVcAnimation;

// Fits the popup to the screen's width (the common popups' sizing) and to
// its tallest page. Parts by name in the popup's tree: "Popup", "Title" and
// "Viewer", found at the first fitting.
class DailyChallengePopupScaler : public Events::Core::CommonPopupScalerBase {
public:
    float _constHeight = 198;
    float _heightBeforeTitle = 32;
    float _titleMinHeight = 28;
    float _titleMaxHeight = 56;
    float _titleOffset = 24;

    DailyChallengePopupScaler() = default;
    // A copy keeps the lengths and binds its own tree.
    DailyChallengePopupScaler(const DailyChallengePopupScaler& other);

    // Width at most _maxWidth and _minIndent clear of both edges of
    // `parent`; without a parent _maxWidth and the popup is left as it is.
    void ConfigureWidth(const Engine::UI::RectTransform* parent);
    // The title between its two heights, the viewer below it, and the popup
    // as tall as the title, the fixed parts and the tallest page.
    void ConfigureHeight(float titleHeight, float viewerHeight);

private:
    void BindOnce();

    bool _bound = false;
    Engine::UI::RectTransform* _viewerRt = nullptr;
};

}  // namespace Quillfern::DailyChallenge
