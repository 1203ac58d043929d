#pragma once
// The reward badge of the wallet collect screen: the currency icon with the
// earned amount and, when the reward can be doubled, an ad badge to tap. It
// builds its own appear, double, rise and fly sequences, which the screen
// times and combines.

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/services/localization/fonts/project_font_style.h"
#include "sdk/ui/widgets/quill_wallet_data.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Ui::Widgets {

class QuillWalletChipsBehaviour;

// Parts: its own rect (root), button and canvas group; "Content" (the body),
// "Icon", "Shadow" (image and canvas group), "Background" (canvas group),
// "Amount" (the plate: image and canvas group) with "AmountText", "AdBadge"
// (canvas group).
class QuillRewardBadgeBehaviour : public Engine::Behaviour {
public:
    struct LayoutSettings {
        QuillWalletLayoutType LayoutType = QuillWalletLayoutType::Large;
        std::pair<int, int> SafeArea{96, 120}, RootSize{88, 88}, IconSize{64, 64};
        int AmountHeight = 28, AmountMinWidth = 48, AmountMaxWidth = 96, AmountBadgePaddings = 8;
        float AmountPixelsPerUnitMultiplier = 1;
        std::pair<int, int> MainShadowOffsetMin{0, -4}, MainShadowOffsetMax{0, -4};
        // The amount's font style; the current language's font of that style is applied.
        Localization::ProjectFontStyle AmountFontStyle = Localization::ProjectFontStyle::HeadlineBold;
    };
    struct AnimationParams {
        float FadeInDuration = 0.1f, ScaleDuration = 0.3f, ShowScaleMin = 0.5f;
        Engine::Anim::CubicBezier ScaleAnimationCurve{0.34f, 1.56f, 0.64f, 1};
        float AdBadgeShowDelay = 0.6f, AdBadgeShowDuration = 0.3f;
        float MoveUpScaleMax = 1.3f, MoveUpAmountScaleMin = 0.5f, MoveUpScaleFadeDuration = 0.3f;
        float MoveToChipsDuration = 0.55f, MoveToChipsFadeDelay = 0.25f, MoveToChipsFadeDuration = 0.3f;
        float DoubleDelay = 0.2f, DoubleDuration = 0.75f, DoubleMaxScale = 1.15f, DoubleBackDelay = 0.2f,
              DoubleBackDuration = 0.2f;
        float FragmentsChangeInterval = 0.05f;
        int FragmentsLimit = 9;
    };

    std::vector<LayoutSettings> LayoutSettingsList;
    AnimationParams Animation;

    QuillRewardBadgeBehaviour() = default;
    QuillRewardBadgeBehaviour(const QuillRewardBadgeBehaviour& other);

    virtual void Initialize(std::shared_ptr<QuillWalletData> data,
                            std::function<void(QuillRewardBadgeBehaviour&)> onClick,
                            std::shared_ptr<IAmountFormatter> formatter, int index, bool adsEnabled);
    virtual void OnClick();
    [[nodiscard]] virtual Engine::Vector2 GetSize();
    virtual void UpdateLayout(QuillWalletLayoutType layoutType);
    virtual Engine::Anim::Sequence ShowItemSequence(bool showAdBadge);
    virtual Engine::Anim::Sequence MoveUpSequence();
    virtual Engine::Anim::Sequence MoveToTargetSequence(QuillWalletChipsBehaviour& chip);
    virtual Engine::Anim::Sequence DoubleAmountSequence(std::function<void()> onComplete);
    // A hide of the ad badge, unless one still runs (then none).
    virtual Engine::Anim::Tween GetHideAdsBadgeSequence();
    virtual void HideAdsBadgeImmediately();
    // The six points of the two-segment path from p1 over p2 to p3.
    [[nodiscard]] static std::array<Engine::Vector3, 6> CreatePoints(Engine::Vector3 p1, Engine::Vector3 p2,
                                                                     Engine::Vector3 p3);

    [[nodiscard]] const std::shared_ptr<QuillWalletData>& Data() const { return _data; }
    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    [[nodiscard]] bool IsDouble() const { return _isDouble; }
    void SetIsDouble(bool value) { _isDouble = value; }
    [[nodiscard]] Engine::UI::RectTransform& RootRect();
    [[nodiscard]] Engine::UI::Button* Button();
    [[nodiscard]] Engine::UI::Text* AmountText();
    [[nodiscard]] Engine::UI::CanvasGroup* AdBadgeGroup();
    [[nodiscard]] Engine::UI::CanvasGroup* BadgeGroup();
    void StopTweens();

protected:
    void Awake() override;

private:
    void FindParts();
    [[nodiscard]] const LayoutSettings* SettingsOf(QuillWalletLayoutType type) const;
    [[nodiscard]] float PlateWidthFor(int amount);
    [[nodiscard]] bool ShowsAdBadge(bool adsEnabled) const;

    std::shared_ptr<QuillWalletData> _data;
    std::shared_ptr<IAmountFormatter> _formatter;
    std::function<void(QuillRewardBadgeBehaviour&)> _onClickAction;
    QuillWalletLayoutType _actualLayout = QuillWalletLayoutType::Large;
    int _index = 0;
    bool _isDouble = false;
    Engine::Anim::Tween _hideAdsBadgeSequence;
    bool _found = false;
    Engine::UI::RectTransform *_contentRect = nullptr, *_amountRect = nullptr, *_adBadgeRect = nullptr;
    Engine::UI::CanvasGroup *_group = nullptr, *_amountGroup = nullptr, *_adBadgeGroup = nullptr,
                            *_backgroundGroup = nullptr, *_shadowGroup = nullptr;
    Engine::UI::Image *_icon = nullptr, *_amountBackground = nullptr;
    Engine::UI::Text* _amountText = nullptr;
    Engine::UI::Button* _button = nullptr;
};

}  // namespace Quillfern::Ui::Widgets
