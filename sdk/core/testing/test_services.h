#pragma once
// Small services for the container tests.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/i_q_initialize.h"
#include "sdk/core/q_initialize_base.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Core::Tests {

class IAlpha {
    QF_TYPE(IAlpha);
    virtual ~IAlpha() = default;
};

class IBeta {
    QF_TYPE(IBeta);
    virtual ~IBeta() = default;
};

class Alpha : public IAlpha {
    QF_TYPE(Alpha, IAlpha);
};

class AlphaBeta : public IAlpha, public IBeta {
    QF_TYPE(AlphaBeta, IAlpha, IBeta);
};

// Starts when asked and becomes ready only when the test says so.
class ManualService : public QInitializeBase {
    QF_TYPE(ManualService, QInitializeBase);
    int StartCount = 0;
    void Finish() { SetInitialized(); }

protected:
    void OnInitialize() override { ++StartCount; }
};

// Ready as soon as it is started; records the start order.
class AutoService : public QInitializeBase {
    QF_TYPE(AutoService, QInitializeBase);
    explicit AutoService(std::vector<std::string>* log = nullptr, std::string name = {})
        : _log(log), _name(std::move(name)) {}

protected:
    void OnInitialize() override {
        if (_log != nullptr) _log->push_back(_name);
        SetInitialized();
    }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

class ServiceA : public AutoService {
    QF_TYPE(ServiceA, AutoService);
    using AutoService::AutoService;
};

class ServiceB : public AutoService {
    QF_TYPE(ServiceB, AutoService);
    using AutoService::AutoService;
};

// Needs A and B.
class NeedsAB : public AutoService {
    QF_TYPE(NeedsAB, AutoService);
    QF_DEPENDENCIES(ServiceA, ServiceB);
    using AutoService::AutoService;
};

// Inherits NeedsAB's dependencies and adds IAlpha.
class NeedsABAndAlpha : public NeedsAB {
    QF_TYPE(NeedsABAndAlpha, NeedsAB);
    QF_DEPENDENCIES(IAlpha);
    using NeedsAB::NeedsAB;
};

class Unloadable : public IQUnload {
    QF_TYPE(Unloadable, IQUnload);
    bool IsUnloaded() const override { return UnloadCount > 0; }
    void Unload() override { ++UnloadCount; }
    int UnloadCount = 0;
};

// Built by constructor binding from an IAlpha and an IBeta.
class Composite : public IAlpha {
    QF_TYPE(Composite, IAlpha);
    QF_CONSTRUCTOR(IAlpha, IBeta);
    Composite(std::shared_ptr<IAlpha> alpha, std::shared_ptr<IBeta> beta)
        : Alpha(std::move(alpha)), Beta(std::move(beta)) {}
    std::shared_ptr<IAlpha> Alpha;
    std::shared_ptr<IBeta> Beta;
};

// Has a declared constructor and a default one.
class TwoConstructors {
    QF_TYPE(TwoConstructors);
    QF_CONSTRUCTOR(IAlpha);
    TwoConstructors() = default;
    explicit TwoConstructors(std::shared_ptr<IAlpha> /*unused*/) {}
};

class NoPublicConstructor {
    QF_TYPE(NoPublicConstructor);

private:
    NoPublicConstructor() = default;
};

class NeedsManual : public AutoService {
    QF_TYPE(NeedsManual, AutoService);
    QF_DEPENDENCIES(ManualService);
};

class FailingUnload : public IQUnload {
    QF_TYPE(FailingUnload, IQUnload);
    bool IsUnloaded() const override { return false; }
    void Unload() override { throw std::runtime_error("unload failed"); }
};

// An IBeta that never initialises by itself.
class BetaService : public ManualService, public IBeta {
    QF_TYPE(BetaService, ManualService, IBeta);
};

}  // namespace Quillfern::Core::Tests
