#pragma once
// Policies that bound how often the stock may be turned back.

namespace Harrowdeck::Core {

class GameBase;

class IPassesLimitProvider {
public:
    virtual ~IPassesLimitProvider() = default;
    [[nodiscard]] virtual bool IsPassesLimitReached() const = 0;
    [[nodiscard]] virtual bool PassesAreLimited() const = 0;
};

// A fixed number of turn-backs, counted in the game's WastePassesCount.
class PassesLimitProvider final : public IPassesLimitProvider {
public:
    PassesLimitProvider(const GameBase& game, int passesLimit) : _game(game), _passesLimit(passesLimit) {}

    [[nodiscard]] bool IsPassesLimitReached() const override;
    [[nodiscard]] bool PassesAreLimited() const override { return _passesLimit >= 0; }
    [[nodiscard]] bool IsPassesLimitReachedBeforeReward() const { return IsPassesLimitReached(); }
    [[nodiscard]] int PassesLimitLost() const;
    void AddPassesLimit(int count) { _passesLimit += count; }

private:
    const GameBase& _game;
    int _passesLimit;
};

class UnlimitedPassesLimitProvider final : public IPassesLimitProvider {
public:
    [[nodiscard]] bool IsPassesLimitReached() const override { return false; }
    [[nodiscard]] bool PassesAreLimited() const override { return false; }
};

}  // namespace Harrowdeck::Core
