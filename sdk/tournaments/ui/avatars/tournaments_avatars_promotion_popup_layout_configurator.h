#pragma once
// Sizes the avatars promotion popup: the content's width for the screen,
// and its height for the lines of the title and the description (the main
// content moves up by the description's extra lines only).
//
// Parts (by name, below the popup): "Content", "MainContent", "Title",
// "Description", "Timer".

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class TournamentsAvatarsPromotionPopupLayoutConfigurator final : public Engine::Behaviour {
public:
    float preferredWidth = 327;
    float minWidth = 288;
    float paddingLeftRight = 16;
    float baseHeight = 448;
    float oneLineHeight = 20;

    TournamentsAvatarsPromotionPopupLayoutConfigurator() = default;
    TournamentsAvatarsPromotionPopupLayoutConfigurator(const TournamentsAvatarsPromotionPopupLayoutConfigurator& other);

    void Initialize(bool isArabic) { _isArabic = isArabic; }
    void UpdateLayout();

    // The content's width for a root `rootWidth` wide.
    [[nodiscard]] float ContentWidth(float rootWidth) const;
    [[nodiscard]] float ContentHeight() const { return _height; }
    [[nodiscard]] float MainContentShift() const { return _shift; }

private:
    void Bind();
    void ConfigureContentWidth();
    void ConfigureTexts();
    void ConfigureHeight();

    bool _bound = false;
    bool _isArabic = false;
    Engine::UI::RectTransform* _rootRt = nullptr;
    Engine::UI::RectTransform* _contentRt = nullptr;
    Engine::UI::RectTransform* _mainContentRt = nullptr;
    Engine::UI::Text* _descriptionText = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Engine::UI::Text* _timerText = nullptr;
    float _mainContentY = 0;
    float _height = 0;
    float _shift = 0;
};

}  // namespace Quillfern::Tournaments
