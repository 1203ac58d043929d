#pragma once
// The argument records of the tournament windows: the tournament, the
// placement (the screen id of the window below when it opened, or a fixed
// word), the sorting override and the close callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ui/standard/slided_pop_up.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments {

class TournamentEvent;

struct TournamentUISettings {
    std::shared_ptr<TournamentEvent> Tournament;
    std::optional<std::string> Placement;
    bool SendRequest = false;
    std::function<void()> OnClose;
    bool OverrideSorting = false;
    int SortingOrder = 0;
};

// The tutorial slides' arguments.
struct TournamentWithStepsSettings : UI::PagesSettings {
    std::shared_ptr<TournamentEvent> Tournament;
    std::optional<std::string> Placement;
    bool OverrideSorting = false;
    int SortingOrder = 0;
};

struct TournamentAwardPopUpSettings : TournamentUISettings {
    std::uint32_t MedalId = 0;
};

// The base of the medals and avatars popups' arguments: one page template
// per award.
struct TournamentAwardsPopUpSettings {
    virtual ~TournamentAwardsPopUpSettings() = default;
    std::vector<std::shared_ptr<Engine::GameObject>> Pages;
    std::shared_ptr<TournamentEvent> Tournament;
    std::optional<std::string> Placement;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    std::function<void()> OnClose;

    [[nodiscard]] virtual bool HasAwards() const = 0;
    [[nodiscard]] virtual std::size_t GetAwardsCount() const = 0;
    [[nodiscard]] bool IsValid() const { return Tournament != nullptr && HasAwards(); }
};

struct TournamentMedalsPopUpSettings final : TournamentAwardsPopUpSettings {
    std::vector<std::uint32_t> Medals;
    [[nodiscard]] bool HasAwards() const override { return !Medals.empty(); }
    [[nodiscard]] std::size_t GetAwardsCount() const override { return Medals.size(); }
};

struct TournamentAvatarsPopUpSettings final : TournamentAwardsPopUpSettings {
    std::vector<std::uint32_t> Avatars;
    std::function<void(std::uint32_t)> OnAvatarApply;
    [[nodiscard]] bool HasAwards() const override { return !Avatars.empty(); }
    [[nodiscard]] std::size_t GetAwardsCount() const override { return Avatars.size(); }
};

}  // namespace Quillfern::Tournaments
