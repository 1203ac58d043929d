#pragma once
// One wallet chip: the currency icon and the balance, sized to its number
// within the layout's bounds, and its count-up animation.

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/image.h"
#include "sdk/services/localization/fonts/project_font_style.h"
#include "sdk/ui/widgets/quill_wallet_data.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Ui::Widgets {

// Parts: its own rect (the root), "Icon", "Text", "Background", "Shadow".
class QuillWalletChipsBehaviour : public Engine::Behaviour {
public:
    struct LayoutSettings {
        QuillWalletLayoutType LayoutType = QuillWalletLayoutType::Medium;
        int RootHeight = 32, RootMinWidth = 64, RootMaxWidth = 160;
        float RootPixelsPerUnitMultiplier = 1;
        std::pair<int, int> IconSize{24, 24};
        std::pair<int, int> Paddings{6, 10};
        Engine::UI::SpritePtr Shadow;
        Engine::Vector2 ShadowOffsetMin{0, -2}, ShadowOffsetMax{0, -2};
        // The number's font style; the current language's font of that style is applied.
        Localization::ProjectFontStyle AmountFontStyle = Localization::ProjectFontStyle::HeadlineBold;
        int Space = 4;
    };
    struct AnimationParams {
        float FragmentsChangeInterval = 0.05f;
        int FragmentsLimit = 9;
        float IconScaleDuration = 0.3f;
        float IconScale = 1.25f;
    };

    // Template values.
    std::vector<LayoutSettings> LayoutSettingsList;
    AnimationParams Animation;
    float LargeItemScreenWidth = 360;

    QuillWalletChipsBehaviour() = default;
    QuillWalletChipsBehaviour(const QuillWalletChipsBehaviour& other);

    virtual void Initialize(std::shared_ptr<QuillWalletData> data, std::shared_ptr<IAmountFormatter> formatter,
                            float fullScreenWidth, int index);
    [[nodiscard]] virtual Engine::Vector2 GetSize();
    virtual void UpdateTextWithCustomValue(int value);
    // The start amount, or with `showResult` the amount after this game, in the
    // layout's font style and the language's font.
    virtual void UpdateText(bool showResult);
    virtual void UpdateLayout();
    virtual Engine::Anim::Sequence AddAmountSequence(bool isDouble);
    // The resize to the width the final amount needs, and whether it must grow.
    virtual std::pair<Engine::Anim::Tween, bool> UpdateSizeSequence(float duration, bool isDouble);
    [[nodiscard]] virtual QuillWalletLayoutType GetWalletLayout(float fullScreenWidth) const;

    [[nodiscard]] const std::shared_ptr<QuillWalletData>& Data() const { return _data; }
    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    [[nodiscard]] bool IsDouble() const { return _isDouble; }
    void SetIsDouble(bool value) { _isDouble = value; }
    [[nodiscard]] QuillWalletLayoutType ActualLayout() const { return _actualLayout; }
    [[nodiscard]] Engine::UI::RectTransform& RootRect();
    [[nodiscard]] Engine::UI::Image* Icon();
    [[nodiscard]] Engine::UI::Text* Text();
    // Stops every tween of the chip's parts without completing them.
    void StopTweens();

private:
    void FindParts();
    void ApplyFont();
    [[nodiscard]] int FinalAmount(bool isDouble) const;
    [[nodiscard]] float WidthFor(float textWidth) const;
    void ShowValue(int value);

    std::shared_ptr<QuillWalletData> _data;
    std::shared_ptr<IAmountFormatter> _formatter;
    bool _isDouble = false;
    QuillWalletLayoutType _actualLayout = QuillWalletLayoutType::Medium;
    int _index = 0;
    const LayoutSettings* _settings = nullptr;
    bool _found = false;
    Engine::UI::Image *_icon = nullptr, *_background = nullptr, *_shadow = nullptr;
    Engine::UI::Text* _text = nullptr;
};

}  // namespace Quillfern::Ui::Widgets
