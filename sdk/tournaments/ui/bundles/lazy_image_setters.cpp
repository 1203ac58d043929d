/*
 * Loads sprites into UI images on request and returns them to their source once they are replaced,
 * hidden or their component is destroyed. The controllers pair list entries with slots by index
 * and look up each image by part name on every Show and Hide. A slot numbers its requests, and an
 * answer counts only while its number is still the current one. Slots have no destructor that
 * gives sprites back, so Clear must run before a slot is dropped.
 */
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {

std::shared_ptr<Engine::UI::Image> ImageOf(const Engine::Component& owner, const std::string& name) {
    auto* found = name == "." ? &owner.GetTransform() : UI::FindDeep(owner.GetTransform(), name);
    return found != nullptr ? found->GetGameObject().GetComponent<Engine::UI::Image>() : nullptr;
}

// Resizes `slots` to `count`, emptying what goes.
void Fit(std::vector<LazyImageSlot>& slots, std::size_t count) {
    // resize alone would drop a slot with its sprite still held. With 3 slots and a count of 1,
    // two are cleared from the back.
    while (slots.size() > count) {
        slots.back().Clear(nullptr);
        slots.pop_back();
    }
    slots.resize(count);
}

// Empties every entry's image and gives its sprite back.
template <typename Entry>
void HideAll(const Engine::Component& owner, std::vector<LazyImageSlot>& slots, const std::vector<Entry>& entries) {
    Fit(slots, entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) slots[i].Clear(ImageOf(owner, entries[i]._image).get());
}

}  // namespace

void LazyImageSlot::GiveBack(State& state) {
    if (state.held.IsSet()) state.held.Source->UnloadSprite(state.held.Name);
    state.held = {};
}

void LazyImageSlot::Request(const LazySpriteReference& sprite, const std::shared_ptr<Engine::UI::Image>& image) {
    // Counted before the check, so even an unset sprite or a missing image ends the load still
    // under way.
    const int request = ++_state->request;
    if (!sprite.IsSet() || !image) return;
    std::weak_ptr<State> slot = _state;
    std::weak_ptr<Engine::UI::Image> target = image;
    sprite.Source->LoadSprite(sprite.Name, [slot, target, request, sprite](LazySprite loaded) {
        if (!loaded) return;
        auto state = slot.lock();
        auto shown = target.lock();
        // After two Shows the first answer carries 1 while the slot is at 2, so it is refused.
        if (!state || state->request != request || !shown || shown->IsDestroyed()) {
            sprite.Source->UnloadSprite(sprite.Name);  // a late answer to a request that is over
            return;
        }
        // The old sprite goes back only now, so it stays on screen until its replacement is there.
        GiveBack(*state);
        state->held = sprite;
        shown->SetSprite(std::move(loaded));
        shown->SetEnabled(true);
    });
}

void LazyImageSlot::Clear(Engine::UI::Image* image) {
    // Outdates pending answers even when nothing is held yet.
    ++_state->request;
    if (image != nullptr) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    GiveBack(*_state);
}

void LazyImageSetterController::Show() {
    Fit(_slots, _lazyImages.size());
    for (std::size_t i = 0; i < _lazyImages.size(); ++i)
        _slots[i].Request(_lazyImages[i]._sprite, ImageOf(*this, _lazyImages[i]._image));
}

void LazyImageSetterController::Hide() {
    HideAll(*this, _slots, _lazyImages);
}

void LazyImageSetterController::OnDestroy() {
    // No image is touched here; only the holds and the pending answers end.
    for (auto& slot : _slots) slot.Clear(nullptr);
}

void LazyImageSetterControllerStated::Show(bool enabled) {
    Fit(_slots, _lazyImages.size());
    for (std::size_t i = 0; i < _lazyImages.size(); ++i) {
        const auto& entry = _lazyImages[i];
        _slots[i].Request(enabled ? entry._spriteEnabled : entry._spriteDisabled, ImageOf(*this, entry._image));
    }
}

void LazyImageSetterControllerStated::Hide() {
    HideAll(*this, _slots, _lazyImages);
}

void LazyImageSetterControllerStated::OnDestroy() {
    for (auto& slot : _slots) slot.Clear(nullptr);
}

void LazySpriteSetter::Start() {
    _slot.Request(_sprite, ImageOf(*this, _image));
}

void LazySpriteSetter::OnDestroy() {
    _slot.Clear(nullptr);
}

}  // namespace Quillfern::Tournaments
