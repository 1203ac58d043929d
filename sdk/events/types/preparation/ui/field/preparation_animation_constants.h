#pragma once
// Timings and sizes of the preparation screen's item, lighting, reward
// panel and hint animations, in seconds and canvas units. The durations in
// 60ths of a second are exact fractions.

namespace Quillfern::Event::Preparation::AnimationConstants {

inline constexpr float ItemAppearDuration = 0.4f;
// Units added to an item's shorter side at the swell and at the dip.
inline constexpr float ItemAdditionalSize1 = 8;
inline constexpr float ItemAdditionalSize2 = -3;
inline constexpr float ItemHideScale = 0.8f;
inline constexpr float LightingAppearDelay = 1;
inline constexpr float LightingAppearDurationOld = 1;
inline constexpr float LightingAppearDuration = 0.5f;
inline constexpr float ShowItemShineDuration = 0.4f;
inline constexpr float Duration15 = 15.0f / 60;
inline constexpr float Duration20 = 20.0f / 60;
inline constexpr float Duration25 = 25.0f / 60;
inline constexpr float Duration35 = 35.0f / 60;

inline constexpr float ScrollingDuration1 = 0.6f;
inline constexpr float UpdateLevelItemDuration = 0.4f;
inline constexpr float ShowLevelProgressDuration = 0.4f;
inline constexpr float ShowGiftDuration = 0.3f;

}  // namespace Quillfern::Event::Preparation::AnimationConstants
