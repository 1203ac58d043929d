#pragma once
// DailyChallengeBannerController: the banner's view. Today's date, a button
// saying play, continue or completed, today's progress as a ring around a
// star (never closed: at most 0.95), the star and texts in theme colours,
// and a button as wide as its text within the content's width. The texts are
// "dc_banner_play", "dc_banner_continue" or "dc_banner_completed", and the
// date "month_MM_day" with today's day.

#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_abstract_banner.h"
#include "sdk/dailychallenge/ui/layout/serialized_values.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
class Image;
class Graphic;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeBannerController : public DailyChallengeAbstractBanner {
public:
    static constexpr const char* ButtonTextDefaultKey = "text_banner_default";
    static constexpr const char* ButtonTextCompletedKey = "dc_banner_button_text_completed";
    static constexpr float ContentOffset = 8;

    std::shared_ptr<Engine::GameObject> _contentParent;
    std::shared_ptr<SerializedLayoutElementSettings> _contentSizeSettings;
    std::shared_ptr<Engine::UI::Text> _dateText;
    std::shared_ptr<Engine::UI::Text> _buttonText;
    std::shared_ptr<Engine::UI::Image> _buttonImage;
    std::shared_ptr<Engine::GameObject> _completedDayBackground;
    std::shared_ptr<Engine::UI::Image> _imageStar;
    std::shared_ptr<Engine::GameObject> _progressImageRoot;
    std::shared_ptr<Engine::UI::Image> _progressImage;
    std::shared_ptr<Engine::GameObject> _progressCircleDynamic;
    std::vector<std::shared_ptr<Engine::UI::Graphic>> _progressBarGraphics;
    float _minimalButtonSize = 72;
    float _buttonTextHeight = 28;
    float _buttonTextAndContentOffset = 10;
    // A caption's size: the button is 36 high and its text 28.
    Localization::ProjectFontStyle PlayButtonFontStyle = Localization::ProjectFontStyle::Caption2Bold;
    Engine::Color ButtonTextDefault = Engine::Color::Clear();
    Engine::Color ButtonTextCompleted = Engine::Color::Clear();

    [[nodiscard]] Engine::UI::RectTransform* ContentParent() override;
    [[nodiscard]] Engine::UI::RectTransform* ButtonRect() override;
    void OnInitialize() override;
    void Show() override;
    void Hide() override;
    // The button and its text as wide as the text within the content's width.
    void UpdateButtonWidth();

protected:
    void UpdateView() override;

private:
    [[nodiscard]] std::string Shaped(const std::string& text) const;
    void UpdateProgress(float progress, bool ringShown);
};

}  // namespace Quillfern::DailyChallenge
