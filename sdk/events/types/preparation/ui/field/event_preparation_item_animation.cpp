/*
 * Builds sequences out of small colour, scale and overlay steps, some of which can be empty and
 * are then left out. The plain fades of both classes go through Blinks; the object class's show
 * and replace share AppendSwell, run on a material copied for that one tween and finally put the
 * earlier material back. Scales, colours and the earlier material are read while the tween is
 * built, so the item must be initialised, sized and given its lasting material before that.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_item_animation.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_effects_helper.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/preparation_animation_constants.h"

namespace Quillfern::Event::Preparation {

namespace C = AnimationConstants;
using Engine::Anim::Ease;
using Engine::Anim::Sequence;
using Engine::Anim::Tween;

namespace {

// In the usual overlay blend mid grey leaves the picture as it is, so ramping to it ends a flash.
constexpr Engine::Color MidGray{0.5f, 0.5f, 0.5f, 1};

// Sequences refuse empty tweens; a missing picture or material leaves that
// part out.
void Append(Sequence& s, const Tween& t) {
    if (t.Core()) s.Append(t);
}
void Join(Sequence& s, const Tween& t) {
    if (t.Core()) s.Join(t);
}
void Insert(Sequence& s, float at, const Tween& t) {
    if (t.Core()) s.Insert(at, t);
}

Tween ColorTo(EventPreparationItem& item, Engine::Color c, float seconds, Ease ease = Ease::OutSine) {
    if (!item.Image()) return {};
    return Engine::UI::Tweens::Color(*item.Image(), c, seconds).SetEase(ease);
}

// Works on the item's transform, so it still runs when the item has no picture and ColorTo gives
// an empty tween.
Tween ScaleTo(EventPreparationItem& item, Engine::Vector3 scale, float seconds, Ease ease = Ease::OutSine) {
    return Engine::UI::Tweens::Scale(item.GetTransform(), scale, seconds).SetEase(ease);
}

Tween OverlayTo(const MaterialPtr& material, Engine::Color c, float seconds) {
    return EventPreparationEffectsHelper::GetColorTween(material, c, Engine::Color::Clear(),
                                                        LightingOverlayType::Overlay, seconds, Ease::Linear);
}

// A callback that does nothing once the item is gone.
std::function<void()> OnItem(EventPreparationItem& item, std::function<void(EventPreparationItem&)> f) {
    Engine::Handle<EventPreparationItem> handle(item);
    return [handle, f = std::move(f)] {
        if (auto i = handle.Get()) f(*i);
    };
}

std::function<void()> SetAlphaStep(EventPreparationItem& item, float alpha) {
    return OnItem(item, [alpha](EventPreparationItem& i) { i.SetAlpha(alpha); });
}

Sequence NewSequence(EventPreparationItem& item) {
    auto s = Sequence::Create();
    s.SetLink(item.GetGameObject());
    return s;
}

// Alpha at the start, then the colour changes one after the other.
Tween Blinks(EventPreparationItem& item, float startAlpha, std::initializer_list<Engine::Color> colours, float delay,
             float seconds, Ease ease) {
    auto s = NewSequence(item);
    // The alpha is set by a callback when the sequence plays, not while it is built, so the item
    // keeps its look until its turn comes.
    s.AppendCallback(SetAlphaStep(item, startAlpha));
    // The wait follows the alpha step, so the item rests at startAlpha meanwhile. The whole takes
    // delay plus the number of colours times seconds.
    if (delay > 0) s.AppendInterval(delay);
    for (const auto& c : colours) Append(s, ColorTo(item, c, seconds, ease));
    return s;
}

}  // namespace

// Object items.

Tween EventPreparationItemAnimationObject::GetSimpleShowTween() {
    return Blinks(Item, 0, {Item.Settings().Color()}, 0, C::ItemAppearDuration, Ease::OutSine);
}

Tween EventPreparationItemAnimationObject::GetSimpleHideTween() {
    // Starts from the settings' own alpha, not 1, so a translucent item does not jump before it
    // fades.
    return Blinks(Item, Item.Settings().Color().a, {Item.ColorClear()}, 0, C::ItemAppearDuration, Ease::OutSine);
}

Tween EventPreparationItemAnimationObject::GetOldShowTween() {
    const auto on = Item.Settings().Color();
    const auto off = Item.ColorClear();
    // Five fades of ItemAppearDuration each; the odd count makes the flicker end on the visible
    // colour. The hide below mirrors it and ends clear.
    return Blinks(Item, 0, {on, off, on, off, on}, 0, C::ItemAppearDuration, Ease::OutSine);
}

Tween EventPreparationItemAnimationObject::GetOldHideTween() {
    const auto on = Item.Settings().Color();
    const auto off = Item.ColorClear();
    return Blinks(Item, on.a, {off, on, off, on, off}, 0, C::ItemAppearDuration, Ease::OutSine);
}

void EventPreparationItemAnimationObject::AppendSwell(Sequence& s, const MaterialPtr& newMaterial,
                                                      MaterialPtr& prevMaterial) {
    // Remembered at build time: this is the material the caller puts back at the end, whatever is
    // set in between.
    prevMaterial = Item.GetMaterial();
    const auto scales = Item.GetScalesForAnimations();
    s.AppendCallback(OnItem(Item, [newMaterial](EventPreparationItem& i) {
        i.SetMaterial(newMaterial);
        i.SetAlpha(0);
    }));
    Append(s, ColorTo(Item, Item.Settings().Color(), C::Duration20, Engine::Anim::DefaultEase));
    // Joined to the colour step, so fade-in, growth and flash share one Duration20 span.
    Join(s, ScaleTo(Item, scales.Swell, C::Duration20));
    Join(s, OverlayTo(newMaterial, Engine::Color::From(_overlayColor), C::Duration20));
}

Tween EventPreparationItemAnimationObject::GetShowTween(const MaterialPtr& material, const std::string& shader,
                                                        float delay, std::function<void()> playEffect) {
    // The overlay steps recolour the material, so they work on a copy and leave the caller's
    // untouched. With no material given, the overlay parts drop out and the scale and colour parts
    // remain.
    auto newMaterial = material ? Material::CopyWithShader(*material, shader) : nullptr;
    MaterialPtr prevMaterial;
    auto s = NewSequence(Item);
    s.SetDelay(delay);
    AppendSwell(s, newMaterial, prevMaterial);
    const auto scales = Item.GetScalesForAnimations();
    Append(s, ScaleTo(Item, scales.Dip, C::Duration20));
    Join(s, OverlayTo(newMaterial, MidGray, C::Duration20));
    // The effect starts at the bottom of the dip, just as the item begins to return to scale 1.
    if (playEffect) s.AppendCallback(std::move(playEffect));
    Append(s, ScaleTo(Item, {1, 1, 1}, C::Duration20));
    Join(s, OverlayTo(newMaterial, Engine::Color::From(_overlayColor), C::Duration20));
    // Runs after the scale has settled, bringing the overlay to neutral before the old material
    // returns, so that the swap is hard to see.
    Append(s, OverlayTo(newMaterial, MidGray, C::Duration20));
    // prevMaterial is captured by value, so AppendSwell must have filled it before this line.
    s.AppendCallback(OnItem(Item, [prevMaterial](EventPreparationItem& i) { i.SetMaterial(prevMaterial); }));
    return s;
}

Tween EventPreparationItemAnimationObject::GetHideTween(float delay, std::function<void()> playEffect) {
    const auto scales = Item.GetScalesForAnimations();
    const auto fade = Engine::Color::From(_fadeColor);
    auto s = NewSequence(Item);
    s.SetDelay(delay);
    Append(s, ScaleTo(Item, scales.Dip, C::Duration15));
    Join(s, ColorTo(Item, fade, C::Duration15));
    Append(s, ScaleTo(Item, scales.Swell, C::Duration25));
    Join(s, ColorTo(Item, Engine::Color::White(), C::Duration25));
    if (playEffect) s.AppendCallback(std::move(playEffect));
    // Insert needs a time within the sequence, so the start of the last stage is noted here. The
    // clear fade begins Duration15 later and runs for Duration20, which brings it to the end of
    // the Duration35 fade.
    const float last = s.Duration();
    // The item is left at this scale; the object show and replace tweens end by scaling back to 1.
    Append(s, ScaleTo(Item, {C::ItemHideScale, C::ItemHideScale, C::ItemHideScale}, C::Duration25));
    Join(s, ColorTo(Item, fade, C::Duration35, Engine::Anim::DefaultEase));
    // Placed after the fade, so over their common end it is the one applied.
    Insert(s, last + C::Duration15, ColorTo(Item, Item.ColorClear(), C::Duration20, Engine::Anim::DefaultEase));
    return s;
}

Tween EventPreparationItemAnimationObject::GetReplaceTween(const MaterialPtr& material, const std::string& shader,
                                                           float delay, std::function<void()> playEffect) {
    auto newMaterial = material ? Material::CopyWithShader(*material, shader) : nullptr;
    MaterialPtr prevMaterial;
    auto s = NewSequence(Item);
    s.SetDelay(delay);
    AppendSwell(s, newMaterial, prevMaterial);
    // A replace has no dip, so the effect starts at the peak of the swell.
    if (playEffect) s.AppendCallback(std::move(playEffect));
    Append(s, ScaleTo(Item, {1, 1, 1}, C::Duration20));
    // Outlasts the scale step it is joined to; the callback below is appended after the longer of
    // the two, so the material stays until the overlay is neutral.
    Join(s, OverlayTo(newMaterial, MidGray, C::Duration35));
    s.AppendCallback(OnItem(Item, [prevMaterial](EventPreparationItem& i) { i.SetMaterial(prevMaterial); }));
    return s;
}

// Lighting items: fades only.

Tween EventPreparationItemAnimationLighting::GetSimpleShowTween() {
    return Blinks(Item, 0, {Item.Settings().Color()}, 0, C::LightingAppearDurationOld, Engine::Anim::DefaultEase);
}

Tween EventPreparationItemAnimationLighting::GetSimpleHideTween() {
    return Blinks(Item, Item.Settings().Color().a, {Item.ColorClear()}, 0, C::LightingAppearDurationOld,
                  Engine::Anim::DefaultEase);
}

Tween EventPreparationItemAnimationLighting::GetOldShowTween() {
    // Same wait, duration and easing as the container's old-style lighting tween, so picture and
    // tint come up together when both start at once.
    return Blinks(Item, 0, {Item.Settings().Color()}, C::LightingAppearDelay, C::LightingAppearDurationOld,
                  Ease::OutSine);
}

Tween EventPreparationItemAnimationLighting::GetOldHideTween() {
    return Blinks(Item, Item.Settings().Color().a, {Item.ColorClear()}, C::LightingAppearDelay,
                  C::LightingAppearDurationOld, Ease::OutSine);
}

Tween EventPreparationItemAnimationLighting::GetShowTween(const MaterialPtr&, const std::string&, float,
                                                          std::function<void()>) {
    // Material, shader, delay and effect are ignored: a caller must not count on playEffect being
    // run for a lighting item.
    return Blinks(Item, 0, {Item.Settings().Color()}, 0, C::LightingAppearDuration, Ease::OutSine);
}

Tween EventPreparationItemAnimationLighting::GetHideTween(float, std::function<void()>) {
    // Hiding is the same in both styles, with the fixed LightingAppearDelay in place of the delay
    // passed in.
    return GetOldHideTween();
}

Tween EventPreparationItemAnimationLighting::GetReplaceTween(const MaterialPtr& material, const std::string& shader,
                                                             float delay, std::function<void()> playEffect) {
    // No cross-fade: the picture drops to alpha 0 and fades in again.
    return GetShowTween(material, shader, delay, std::move(playEffect));
}

}  // namespace Quillfern::Event::Preparation
