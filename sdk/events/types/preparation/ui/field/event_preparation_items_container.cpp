/*
 * Makes field items on demand from a template, hides them by deactivating their objects so they
 * can be shown again, and tints the field and the items under the current lighting through one
 * shared material. Configure comes first, since it fills the settings lists and creates that
 * material. _currentLightingList holds the lightings that are on, and the one with the highest
 * sorting index wins. The immediate calls change list and look together; the tween calls change
 * the list while building and the look as the tween plays.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_effects_helper.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/field/preparation_animation_constants.h"

namespace Quillfern::Event::Preparation {

// Takes over the two parts and the default material but no items or lighting state. The routes are
// worked out here from the original's place in its hierarchy; Awake then follows them from the
// copy's place, so the copy finds its own parts.
EventPreparationItemsContainer::EventPreparationItemsContainer(const EventPreparationItemsContainer& other)
    : Engine::Behaviour(other),
      _field(other._field),
      _itemTemplate(other._itemTemplate),
      _defaultLightingMaterial(other._defaultLightingMaterial),
      _fieldRoute(RouteTo(other, other._field ? &other._field->GetTransform() : nullptr)),
      _templateRoute(RouteTo(other, other._itemTemplate ? &other._itemTemplate->GetTransform() : nullptr)) {}

// Finds the nearest ancestor shared with the part, as steps up and then names down. From
// Root/Field/Items to Root/Field/Templates/Item, the first round misses Items, the second meets
// Field, giving Up 1 and Down Templates, Item. A null part or one in another tree gives the
// default route.
EventPreparationItemsContainer::PartRoute EventPreparationItemsContainer::RouteTo(const Engine::Component& from,
                                                                                  const Engine::Transform* part) {
    PartRoute route;
    if (part == nullptr) return route;
    int up = 0;
    for (const Engine::Transform* at = &from.GetTransform(); at != nullptr; at = at->Parent(), ++up) {
        std::vector<std::string> down;
        const Engine::Transform* below = part;
        while (below != nullptr && below != at) {
            down.push_back(below->GetGameObject().Name());
            below = below->Parent();
        }
        if (below == at) {
            // When the part is itself an ancestor, Down is empty and the steps up are the whole
            // route.
            route.Up = up;
            route.Down.assign(down.rbegin(), down.rend());
            return route;
        }
    }
    return route;
}

const Engine::Transform* EventPreparationItemsContainer::Follow(const PartRoute& route) const {
    const Engine::Transform* at = &GetTransform();
    for (int i = 0; i < route.Up && at != nullptr; ++i) at = at->Parent();
    // Goes down one name per step, so parts on the route must keep their names in the copy. A step
    // that finds nothing ends the walk with null, and Awake then keeps the pointer it had.
    for (const auto& name : route.Down) {
        if (at == nullptr) break;
        at = at->Find(name);
    }
    return at;
}

void EventPreparationItemsContainer::Awake() {
    // Where the copy has no such part, the field keeps what the original named.
    if (const auto* at = _fieldRoute.Up >= 0 ? Follow(_fieldRoute) : nullptr)
        if (auto field = at->GetGameObject().GetComponent<EventPreparationField>()) _field = field.get();
    if (const auto* at = _templateRoute.Up >= 0 ? Follow(_templateRoute) : nullptr)
        if (auto item = at->GetGameObject().GetComponent<EventPreparationItem>()) _itemTemplate = item.get();
}

namespace C = AnimationConstants;

void EventPreparationItemsContainer::Configure(
    const ItemsList& itemsSettings, const std::optional<EventPreparationItemsSettings::LightingList>& lightingSettings,
    SpritesList itemsSpritesSettings, const std::vector<std::string>& itemsIds,
    EventPreparationParticleSystemsContainer* particleSystemsContainer) {
    // Empty entries are dropped here, so the lookups below can read each element without a check.
    _itemsSettings.clear();
    for (const auto& s : itemsSettings)
        if (s) _itemsSettings.push_back(*s);
    _lightingSettings.clear();
    if (lightingSettings)
        for (const auto& l : *lightingSettings)
            if (l) _lightingSettings.push_back(*l);
    _itemsSpritesSettings = std::move(itemsSpritesSettings);
    _particleSystemsContainer = particleSystemsContainer;
    _lightingShader = LightingShaderName;
    const Material base = _defaultLightingMaterial ? *_defaultLightingMaterial : Material();
    _currentLightingMaterial = Material::CopyWithShader(base, _lightingShader);
    // Items of an earlier Configure are hidden but stay in the list, and ShowItem reuses them by
    // id with the settings they were made with.
    HideAllItems();
    ShowItems(itemsIds);
    // Follows ShowItems so that its pass over the items also covers new ones. Both get the same
    // ids, and each skips those it does not know.
    ShowLighting(itemsIds);
    FixSortingOrder();
}

void EventPreparationItemsContainer::OnOrientationChanged() {
    // Hidden items are resized too, so they already fit when GetItem activates them.
    for (auto& item : _items) item->CalculateSizeDelta();
}

EventPreparationPicture EventPreparationItemsContainer::FindSprite(const EventPreparationItemSettings& settings) const {
    // The item's own sprite wins, then the first set that has one for the id. With neither, the
    // item is still made, without a picture.
    if (settings.Sprite()) return settings.Sprite();
    for (const auto& set : _itemsSpritesSettings)
        if (set)
            if (auto sprite = set->GetSprite(settings.Id())) return sprite;
    return nullptr;
}

EventPreparationItem* EventPreparationItemsContainer::ShowItem(const std::string& id) {
    for (auto& item : _items) {
        if (item->Settings().Id() != id) continue;
        item->CalculateSizeDelta();
        item->GetGameObject().SetActive(true);
        // A hide tween leaves the picture clear, so a reused item needs its colour back to be
        // seen.
        item->ResetColor();
        return item.get();
    }
    const auto settings =
        std::find_if(_itemsSettings.begin(), _itemsSettings.end(), [&](const auto& s) { return s.Id() == id; });
    if (settings == _itemsSettings.end() || !_itemTemplate || !_field) return nullptr;
    auto object = Engine::Instantiate(_itemTemplate->GetGameObject(), &GetTransform());
    auto item = object->GetComponent<EventPreparationItem>();
    // Init goes before the material and the size: it finds the picture SetMaterial writes to and
    // stores the field CalculateSizeDelta reads.
    item->Init(*settings, *_field, FindSprite(*settings));
    if (const auto lighting = GetCurrentLighting())
        item->SetMaterial(IsLit(*item, *lighting) ? _currentLightingMaterial : nullptr);
    item->CalculateSizeDelta();
    object->SetActive(true);
    item->ResetColor();
    // Added at the end whatever its sorting index; FixSortingOrder has to run afterwards to put it
    // in place.
    _items.push_back(item);
    return item.get();
}

std::vector<EventPreparationItem*> EventPreparationItemsContainer::ShowItems(const std::vector<std::string>& ids) {
    std::vector<EventPreparationItem*> shown;
    for (const auto& id : ids)
        if (auto* item = ShowItem(id)) shown.push_back(item);
    return shown;
}

EventPreparationItem* EventPreparationItemsContainer::GetItem(const std::string& id) {
    for (auto& item : _items) {
        if (item->Settings().Id() != id) continue;
        // Looking an item up also activates it. Unlike ShowItem it makes nothing new and leaves
        // size and colour alone.
        item->GetGameObject().SetActive(true);
        return item.get();
    }
    return nullptr;
}

std::vector<EventPreparationItem*> EventPreparationItemsContainer::GetItems(const std::vector<std::string>& ids) {
    std::vector<EventPreparationItem*> found;
    for (const auto& id : ids)
        if (auto* item = GetItem(id)) found.push_back(item);
    return found;
}

void EventPreparationItemsContainer::HideItem(const std::string& id) {
    for (auto& item : _items)
        if (item->Settings().Id() == id) item->GetGameObject().SetActive(false);
}

void EventPreparationItemsContainer::HideItems(const std::vector<std::string>& ids) {
    for (const auto& id : ids) HideItem(id);
}

void EventPreparationItemsContainer::HideAllItems() {
    for (auto& item : _items) item->GetGameObject().SetActive(false);
}

void EventPreparationItemsContainer::FixSortingOrder() {
    // The stable sort keeps equal items in their present order: indices 5, 1, 5 become 1, first 5,
    // second 5.
    std::stable_sort(_items.begin(), _items.end(), [](const auto& a, const auto& b) {
        return a->Settings().SortingIndex() < b->Settings().SortingIndex();
    });
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->GetTransform().SetSiblingIndex(i);
}

// Results follow the order of the ids; unknown ids are skipped and a repeated id gives a repeated
// entry.
std::vector<EventPreparationLightingSettings> EventPreparationItemsContainer::GetLighting(
    const std::vector<std::string>& ids) const {
    std::vector<EventPreparationLightingSettings> found;
    for (const auto& id : ids) {
        const auto it = std::find_if(_lightingSettings.begin(), _lightingSettings.end(),
                                     [&](const auto& l) { return l.Id() == id; });
        if (it != _lightingSettings.end()) found.push_back(*it);
    }
    return found;
}

std::optional<EventPreparationLightingSettings> EventPreparationItemsContainer::GetCurrentLighting() const {
    // The strict comparison keeps the earlier entry on a tie: of 2, 7, 7 the first 7 wins. The
    // result is a copy, so it outlives later changes to the list.
    const EventPreparationLightingSettings* best = nullptr;
    for (const auto& l : _currentLightingList)
        if (!best || l.SortingIndex() > best->SortingIndex()) best = &l;
    if (!best) return std::nullopt;
    return *best;
}

void EventPreparationItemsContainer::ApplyLitMaterials(
    const std::optional<EventPreparationLightingSettings>& lighting) {
    // Hidden items are included, so they carry the right material when activated again. Without a
    // lighting, each item loses its material.
    for (auto& item : _items)
        item->SetMaterial(lighting && IsLit(*item, *lighting) ? _currentLightingMaterial : nullptr);
}

void EventPreparationItemsContainer::ShowLighting(const std::vector<std::string>& ids) {
    // Replaces the whole list, whereas GetShowLightingTween adds to it.
    _currentLightingList = GetLighting(ids);
    ShowLighting();
}

void EventPreparationItemsContainer::ShowLighting() {
    const auto lighting = GetCurrentLighting();
    ApplyLitMaterials(lighting);
    if (_field) _field->SetMaterial(lighting ? _currentLightingMaterial : nullptr);
    // The field and the lit items share this material, so one colour change reaches them all.
    if (lighting)
        EventPreparationEffectsHelper::SetColor(_currentLightingMaterial.get(), lighting->Color(),
                                                Engine::Color::Clear(), lighting->Type());
}

void EventPreparationItemsContainer::HideLighting(const std::vector<std::string>& ids) {
    for (const auto& l : GetLighting(ids))
        std::erase_if(_currentLightingList, [&](const auto& on) { return on.Id() == l.Id(); });
    // Removing one lighting can bring a lower one into effect, so the winner is chosen again.
    ShowLighting();
}

Engine::Anim::Tween EventPreparationItemsContainer::GetShowLightingTween(const std::vector<std::string>& ids,
                                                                         bool isOldAnimation) {
    const auto added = GetLighting(ids);
    // With no known lighting among the ids, the list stays as it is and the caller gets an empty
    // tween. Otherwise the list changes now, before the tween plays.
    if (added.empty()) return {};
    for (const auto& l : added)
        if (std::none_of(_currentLightingList.begin(), _currentLightingList.end(),
                         [&](const auto& on) { return on.Id() == l.Id(); }))
            _currentLightingList.push_back(l);
    return GetLightingTween(isOldAnimation);
}

Engine::Anim::Tween EventPreparationItemsContainer::GetHideLightingTween(const std::vector<std::string>& ids,
                                                                         bool isOldAnimation) {
    const auto removed = GetLighting(ids);
    if (removed.empty()) return {};
    for (const auto& l : removed)
        std::erase_if(_currentLightingList, [&](const auto& on) { return on.Id() == l.Id(); });
    // If another lighting remains, the tween fades to that one instead of to clear.
    return GetLightingTween(isOldAnimation);
}

Engine::Anim::Tween EventPreparationItemsContainer::GetLightingTween(bool isOldAnimation) {
    using Engine::Anim::Ease;
    const float d = isOldAnimation ? C::LightingAppearDurationOld : C::LightingAppearDuration;
    const auto lighting = GetCurrentLighting();
    Engine::Handle<EventPreparationItemsContainer> self(*this);
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    if (!lighting) {
        s.AppendInterval(C::LightingAppearDelay);
        s.Append(EventPreparationEffectsHelper::GetColorTween(_currentLightingMaterial, Engine::Color::Clear(),
                                                              Engine::Color::Clear(), LightingOverlayType::Multiply, d,
                                                              Ease::OutSine));
        // The materials come off only after the fade to clear, so their removal should not show.
        s.AppendCallback([self] {
            auto c = self.Get();
            if (!c) return;
            c->ApplyLitMaterials(std::nullopt);
            if (c->_field) c->_field->SetMaterial(nullptr);
        });
        return s;
    }
    const Material defaultBase = _defaultLightingMaterial ? *_defaultLightingMaterial : Material();
    // Three groups must change differently at once, hence three materials: items leaving the light
    // fade out on currentCopy, items entering it fade in on defaultCopy, and those staying lit
    // keep the shared material, which moves to the new colour.
    auto currentCopy = Material::CopyWithShader(*_currentLightingMaterial, _lightingShader);
    auto defaultCopy = Material::CopyWithShader(defaultBase, _lightingShader);
    if (isOldAnimation) s.AppendInterval(C::LightingAppearDelay);
    s.AppendCallback([self, currentCopy, defaultCopy, l = *lighting] {
        auto c = self.Get();
        if (!c) return;
        if (c->_field) c->_field->SetMaterial(c->_currentLightingMaterial);
        for (auto& item : c->_items) {
            // With a new lighting at 5, an item at 8 that was lit moves to currentCopy and an
            // unlit one gets none. An item at 3 that was unlit gets defaultCopy, and a lit one is
            // left alone. An item at exactly 5 counts as covered.
            const bool carriesShared = item->GetMaterial() == c->_currentLightingMaterial;
            if (l.SortingIndex() < item->Settings().SortingIndex())
                item->SetMaterial(carriesShared ? currentCopy : nullptr);
            else if (!carriesShared)
                item->SetMaterial(defaultCopy);
        }
    });
    s.Append(EventPreparationEffectsHelper::GetColorTween(currentCopy, Engine::Color::Clear(), Engine::Color::Clear(),
                                                          LightingOverlayType::Multiply, d, Ease::OutSine));
    // Ends with the same colour and type as the shared material, so the switch at the end changes
    // nothing visible.
    s.Join(EventPreparationEffectsHelper::GetColorTween(defaultCopy, lighting->Color(), Engine::Color::Clear(),
                                                        lighting->Type(), d, Ease::OutSine));
    s.Join(EventPreparationEffectsHelper::GetColorTween(_currentLightingMaterial, lighting->Color(),
                                                        Engine::Color::Clear(), lighting->Type(), d, Ease::OutSine));
    // Puts lit items back on the shared material and clears the rest, which retires both copies.
    // The lighting is captured by value, so later list changes do not affect how this tween ends.
    s.AppendCallback([self, l = *lighting] {
        if (auto c = self.Get()) c->ApplyLitMaterials(l);
    });
    return s;
}

}  // namespace Quillfern::Event::Preparation
