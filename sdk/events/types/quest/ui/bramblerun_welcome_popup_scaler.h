#pragma once
// The welcome popup's sizer: its width from the rectangle it sits in (at
// most _maxWidth, at least _minIndent clear of both edges) and its height
// from the measured title and body. Top down: margin, title, gap, the event
// picture (the waves layer _wavesShift below its top), gap, the countdown
// line, gap, the body and the room for the two buttons. Positions are
// anchored y below the popup's top edge, lengths canvas units. Parts by name
// (Bind): "Popup", "Title", "Timer", "Text".

#include "sdk/events/ui/popups/common_popup_scalers.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunWelcomePopupScaler : public Core::CommonPopupScalerBase {
public:
    float _heightBeforeTitle = 32, _heightBeforeImage = 32, _heightBeforeText = 16, _heightBeforeTimer = 16,
          _heightOfTimer = 28, _heightImage = 140, _heightAfterText = 158, _wavesShift = 1;
    Engine::UI::RectTransform* _timerRt = nullptr;

    void Bind(const Engine::Component& root) override;
    // Places the picture and its waves (either may be missing), the
    // countdown and the body, and sizes the title, body and popup.
    void ConfigureHeight(Engine::UI::RectTransform* brambleSprite, Engine::UI::RectTransform* waves, float title,
                         float text);
};

}  // namespace Quillfern::Events::Bramblerun
