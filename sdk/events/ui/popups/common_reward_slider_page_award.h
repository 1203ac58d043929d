#pragma once
// CommonRewardSliderPageAward: a reward page that shows an award's picture.
// Its datum is the award id (an unsigned 32-bit number); the picture comes
// from the events controller's awards sub-controller. While it loads, the
// award image ("AwardImage") shows the spinner picture at the spinner size in
// the theme colour of _colorKeySpinner and turns (the CommonEventsSpinner on
// the image); the award then shows at the award size in white, or, when it
// cannot be had, the no-connection picture at its size in the colour of
// _colorKeyNoWifi. A picture that arrives after the page is gone is dropped.
//
//   page->ShowAndGetHeight(std::any(std::uint32_t{31}));

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/render/sprite.h"
#include "sdk/events/ui/popups/common_slider_pages.h"
#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {

class CommonEventsSpinner;

class CommonRewardSliderPageAward : public CommonRewardSliderPage {
public:
    Engine::Vector2 _awardSize{96, 96};
    Engine::Vector2 _spinnerSize{40, 40};
    Engine::Vector2 _noWifiSize{64, 64};
    std::shared_ptr<const Engine::Sprite> _spinnerSprite;
    std::shared_ptr<const Engine::Sprite> _noWifiSprite;
    std::string _colorKeySpinner;
    std::string _colorKeyNoWifi;
    bool _isShowAward = false;
    bool _isShowPlaceholder = false;
    bool _isShowSkeleton = false;  // the loading state

    CommonRewardSliderPageAward() = default;
    // A copy of a template takes its settings, not its state.
    CommonRewardSliderPageAward(const CommonRewardSliderPageAward& other);

    using CommonTextSliderPage::ShowAndGetHeight;
    // An award id datum starts its picture's load; the height is the reward page's.
    float ShowAndGetHeight(const std::any& datum) override;
    // The theme colours of the loading and no-connection pictures (white when the theme has none).
    [[nodiscard]] virtual Themes::Color GetSpinnerColor() const;
    [[nodiscard]] virtual Themes::Color GetNoWifiColor() const;
    // Gives the shown picture back and clears the image.
    void OnDestroyed() override;

private:
    // The image part; null once it is gone.
    std::shared_ptr<Engine::UI::Image> AwardImage();
    void ShowLoading();
    void OnAwardSprite(bool success, const std::shared_ptr<const Engine::Sprite>& sprite);
    void Show(const std::shared_ptr<const Engine::Sprite>& sprite, Engine::Vector2 size, const Themes::Color& color);
    void SetSpinning(bool on);

    Engine::Handle<Engine::UI::Image> _awardImage;
    bool _awardImageLooked = false;
};

}  // namespace Quillfern::Events::Core
