#pragma once
// Narrow views of the services outside the rules engine that it calls: the
// card table, analytics, haptics, random numbers, the shop switch and the
// tutorial script. Each may be absent (null); the engine then behaves as
// without that service: no forced auto-solve and no drag for a missing card
// table, nothing sent for missing analytics, and so on.

#include <string>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/exception_reason.h"

namespace Harrowdeck::Core {

class Move;
class ICardsColumn;
class GameBase;

// What the rules engine asks of the card table.
class ITableState {
public:
    virtual ~ITableState() = default;
    // True while the table runs a forced auto-solve; piles then build one-card moves.
    [[nodiscard]] virtual bool ForceAutoSolve() const = 0;
    // The drag move in progress, or null.
    [[nodiscard]] virtual const Move* DragMove() const = 0;
};

// The game's analytics events the engine sends.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    virtual void SendScreenActionWasteTrigger(const GameBase& game) = 0;
    virtual void SendGameHandledException(const std::string& source, ExceptionReason reason, const std::string& object,
                                          const std::string& message) = 0;
};

class IHapticsController {
public:
    virtual ~IHapticsController() = default;
    virtual void OnDistributeFromWaste() = 0;
};

// A uniform integer source over [minInclusive, maxExclusive).
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

class IShopState {
public:
    virtual ~IShopState() = default;
    [[nodiscard]] virtual bool IsShopEnabled() const = 0;
};

class ITutorialStepNumberProvider {
public:
    virtual ~ITutorialStepNumberProvider() = default;
    [[nodiscard]] virtual int StepNumber() const = 0;
};

// The scripted tutorial as the tutorial controller of the game sees it.
class ITutorialController : public ITutorialStepNumberProvider {
public:
    [[nodiscard]] virtual bool SourceColumnLocked(const ICardsColumn& column) const = 0;
    [[nodiscard]] virtual bool TargetColumnLocked(const ICardsColumn& column) const = 0;
    virtual void StepTutorial() = 0;
};

// The borrowed services of one game; every pointer may be null.
struct RulesServices {
    ITableState* Table = nullptr;
    IGameAnalytics* Analytics = nullptr;
    IHapticsController* Haptics = nullptr;
    IRandomSource* Random = nullptr;
    IShopState* Shop = nullptr;
    ITutorialController* Tutorial = nullptr;
};

}  // namespace Harrowdeck::Core
