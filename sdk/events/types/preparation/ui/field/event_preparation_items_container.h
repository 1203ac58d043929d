#pragma once
// EventPreparationItemsContainer: makes, shows and hides the decoration
// items of the field, keeps their drawing order, and drives the lightings.
// Items are made from the item template on first show and then only
// activated and deactivated while the screen lives. A lighting colours
// everything drawn below it (the background and every item with a lower
// SortingIndex) through one shared material; when several lightings are on,
// the one with the highest SortingIndex counts. The tween getters build
// tweens for the screen's reveal and do not start them; a getter with
// nothing to do returns an empty tween, which callers must accept.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"

namespace Quillfern::Event::Preparation {

class EventPreparationField;
class EventPreparationParticleSystemsContainer;

class EventPreparationItemsContainer : public Engine::Behaviour {
public:
    static constexpr const char* Tag = "[ItemsContainer]";
    static constexpr const char* LightingShaderName = "UI/DefaultMultiplyThenOverlay";

    // Parts set by the screen's template.
    EventPreparationField* _field = nullptr;
    // An (inactive) item object; copies are made under the container.
    EventPreparationItem* _itemTemplate = nullptr;
    // The template material for lit pictures; a plain one when unset.
    MaterialPtr _defaultLightingMaterial;

    EventPreparationItemsContainer() = default;
    EventPreparationItemsContainer(const EventPreparationItemsContainer& other);
    EventPreparationItemsContainer& operator=(const EventPreparationItemsContainer&) = delete;

    using ItemsList = std::vector<std::shared_ptr<EventPreparationItemSettings>>;
    using SpritesList = std::vector<std::shared_ptr<EventPreparationSpritesSettings>>;

    // Keeps the settings (missing entries are skipped), makes the shared
    // lighting material, hides every item, then shows `itemsIds` with their
    // lightings in drawing order.
    void Configure(const ItemsList& itemsSettings,
                   const std::optional<EventPreparationItemsSettings::LightingList>& lightingSettings,
                   SpritesList itemsSpritesSettings, const std::vector<std::string>& itemsIds,
                   EventPreparationParticleSystemsContainer* particleSystemsContainer);
    // Resizes every made item for the field's new scale.
    void OnOrientationChanged();

    // The item of `id`, made on first use, active in its settings colour;
    // null for an id without settings.
    EventPreparationItem* ShowItem(const std::string& id);
    std::vector<EventPreparationItem*> ShowItems(const std::vector<std::string>& ids);
    // The first made item of `id`, activated; null when none.
    EventPreparationItem* GetItem(const std::string& id);
    std::vector<EventPreparationItem*> GetItems(const std::vector<std::string>& ids);
    void HideItem(const std::string& id);
    void HideItems(const std::vector<std::string>& ids);
    void HideAllItems();
    // Sorts the items by SortingIndex and gives each the matching sibling
    // position, so higher indexes draw on top.
    void FixSortingOrder();

    // Switches on exactly the lightings of `ids` and applies them.
    void ShowLighting(const std::vector<std::string>& ids);
    // Applies the current lighting at once.
    void ShowLighting();
    void HideLighting(const std::vector<std::string>& ids);
    // Adds (or removes) the lightings of `ids` and returns the fade to the
    // new current lighting; empty when `ids` names no lighting.
    [[nodiscard]] Engine::Anim::Tween GetShowLightingTween(const std::vector<std::string>& ids, bool isOldAnimation);
    [[nodiscard]] Engine::Anim::Tween GetHideLightingTween(const std::vector<std::string>& ids, bool isOldAnimation);
    // The fade from what the pictures show now to the current lighting (or
    // to none, after 1 s).
    [[nodiscard]] Engine::Anim::Tween GetLightingTween(bool isOldAnimation);
    // The lightings of `ids` in order (unknown ids skipped).
    [[nodiscard]] std::vector<EventPreparationLightingSettings> GetLighting(const std::vector<std::string>& ids) const;
    // The switched-on lighting with the highest SortingIndex (the first
    // among equals), or none.
    [[nodiscard]] std::optional<EventPreparationLightingSettings> GetCurrentLighting() const;

    [[nodiscard]] const std::vector<std::shared_ptr<EventPreparationItem>>& Items() const { return _items; }
    [[nodiscard]] const MaterialPtr& CurrentLightingMaterial() const { return _currentLightingMaterial; }
    [[nodiscard]] EventPreparationParticleSystemsContainer* ParticleSystemsContainer() const {
        return _particleSystemsContainer;
    }

protected:
    // A copy (a window opened again) takes the field and the item template at the same place from its own
    // object as the original's were: the copied fields still point into the original.
    void Awake() override;

private:
    // From the container: `Up` steps to the nearest object that holds the part, then `Down` by name to it.
    struct PartRoute {
        int Up = -1;  // no part
        std::vector<std::string> Down;
    };
    [[nodiscard]] static PartRoute RouteTo(const Engine::Component& from, const Engine::Transform* part);
    [[nodiscard]] const Engine::Transform* Follow(const PartRoute& route) const;

    [[nodiscard]] bool IsLit(const EventPreparationItem& item, const EventPreparationLightingSettings& l) const {
        return item.Settings().SortingIndex() < l.SortingIndex();
    }
    // Every item gets the shared material when lit by `lighting`, else none.
    void ApplyLitMaterials(const std::optional<EventPreparationLightingSettings>& lighting);
    [[nodiscard]] EventPreparationPicture FindSprite(const EventPreparationItemSettings& settings) const;

    std::vector<std::shared_ptr<EventPreparationItem>> _items;
    std::vector<EventPreparationItemSettings> _itemsSettings;
    SpritesList _itemsSpritesSettings;
    EventPreparationParticleSystemsContainer* _particleSystemsContainer = nullptr;
    std::vector<EventPreparationLightingSettings> _lightingSettings;
    std::vector<EventPreparationLightingSettings> _currentLightingList;
    MaterialPtr _currentLightingMaterial;
    std::string _lightingShader;
    PartRoute _fieldRoute, _templateRoute;
};

}  // namespace Quillfern::Event::Preparation
