#pragma once
// The quest event screen's settings asset and its parts, with the values a
// newly made asset has. Lengths are layout units of the screen's canvas,
// durations seconds, eases cubic-Bezier control points (x1, y1, x2, y2).
// Template fields hold scene objects to copy; a null template makes the
// screen use the one its own window template carries under "Templates".
// A scenery picture left null is drawn as a flat area of the colour beside
// it; with a picture the image shows it untinted.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace Engine {
class Sprite;
}

namespace Engine {
class GameObject;
}

namespace Quillfern::Events::Bramblerun {

using EaseVector = std::array<float, 4>;

struct BramblerunEventScreenOpenSettings {
    // Carried by the asset; nothing reads the header and button fields.
    float HeaderShowDuration = 0.3f;
    float ButtonShowDuration = 0.3f;
    float ButtonShowDelay = 0.15f;
    float ButtonShowOffset = -10;
    float ScrollShowDuration = 0.5f;
    float ScrollShowFromPos = 0.5f;
    EaseVector ScrollShowEase{0, 0, 0.58f, 1};
    EaseVector ButtonHeaderShowEase{0.25f, 0.1f, 0.25f, 1};
    bool DisableScrollAnimationByDefault = false;
};

struct BramblerunEventScreenBackgroundFinishSettingsSetup {
    std::shared_ptr<Engine::GameObject> ChestTemplate;
    std::shared_ptr<const Engine::Sprite> CloudSprite, MiddleSprite, SideSprite;
    Engine::Color CloudColor{1, 1, 1, 1};
    Engine::Color MiddleColor{0.36f, 0.62f, 0.32f, 1};
    Engine::Color SideColor{0.29f, 0.52f, 0.27f, 1};
};

struct BramblerunEventScreenBackgroundSettings {
    Engine::Color SkyColor{0.63f, 0.84f, 0.96f, 1};
    BramblerunEventScreenBackgroundFinishSettingsSetup FinishSettings;
    // Drawn tiled.
    std::shared_ptr<const Engine::Sprite> TiledWaterSprite;
    Engine::Color TiledWaterColor{0.18f, 0.49f, 0.69f, 1};
};

struct BramblerunEventScreenDecorationIslandSetup {
    std::uint32_t DecorationTypeId = 0;
    // The island's picture; an island of a type without a setup stays hidden.
    std::shared_ptr<const Engine::Sprite> Sprite;
    Engine::Color Color{0.42f, 0.66f, 0.35f, 1};
};

struct BramblerunEventScreenDecorationsSettings {
    std::shared_ptr<const Engine::Sprite> StartPointSprite;
    Engine::Color StartPointColor{0.45f, 0.7f, 0.38f, 1};
    std::shared_ptr<Engine::GameObject> DynamicIslandTemplate;
    std::shared_ptr<Engine::GameObject> DynamicIslandTemplateTablet;
    std::uint32_t DynamicIslandsTabletShowQueue = 2;
    std::uint32_t DynamicIslandsTabletHideQueue = 2;
    std::vector<BramblerunEventScreenDecorationIslandSetup> IslandsVariants{{1, nullptr, {0.42f, 0.66f, 0.35f, 1}},
                                                                            {2, nullptr, {0.5f, 0.72f, 0.4f, 1}}};
};

struct BramblerunEventScreenLurkersSettings {
    std::shared_ptr<Engine::GameObject> Template;
    std::vector<std::uint32_t> DirectionPattern{2, 3};
    std::uint32_t XPositions = 3;
    std::uint32_t DynamicIslandsLimiter = 1;
    float SpaceYItems = 6;
    float PreferredAreaWidth = 304;
    float MinXOffsets = 8;
    float BottomOffset = 128;
    Engine::Vector2 PlayersOffset{-2, 43};
};

struct BramblerunEventScreenPlayerLinePlacePatternVariant {
    std::vector<Engine::Vector2> Positions;
};

struct BramblerunEventScreenPlayerLinePlacePattern {
    int LineMaxCapacity = 0;
    // Variant k places a line of k + 1 runners.
    std::vector<BramblerunEventScreenPlayerLinePlacePatternVariant> Variants;
};

struct BramblerunEventScreenPlayerJumpSettings {
    Engine::Anim::Ease JumpEase = Engine::Anim::Ease::InOutQuad;
    float JumpValue = 60;
    float JumpFailValue = 80;
    Engine::Vector3 SquattingBeforeJumpScale{1.4f, 0.9f, 1};
    float SquattingBeforeJumpDuration = 0.1f;
    float JumpDuration = 0.35f;
    float JumpFailDuration = 0.42f;
    Engine::Vector3 JumpScale1Value{0.9f, 1.1f, 1};
    float JumpScale1Duration = 0.07f;
    Engine::Vector3 JumpScale2Value{1.15f, 0.85f, 1};
    float JumpScale2Duration = 0.1f;
    float JumpScale2Delay = 0.07f;
    Engine::Vector3 JumpScale3Value{0.8f, 1.1f, 1};
    float JumpScale3Duration = 0.06f;
    float JumpScale3Delay = 0.17f;
    Engine::Vector3 BounceScale1Value{1.05f, 0.95f, 1};
    float BounceScale1Duration = 0.07f;
    Engine::Vector3 BounceScale2Value{0.95f, 1.05f, 1};
    float BounceScale2Duration = 0.1f;
    float BounceScaleReleaseDuration = 0.48f;

    [[nodiscard]] float FullDuration() const {
        return SquattingBeforeJumpDuration + JumpDuration + BounceScale1Duration + BounceScale2Duration +
               BounceScaleReleaseDuration;
    }
};

// The default group layout: the user in front, then a line of four and
// lines of three behind.
std::vector<BramblerunEventScreenPlayerLinePlacePattern> DefaultLinesPatterns();

struct BramblerunEventScreenPlayersSettings {
    std::shared_ptr<Engine::GameObject> PlayerTemplate;
    float ExtraOffsetY = 6;
    std::uint32_t MinimalFailedCountPerMove = 3;
    Engine::Vector2 UserSize{38, 38};
    Engine::Vector2 EnemySize{30, 30};
    Engine::Color UserColor{0.95f, 0.76f, 0.3f, 1};
    std::vector<Engine::Color> BackgroundsPalette{{0.85f, 0.36f, 0.33f, 1},
                                                  {0.38f, 0.56f, 0.85f, 1},
                                                  {0.62f, 0.43f, 0.78f, 1},
                                                  {0.3f, 0.7f, 0.62f, 1},
                                                  {0.9f, 0.55f, 0.25f, 1}};
    std::vector<BramblerunEventScreenPlayerLinePlacePattern> LinesPatterns = DefaultLinesPatterns();
    BramblerunEventScreenPlayerJumpSettings JumpSettings;
};

struct BramblerunEventScreenScrollSettings {
    float TopOffset = 340;
    float MaxSkySize = 200;
    BramblerunEventScreenOpenSettings Open;
    BramblerunEventScreenBackgroundSettings Background;
    BramblerunEventScreenDecorationsSettings Decorations;
    BramblerunEventScreenLurkersSettings Lurkers;
    BramblerunEventScreenPlayersSettings Players;
};

struct BramblerunEventScreenSettingsScriptable {
    // The pause popup's picture; null leaves the popup template's own.
    std::shared_ptr<const Engine::Sprite> PausePopupContent;
    BramblerunEventScreenScrollSettings ScrollSettings;
};

}  // namespace Quillfern::Events::Bramblerun
