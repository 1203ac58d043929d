#pragma once
// The scene of the quest event screen in one vertical scroll view: sky,
// water and the finish band with its chest (BramblerunEventScreenBackground),
// the start island, decoration islands and the islands where the path turns
// (BramblerunEventScreenDecorations, wide ones on tablets in landscape), the
// lurker path and the runner group. The content is the path plus a free top
// band, at least the view's height; a taller view gets a sky band of at most
// MaxSkySize above the scene.
//
// Parts: "Viewport" (the visible area, with the ScrollRect on this object),
// "Content" (anchored at the viewport's top), "ActiveContent" (inside it),
// and inside those the "Background", "Decorations", "Lurkers" and "Players".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_lurkers.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_players.h"

namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Quillfern::Events::Bramblerun {

// The templates the screen's own window carries, standing in for those the
// settings asset leaves empty.
struct BramblerunEventScreenTemplates {
    const Engine::GameObject* Lurker = nullptr;
    const Engine::GameObject* Player = nullptr;
    const Engine::GameObject* Chest = nullptr;
    const Engine::GameObject* DynamicIsland = nullptr;
    const Engine::GameObject* DynamicIslandTablet = nullptr;
};

// The chest at the finish; "_chestAnimation" starts its opening, whose end
// calls AnimationDone. Without animations of its template the lid opens by
// itself ("Lid" rises) over OpenDuration.
class BramblerunEventScreenFinishChest : public Engine::Behaviour {
public:
    Engine::CallbackList<> _chestAnimation;
    float _openDuration = 0.6f;

    BramblerunEventScreenFinishChest() = default;
    BramblerunEventScreenFinishChest(const BramblerunEventScreenFinishChest& other)
        : Engine::Behaviour(other), _openDuration(other._openDuration) {}
    BramblerunEventScreenFinishChest& operator=(const BramblerunEventScreenFinishChest&) = delete;

    void ShowChestAnimation(std::function<void()> done);
    // Runs the kept callback once.
    void AnimationDone();
    [[nodiscard]] Engine::UI::RectTransform& Root() const;
    [[nodiscard]] bool IsOpened() const { return _opened; }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    std::function<void()> _onDoneCallback;
    Engine::Anim::Tween _tween;
    bool _opened = false;
};

// Parts: "FinishCenter", "FinishSideLeft", "FinishSideRight", "ChestHolder",
// "TabletCloud" objects and "FinishPlayersPoint".
class BramblerunEventScreenBackgroundFinishSection : public Engine::Behaviour {
public:
    BramblerunEventScreenBackgroundFinishSection() = default;
    BramblerunEventScreenBackgroundFinishSection(const BramblerunEventScreenBackgroundFinishSection& other)
        : Engine::Behaviour(other) {}
    BramblerunEventScreenBackgroundFinishSection& operator=(const BramblerunEventScreenBackgroundFinishSection&) =
        delete;

    // Dresses the band, makes the chest and puts the band `topOffset` below
    // the top; returns the height it takes from the top.
    float Configure(const BramblerunEventScreenBackgroundFinishSettingsSetup& settings, float topOffset,
                    const Engine::GameObject* chestTemplate);
    float OnOrientationChanged(float topOffset);
    [[nodiscard]] Engine::Vector3 FinishPlayersPointPosition() const;
    [[nodiscard]] BramblerunEventScreenFinishChest* Chest() const { return _chest.get(); }

private:
    float Place(float topOffset);
    std::shared_ptr<BramblerunEventScreenFinishChest> _chest;
};

// Parts: "Sky", "Water" and the finish section.
class BramblerunEventScreenBackground : public Engine::Behaviour {
public:
    BramblerunEventScreenBackground() = default;
    BramblerunEventScreenBackground(const BramblerunEventScreenBackground& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenBackground& operator=(const BramblerunEventScreenBackground&) = delete;

    void Configure(const BramblerunEventScreenBackgroundSettings& settings, float skyHeight,
                   const Engine::GameObject* chestTemplate);
    void OnOrientationChanged(float skyHeight);
    [[nodiscard]] BramblerunEventScreenBackgroundFinishSection* FinishSection() const;

private:
    void ApplySky(float skyHeight);
    void PlaceWater(float top);
    Engine::Color _skyColor{};
};

class BramblerunEventScreenDecorationIsland : public Engine::Behaviour {
public:
    std::uint32_t _decorationTypeId = 0;

    BramblerunEventScreenDecorationIsland() = default;
    BramblerunEventScreenDecorationIsland(const BramblerunEventScreenDecorationIsland& other)
        : Engine::Behaviour(other), _decorationTypeId(other._decorationTypeId) {}
    BramblerunEventScreenDecorationIsland& operator=(const BramblerunEventScreenDecorationIsland&) = delete;

    [[nodiscard]] std::uint32_t DecorationTypeId() const { return _decorationTypeId; }
    // Shows the island with that variant's picture; none hides it.
    void SetDecorationSprite(const BramblerunEventScreenDecorationIslandSetup* variant);
};

// Parts: "StartPoint", the decoration islands and "DynamicIslands" (anchored
// like the lurkers' parent).
class BramblerunEventScreenDecorations : public Engine::Behaviour {
public:
    BramblerunEventScreenDecorations() = default;
    BramblerunEventScreenDecorations(const BramblerunEventScreenDecorations& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenDecorations& operator=(const BramblerunEventScreenDecorations&) = delete;

    void Show(const BramblerunEventScreenDecorationsSettings& settings, const std::vector<Engine::Vector2>& turnPoints,
              const BramblerunEventScreenTemplates& templates);
    void OnOrientationChanged();
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::GameObject>>& DynamicIslands() const {
        return _dynamicIslands;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::GameObject>>& TabletIslands() const {
        return _dynamicTabletLandscapeIslands;
    }

private:
    std::vector<std::shared_ptr<Engine::GameObject>> _dynamicIslands, _dynamicTabletLandscapeIslands;
};

class BramblerunEventScreenScrollContent : public Engine::Behaviour {
public:
    BramblerunEventScreenScrollContent() = default;
    BramblerunEventScreenScrollContent(const BramblerunEventScreenScrollContent& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenScrollContent& operator=(const BramblerunEventScreenScrollContent&) = delete;

    void Show(const BramblerunEventScreenScrollSettings& settings, std::uint32_t levels, std::uint32_t levelsFinished,
              const std::map<std::uint32_t, std::string>& enemies, const std::string& userName,
              BramblerunSoundSink sounds, const BramblerunEventScreenTemplates& templates);
    void MoveToNextPoint(bool isUserFailed, const std::vector<std::uint32_t>* failedEnemies,
                         std::uint32_t realFailedCount, const GetRandomNamesDelegate& names,
                         std::function<void()> done);
    void ShowChestAnimation(std::function<void()> done);
    void OnOrientationChanged(const BramblerunEventScreenScrollSettings& settings);

    // The sky height the content was last sized with.
    [[nodiscard]] float SkyHeight() const { return _skyHeight; }
    [[nodiscard]] BramblerunEventScreenLurkers* Lurkers() const;
    [[nodiscard]] BramblerunEventScreenPlayers* Players() const;
    [[nodiscard]] BramblerunEventScreenBackground* Background() const;
    [[nodiscard]] BramblerunEventScreenDecorations* Decorations() const;
    [[nodiscard]] Engine::UI::ScrollRect* ScrollView() const;
    [[nodiscard]] Engine::UI::RectTransform* ContentRoot() const;
    [[nodiscard]] Engine::UI::RectTransform* ActiveContentRoot() const;
    // The vertical position the view scrolls to for the group (0 bottom, 1 top).
    [[nodiscard]] float FocusTarget() const;
    [[nodiscard]] bool IsFocusing() const { return _openFocusSequence.IsActive(); }

protected:
    void Awake() override { BindScrollView(); }
    void OnDestroy() override { _openFocusSequence.Kill(); }

private:
    // A copied window's scroll view still names the original's content and
    // viewport: it is pointed at this copy's own.
    void BindScrollView();
    float ConfigureSize(const BramblerunEventScreenScrollSettings& settings);
    void FocusOnPlayers(const BramblerunEventScreenOpenSettings& open);

    Engine::Anim::Tween _openFocusSequence;
    float _skyHeight = 0;
};

}  // namespace Quillfern::Events::Bramblerun
