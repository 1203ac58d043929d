#pragma once
// EventCoreSettingsUiScriptable: the sorting overrides of event popups and
// particles, the system id of event widgets and the widget templates the UI
// sub-controller builds event widgets from (objects holding a
// QuillBaseWidgetController, QuillPromoWidgetContent, QuillWalletChipsBehaviour
// and QuillRewardBadgeBehaviour; set by the code that builds them).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace Quillfern::Events::Core {

class EventCoreSettingsUiScriptable {
public:
    struct Values {
        bool IsOverrideSorting = false;
        int SortingIndex = 0;
        bool IsOverrideParticlesSortingLayer = false;
        int ParticlesSortingLayer = 0;
        std::uint32_t SystemId = 0;
    };

    EventCoreSettingsUiScriptable() = default;
    explicit EventCoreSettingsUiScriptable(const Values& values) : _values(values) {}
    virtual ~EventCoreSettingsUiScriptable() = default;

    [[nodiscard]] virtual std::uint32_t SystemId() const { return _values.SystemId; }
    [[nodiscard]] virtual bool IsOverrideSorting() const { return _values.IsOverrideSorting; }
    [[nodiscard]] virtual int SortingIndex() const { return _values.SortingIndex; }
    [[nodiscard]] virtual bool IsOverrideParticlesSortingLayer() const {
        return _values.IsOverrideParticlesSortingLayer;
    }
    [[nodiscard]] virtual int ParticlesSortingLayer() const { return _values.ParticlesSortingLayer; }

    std::shared_ptr<Engine::GameObject> BaseWidgetTemplate;
    std::shared_ptr<Engine::GameObject> PromoWidgetContentTemplate;
    std::shared_ptr<Engine::GameObject> WalletChipsTemplate;
    std::shared_ptr<Engine::GameObject> RewardBadgeTemplate;

private:
    Values _values;
};

// The avatars asset: nothing to set; always valid.
class EventCoreSettingsAvatarsScriptable {
public:
    [[nodiscard]] bool IsValid(std::string& error) const {
        error.clear();
        return true;
    }
};

}  // namespace Quillfern::Events::Core
