#include "game/core/pool.h"

#include <algorithm>

namespace Harrowdeck::Utils {

void Pool::Start() {
    std::size_t total = 0;
    for (const auto& poolTemplate : _poolObjectsTemplates)
        if (poolTemplate) total += static_cast<std::size_t>(std::max(0, poolTemplate->InitialCount()));
    _poolObjects.reserve(total);
    for (const auto& poolTemplate : _poolObjectsTemplates) {
        if (!poolTemplate) continue;
        for (std::int32_t i = 0; i < poolTemplate->InitialCount(); ++i) {
            auto copy = MakeCopy(*poolTemplate);
            copy->GetGameObject().SetActive(false);
            _poolObjects.push_back(std::move(copy));
        }
    }
}

std::shared_ptr<PoolObject> Pool::MakeCopy(const PoolObject& original) {
    return Engine::Instantiate(original, &GetGameObject().GetTransform());
}

std::shared_ptr<PoolObject> Pool::Take(PoolObjectType type) {
    for (std::size_t i = 0; i < _poolObjects.size(); ++i) {
        auto& object = _poolObjects[i];
        if (!object->GetGameObject().ActiveSelf() && object->Type() == type) {
            object->GetGameObject().SetActive(true);
            return object;
        }
    }
    const auto poolTemplate = GetTemplate(type);
    return poolTemplate ? MakeCopy(*poolTemplate) : nullptr;
}

void Pool::ReturnObjectToPool(const std::shared_ptr<PoolObject>& poolObject) {
    if (!poolObject) return;
    poolObject->GetGameObject().SetActive(false);
    poolObject->Transform().SetParent(&GetGameObject().GetTransform(), Engine::WorldPositionStays::Yes);
    if (std::find(_poolObjects.begin(), _poolObjects.end(), poolObject) == _poolObjects.end())
        _poolObjects.push_back(poolObject);
}

std::shared_ptr<PoolObject> Pool::GetTemplate(PoolObjectType type) const {
    for (std::size_t i = 0; i < _poolObjectsTemplates.size(); ++i)
        if (_poolObjectsTemplates[i] && _poolObjectsTemplates[i]->Type() == type) return _poolObjectsTemplates[i];
    return nullptr;
}

void Pool::Dispose() {
    _poolObjects.clear();
    _poolObjects.shrink_to_fit();
}

}  // namespace Harrowdeck::Utils
