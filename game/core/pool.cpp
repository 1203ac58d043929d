/*
 * Keeps idle effect objects inactive and hands them out by type, cloning a template when none is
 * idle. An object goes from Take to its user and back through ReturnObjectToPool, which makes it
 * available to the next request for its type.
 */
#include "game/core/pool.h"

namespace Harrowdeck::Utils {

void Pool::Start() {
    for (const auto& poolTemplate : _poolObjectsTemplates) {
        if (!poolTemplate) continue;
        // A count of 0 or less makes no copies; the type then starts with clones made on demand.
        for (std::int32_t i = 0; i < poolTemplate->InitialCount(); ++i) {
            auto copy = MakeCopy(*poolTemplate);
            copy->GetGameObject().SetActive(false);
            _poolObjects.AddSpare(std::move(copy));
        }
    }
}

std::shared_ptr<PoolObject> Pool::MakeCopy(const PoolObject& original) {
    return Engine::Instantiate(original, &GetGameObject().GetTransform());
}

std::shared_ptr<PoolObject> Pool::Take(PoolObjectType type) {
    if (auto idle = _poolObjects.TakeSpareWhere([type](const PoolObject& object) { return object.Type() == type; })) {
        idle->GetGameObject().SetActive(true);
        return idle;
    }
    // A copy made on demand joins the pool when it is returned.
    const auto poolTemplate = GetTemplate(type);
    return poolTemplate ? MakeCopy(*poolTemplate) : nullptr;
}

void Pool::ReturnObjectToPool(const std::shared_ptr<PoolObject>& poolObject) {
    if (!poolObject) return;
    poolObject->GetGameObject().SetActive(false);
    poolObject->Transform().SetParent(&GetGameObject().GetTransform(), Engine::WorldPositionStays::Yes);
    _poolObjects.Return(poolObject);
}

std::shared_ptr<PoolObject> Pool::GetTemplate(PoolObjectType type) const {
    // Empty entries are skipped, and of two templates with the same type the earlier one wins,
    // though Start makes copies of both.
    for (std::size_t i = 0; i < _poolObjectsTemplates.size(); ++i)
        if (_poolObjectsTemplates[i] && _poolObjectsTemplates[i]->Type() == type) return _poolObjectsTemplates[i];
    return nullptr;
}

void Pool::Dispose() {
    _poolObjects.Clear();
}

}  // namespace Harrowdeck::Utils
