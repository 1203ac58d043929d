/*
 * Fills a reward page's image with an award's picture, which may arrive long after the page is
 * shown. ShowAndGetHeight puts up the spinner, asks the awards sub-controller for the sprite and
 * at once returns a height that does not wait for it. The answer comes back through a handle to
 * OnAwardSprite, which stops the spinner and shows either the award or the placeholder. The state
 * flags record which picture is up, and OnDestroyed reads them to decide whether a sprite must be
 * released.
 */
#include "sdk/events/ui/popups/common_reward_slider_page_award.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/ui/common/common_events_spinner.h"
#include "sdk/events/ui/common/themed_ui_targets.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

namespace {

constexpr const char* AwardImagePart = "AwardImage";

// An empty key skips the lookup and gives white. White is assigned again after a failed lookup, so
// nothing a provider wrote before failing can leak out.
Themes::Color ThemeColor(const std::string& key) {
    Themes::Color color{1, 1, 1, 1};
    if (!key.empty() && !Themes::ThemeManager::GetColorStatic(key, color)) color = {1, 1, 1, 1};
    return color;
}

// Null both when there is no controller and when its awards object is of another type; the caller
// treats the two alike.
SubControllerAwards* Awards() {
    auto* controller = EventsController::Instance();
    return controller != nullptr ? dynamic_cast<SubControllerAwards*>(controller->Awards()) : nullptr;
}

}  // namespace

// The image handle and its looked-up flag are left at their defaults, so the copy finds its own
// image instead of drawing into the template's.
CommonRewardSliderPageAward::CommonRewardSliderPageAward(const CommonRewardSliderPageAward& other)
    : CommonRewardSliderPage(other),
      _awardSize(other._awardSize),
      _spinnerSize(other._spinnerSize),
      _noWifiSize(other._noWifiSize),
      _spinnerSprite(other._spinnerSprite),
      _noWifiSprite(other._noWifiSprite),
      _colorKeySpinner(other._colorKeySpinner),
      _colorKeyNoWifi(other._colorKeyNoWifi) {}

std::shared_ptr<Engine::UI::Image> CommonRewardSliderPageAward::AwardImage() {
    // The search runs once, even if it finds nothing; an image part added later is not picked up.
    if (!_awardImageLooked) {
        _awardImageLooked = true;
        if (auto* image = UI::FindPart<Engine::UI::Image>(*this, AwardImagePart)) _awardImage = Engine::Handle(*image);
    }
    return _awardImage.Get();
}

float CommonRewardSliderPageAward::ShowAndGetHeight(const std::any& datum) {
    // any_cast needs the exact type: a datum holding int 31 or the string "31" gives null here and
    // starts no load.
    if (const auto* awardId = std::any_cast<std::uint32_t>(&datum)) {
        // The loading state must come before the request, because an answer given inside the call
        // would otherwise be covered by the spinner.
        ShowLoading();
        Engine::Handle<CommonRewardSliderPageAward> self(*this);
        auto answer = [self](bool success, const AwardSprite& sprite) {
            if (auto page = self.Get()) page->OnAwardSprite(success, sprite);
        };
        if (auto* awards = Awards()) {
            awards->GetAwardSprite(*awardId, answer);
        } else {
            answer(false, nullptr);
        }
    }
    return CommonRewardSliderPage::ShowAndGetHeight();
}

Themes::Color CommonRewardSliderPageAward::GetSpinnerColor() const {
    return ThemeColor(_colorKeySpinner);
}

Themes::Color CommonRewardSliderPageAward::GetNoWifiColor() const {
    return ThemeColor(_colorKeyNoWifi);
}

void CommonRewardSliderPageAward::ShowLoading() {
    _isShowSkeleton = true;
    Show(_spinnerSprite, _spinnerSize, GetSpinnerColor());
    SetSpinning(true);
}

void CommonRewardSliderPageAward::OnAwardSprite(bool success, const std::shared_ptr<const Engine::Sprite>& sprite) {
    // Covers a page whose OnDestroyed has run while the handle can still reach it.
    if (IsPageDestroyed) return;
    if (_isShowSkeleton) {
        _isShowSkeleton = false;
        SetSpinning(false);
    }
    if (success && sprite) {
        _isShowAward = true;
        _isShowPlaceholder = false;
        // White leaves the award's own colours untinted, unlike the two themed pictures.
        Show(sprite, _awardSize, {1, 1, 1, 1});
        return;
    }
    _isShowPlaceholder = true;
    Show(_noWifiSprite, _noWifiSize, GetNoWifiColor());
}

void CommonRewardSliderPageAward::Show(const std::shared_ptr<const Engine::Sprite>& sprite, Engine::Vector2 size,
                                       const Themes::Color& color) {
    const auto image = AwardImage();
    if (image == nullptr) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&image->GetTransform())) rect->SetSizeDelta(size);
    image->SetSprite(sprite);
    image->SetColor(ToEngineColor(color));
}

void CommonRewardSliderPageAward::SetSpinning(bool on) {
    const auto image = AwardImage();
    if (image == nullptr) return;
    if (auto spinner = image->GetGameObject().GetComponent<CommonEventsSpinner>()) spinner->SetEnabled(on);
}

void CommonRewardSliderPageAward::OnDestroyed() {
    if (_isShowAward) {
        // The sprite is shared with the awards service's cache; letting go of it gives it back.
        if (const auto image = AwardImage()) image->SetSprite(nullptr);
        _isShowAward = false;
    }
    CommonRewardSliderPage::OnDestroyed();
}

}  // namespace Quillfern::Events::Core
