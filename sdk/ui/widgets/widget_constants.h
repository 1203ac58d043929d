#pragma once
// The widgets module's shared constants: localization keys, the count-up
// sound, the collect screen's id and the three easing curves.

#include <algorithm>
#include <cmath>

#include "engine/anim/ease.h"

namespace Quillfern::Ui::Widgets {

struct Constants {
    struct Localization {
        static constexpr const char* TimerD = "um_timer_d";
        static constexpr const char* TimerH = "um_timer_h";
        static constexpr const char* TimerM = "um_timer_m";
        static constexpr const char* TimerS = "um_timer_s";
        static constexpr const char* CounterMask = "um_counter_mask";
        static constexpr const char* CounterK = "um_counter_k";
        static constexpr const char* CounterM = "um_counter_m";
    };
    struct Sounds {
        static constexpr const char* CoinCollectSoundId = "WidgetCoinsCollect";
    };
    struct ScreenIds {
        static constexpr const char* WalletCollectScreen = "g_wallets_collect";
    };
    // The weighted two-key curve of these four numbers has the shape of the
    // cubic Bezier easing through (x1, y1) and (x2, y2), so it is built as one.
    [[nodiscard]] static Engine::Anim::CubicBezier CreateCurve(float x1, float y1, float x2, float y2) {
        return Engine::Anim::CubicBezier{x1, y1, x2, y2};
    }
    struct Animations {
        [[nodiscard]] static Engine::Anim::CubicBezier DefaultCurve() { return CreateCurve(0.25f, 0.1f, 0.25f, 1.0f); }
        [[nodiscard]] static Engine::Anim::CubicBezier RewardBadgeMoveCurve() {
            return CreateCurve(0.6f, -1.0f, 0.85f, 1.0f);
        }
        [[nodiscard]] static Engine::Anim::CubicBezier AdBadgeScaleCurve() {
            return CreateCurve(0.25f, 0.1f, 0.64f, 1.59f);
        }
    };
    static constexpr const char* LogTag = "[Ui.Widgets]";
};

// Whether two widths differ by more than rounding: at least a millionth of
// the larger, and at least eight times the smallest positive float.
[[nodiscard]] inline bool DiffersBeyondRounding(float a, float b) {
    return std::fabs(a - b) >= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * 1.17549435e-38f);
}

}  // namespace Quillfern::Ui::Widgets
