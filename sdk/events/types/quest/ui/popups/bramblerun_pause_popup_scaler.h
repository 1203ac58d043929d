#pragma once
// The pause popup's sizer. Width: at most _maxWidth and at least _minIndent
// clear of both edges of the windows' root (_maxWidth without a root).
// Height, from the measured title t (at least _minTitleHeight) and
// description d: the countdown sits _heightBeforeTimer below the title's
// top edge plus t, the picture _heightBeforeContent and the description
// _heightBeforeDescription below it; the popup is t + _heightWithoutTexts
// + d high. Positions are anchored y below the popup's top edge; x stays.
// Parts by name (Bind): "Popup", "Title", "ContentHolder", "Timer", "Text".

#include "sdk/events/ui/popups/common_popup_scalers.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunPausePopupScaler : public Core::CommonPopupScalerBase {
public:
    float _heightBeforeContent = 50, _heightBeforeTimer = 20, _heightBeforeDescription = 226, _heightWithoutTexts = 384,
          _minTitleHeight = 28;
    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::RectTransform* _timerRt = nullptr;

    BramblerunPausePopupScaler() = default;
    BramblerunPausePopupScaler(const BramblerunPausePopupScaler& other);

    // `root`: the rect the popup is fitted into (null: the widest popup).
    void Bind(const Engine::Component& owner, Engine::UI::RectTransform* root);
    void ConfigureWidth() { CommonPopupScalerBase::ConfigureWidth(_root); }
    void ConfigureHeight(float title, float description);

    [[nodiscard]] Engine::UI::RectTransform* DescriptionRt() const { return _textRt; }

private:
    using CommonPopupScalerBase::Bind;
};

}  // namespace Quillfern::Events::Bramblerun
