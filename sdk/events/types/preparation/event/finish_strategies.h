#pragma once
// How a preparation event ends: which finish popup it offers and what
// closing it does. ByTimeAndWin (the balance's default) ends a won event at
// once; ByTime keeps a won event until its finish time; Dummy (no balance)
// ends by time only. In every strategy a Finished event disappears at the
// latest at the auto-finish moment, 2880 minutes after its finish time.

#include <cstdint>
#include <functional>

#include "engine/core/date_time.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;
class SubControllerProcessorAutoFinish;

enum class FinishEventStrategyType : std::uint8_t { Dummy = 0, ByTimeAndWin = 1, ByTime = 2 };

class BaseFinishEventStrategy {
public:
    BaseFinishEventStrategy(FinishEventStrategyType type, PreparationEvent& event,
                            SubControllerProcessorAutoFinish& autoFinish)
        : _type(type), _event(event), _autoFinish(autoFinish) {}
    virtual ~BaseFinishEventStrategy() = default;
    BaseFinishEventStrategy(const BaseFinishEventStrategy&) = delete;
    BaseFinishEventStrategy& operator=(const BaseFinishEventStrategy&) = delete;

    [[nodiscard]] FinishEventStrategyType Type() const { return _type; }

    [[nodiscard]] virtual Engine::DateTime AutoFinishDateTime() const;
    virtual void ResetState();
    virtual void UpdateState();
    virtual void SetFinishedState(bool onInit);
    virtual bool TryShowFinishWinPopup(std::function<void()> onPopupClosed);
    virtual bool TryShowFinishLosePopup(std::function<void()> onPopupClosed);
    virtual void FinishWinPopupOpened() {}
    virtual void FinishWinPopupClosed() {}
    virtual void FinishLosePopupOpened() {}
    virtual void FinishLosePopupClosed() {}

    // Saved finish time in unix seconds, 0 while not set.
    [[nodiscard]] std::uint32_t FinishTime() const;
    [[nodiscard]] bool IsFinishedByTime() const;
    [[nodiscard]] bool IsAutoFinishedByTime() const;

protected:
    [[nodiscard]] PreparationEvent& Event() const { return _event; }
    // The win popup when the event is won and has not offered a finish popup.
    bool OpenWinPopup(std::function<void()> onPopupClosed);

private:
    FinishEventStrategyType _type;
    PreparationEvent& _event;
    SubControllerProcessorAutoFinish& _autoFinish;
};

class DummyFinishEventStrategy final : public BaseFinishEventStrategy {
public:
    DummyFinishEventStrategy(PreparationEvent& event, SubControllerProcessorAutoFinish& autoFinish)
        : BaseFinishEventStrategy(FinishEventStrategyType::Dummy, event, autoFinish) {}
};

class ByTimeAndWinFinishEventStrategy final : public BaseFinishEventStrategy {
public:
    ByTimeAndWinFinishEventStrategy(PreparationEvent& event, SubControllerProcessorAutoFinish& autoFinish)
        : BaseFinishEventStrategy(FinishEventStrategyType::ByTimeAndWin, event, autoFinish) {}
    bool TryShowFinishWinPopup(std::function<void()> onPopupClosed) override;
    void FinishWinPopupOpened() override;
    void FinishWinPopupClosed() override;
    void FinishLosePopupOpened() override;
    void FinishLosePopupClosed() override;
};

class ByTimeFinishEventStrategy final : public BaseFinishEventStrategy {
public:
    ByTimeFinishEventStrategy(PreparationEvent& event, SubControllerProcessorAutoFinish& autoFinish)
        : BaseFinishEventStrategy(FinishEventStrategyType::ByTime, event, autoFinish) {}
    void FinishLosePopupOpened() override;
    void FinishLosePopupClosed() override;
};

}  // namespace Quillfern::Event::Preparation
