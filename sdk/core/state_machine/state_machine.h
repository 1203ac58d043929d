#pragma once
// StateMachine<T>: runs steps one after another, each finishing
// asynchronously by calling back. A state simply finishes; a condition
// finishes with success or failure, and a failure jumps to the step with a
// given id. The machine can be held before it starts (it then stops after
// its first step) and continued. Main thread only.
//
//     StateMachine<Phase> machine;
//     machine.AddState(Phase::Load, [](auto done) { LoadAsync(done); });
//     machine.AddState(Phase::Check, Phase::Load, [](auto done) { done(IsValid()); });
//     machine.StartMachine();

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/q_debug.h"

namespace Quillfern::StateMachine {

template <typename T>
class IInnerState {
public:
    virtual ~IInnerState() = default;
    virtual void Start() = 0;
    [[nodiscard]] virtual T StateId() const = 0;
};

template <typename T>
class IState : public IInnerState<T> {
public:
    using StateFinishCallback = std::function<void(IState<T>&)>;
    [[nodiscard]] virtual const StateFinishCallback& FinishCallback() const = 0;
    virtual void SetFinishCallback(StateFinishCallback callback) = 0;
};

template <typename T>
class ICondition : public IInnerState<T> {
public:
    using ConditionFinishCallback = std::function<void(ICondition<T>&, bool success, T falseState)>;
    [[nodiscard]] virtual const ConditionFinishCallback& FinishCallback() const = 0;
    virtual void SetFinishCallback(ConditionFinishCallback callback) = 0;
};

// A step's action receives the callback to call when it is done.
using StateDelegate = std::function<void(std::function<void()> done)>;
using ConditionDelegate = std::function<void(std::function<void(bool success)> done)>;

template <typename T>
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // A state running `action`; counted.
    void AddState(T id, StateDelegate action) {
        _steps.push_back(std::make_shared<InnerState>(std::move(id), std::move(action), *this));
        ++_count;
    }
    // A condition running `action`; a failure jumps to `falseStateId`; counted.
    void AddState(T id, T falseStateId, ConditionDelegate action) {
        _steps.push_back(
            std::make_shared<InnerCondition>(std::move(id), std::move(falseStateId), std::move(action), *this));
        ++_count;
    }
    // Step objects run in list order like the others but are not counted.
    void AddState(std::shared_ptr<IState<T>> state) {
        state->SetFinishCallback(_lifetime.Guard([this](IState<T>& finished) { OnStepFinished(&finished); }));
        _steps.push_back(std::move(state));
    }
    void AddState(std::shared_ptr<ICondition<T>> condition) {
        condition->SetFinishCallback(_lifetime.Guard([this](ICondition<T>& finished, bool success, T falseState) {
            OnConditionFinished(&finished, success, falseState);
        }));
        _steps.push_back(std::move(condition));
    }

    // From the first step; nothing when running or when no counted step.
    void StartMachine() {
        if (_isRunning || _count == 0) return;
        SetRunning(true);
        _index = 0;
        SetCurrent(0);
    }
    // Holds the machine; takes effect only before it runs.
    void StopMachine() {
        if (!_isRunning) SetStopped(true);
    }
    // A held, running machine moves past its current step.
    void Continue() {
        if (!(_isStopped && _isRunning)) return;
        SetStopped(false);
        OnStepFinished(_current);
    }

    [[nodiscard]] T CurrentStateId() const { return _current != nullptr ? _current->StateId() : T{}; }
    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    [[nodiscard]] bool IsStopped() const { return _isStopped; }

    Core::Event<StateMachine&, T>& StateChanged() { return _stateChanged; }
    Core::Event<StateMachine&, bool>& IsRunningChanged() { return _isRunningChanged; }
    Core::Event<StateMachine&, bool>& IsStoppedChanged() { return _isStoppedChanged; }

private:
    class InnerState final : public IInnerState<T> {
    public:
        InnerState(T id, StateDelegate action, StateMachine& machine)
            : _id(std::move(id)), _action(std::move(action)), _machine(&machine) {}
        void Start() override {
            if (!_action) return;
            StateMachine* machine = _machine;
            _action(machine->_lifetime.Guard([this, machine] { machine->OnStepFinished(this); }));
        }
        [[nodiscard]] T StateId() const override { return _id; }

    private:
        T _id;
        StateDelegate _action;
        StateMachine* _machine;
    };

    class InnerCondition final : public IInnerState<T> {
    public:
        InnerCondition(T id, T falseId, ConditionDelegate action, StateMachine& machine)
            : _id(std::move(id)), _falseId(std::move(falseId)), _action(std::move(action)), _machine(&machine) {}
        void Start() override {
            if (!_action) return;
            StateMachine* machine = _machine;
            _action(machine->_lifetime.Guard(
                [this, machine](bool success) { machine->OnConditionFinished(this, success, _falseId); }));
        }
        [[nodiscard]] T StateId() const override { return _id; }

    private:
        T _id;
        T _falseId;
        ConditionDelegate _action;
        StateMachine* _machine;
    };

    void SetCurrent(std::size_t index) {
        _index = index;
        std::shared_ptr<IInnerState<T>> step = _steps[index];
        _current = step.get();
        _stateChanged.Raise(*this, step->StateId());
        step->Start();
    }

    [[nodiscard]] bool Ignores(const IInnerState<T>* step) const {
        return _isStopped || !_isRunning || step != _current;
    }

    void OnStepFinished(const IInnerState<T>* step) {
        if (Ignores(step)) return;
        if (_index + 1 >= _count || _index + 1 >= _steps.size()) {
            SetRunning(false);
            return;
        }
        SetCurrent(_index + 1);
    }

    void OnConditionFinished(const IInnerState<T>* step, bool success, const T& falseState) {
        if (success) {
            OnStepFinished(step);
            return;
        }
        if (Ignores(step)) return;
        for (std::size_t i = 0; i < _steps.size(); ++i) {
            if (_steps[i]->StateId() == falseState) {
                SetCurrent(i);
                return;
            }
        }
        Core::QDebug::LogError("No state with stateId: " + Describe(falseState));
        SetRunning(false);
    }

    static std::string Describe(const T& id) {
        if constexpr (requires { std::to_string(id); }) {
            return std::to_string(id);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(id));
        } else if constexpr (requires { std::string(id); }) {
            return std::string(id);
        } else {
            return "?";
        }
    }

    void SetRunning(bool running) {
        if (_isRunning == running) return;
        _isRunning = running;
        _isRunningChanged.Raise(*this, running);
    }
    void SetStopped(bool stopped) {
        if (_isStopped == stopped) return;
        _isStopped = stopped;
        _isStoppedChanged.Raise(*this, stopped);
    }

    std::vector<std::shared_ptr<IInnerState<T>>> _steps;
    std::size_t _count = 0;
    const IInnerState<T>* _current = nullptr;
    std::size_t _index = 0;
    bool _isRunning = false;
    bool _isStopped = false;
    Core::Event<StateMachine&, T> _stateChanged;
    Core::Event<StateMachine&, bool> _isRunningChanged;
    Core::Event<StateMachine&, bool> _isStoppedChanged;
    // Declared last: ends before the members the guarded callbacks use.
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::StateMachine
