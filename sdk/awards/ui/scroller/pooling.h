#pragma once
// A pooled scene component: collected it is active and in use, released
// inactive and free. The pools themselves are the kit's (sdk/ui/list's
// ViewPools over ObjectPool); this is the state a pooled row shows.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace Quillfern::Awards {

class IPooling {
public:
    virtual ~IPooling() = default;
    [[nodiscard]] virtual std::string objectName() const = 0;
    [[nodiscard]] virtual bool isUsing() const = 0;
    virtual void setUsing(bool value) = 0;
    virtual void OnCollect() = 0;
    virtual void OnRelease() = 0;
};

class PoolingObject : public Engine::Behaviour, public IPooling {
public:
    [[nodiscard]] std::string objectName() const override { return GetGameObject().Name(); }
    [[nodiscard]] bool isUsing() const override { return _isUsing; }
    void setUsing(bool value) override { _isUsing = value; }
    void OnCollect() override {
        _isUsing = true;
        GetGameObject().SetActive(true);
    }
    void OnRelease() override {
        _isUsing = false;
        GetGameObject().SetActive(false);
    }

private:
    bool _isUsing = false;
};

}  // namespace Quillfern::Awards
