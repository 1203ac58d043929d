#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window_template.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"

#include "engine/anim/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/anim/particle_scale_setter.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using ThemedParts::Disc;
using ThemedParts::Themed;

constexpr int RayCount = 12;
constexpr float CupSlotSide = 180;

// A text that shrinks to its box: the window's font styles give it their own
// size as the largest it may take.
Engine::UI::Text* TextIn(Engine::GameObject& o, float size, bool bold) {
    auto* text = T::Label(o, "", size, {1, 1, 1, 1});
    auto settings = text->Settings();
    settings.bold = bold;
    settings.wrap = true;
    settings.autoSize = true;
    settings.minSize = 10;
    settings.maxSize = size;
    text->SetSettings(settings);
    return text;
}

// Confetti falling from the top edge: a celebration effect fitted to the camera.
std::shared_ptr<Engine::GameObject> Particles(Engine::GameObject& root, const char* name, float width) {
    auto object = T::Child(root, name, {0.5F, 1}, {0.5F, 1}, {width, 10});
    auto system = object->AddComponent<Engine::Anim::ParticleSystem>();
    system->playOnAwake = false;
    system->loop = false;
    system->duration = Constants::ParticlesDuration;
    system->startLifetime = 3;
    system->startSpeed = {60, 140};
    system->startSize = 7;
    system->startColor = ThemedParts::Color("cup_unlocked");
    system->endColor = ThemedParts::Color("win_screen_rays_color");
    system->gravityModifier = 40;
    system->rateOverTime = 40;
    system->shapeAngle = 180;
    system->shapeScale = {width, 1, 1};
    system->SetSeed(7);
    auto setter = object->AddComponent<UI::ParticleScaleSetter>();
    setter->_rootTransformForScale = &object->GetTransform();
    UI::ParticleScaleSetter::ParticleLifetimeLerpParams effect;
    effect.ParticleEffect = system.get();
    setter->_particleEffects.push_back(effect);
    object->SetActive(false);
    return object;
}

}  // namespace

DailyChallengeCupImage* AddDailyChallengeCupWindowCup(Engine::GameObject& slot) {
    auto cup = T::Stretched(slot, "Cup");
    // Built inactive, so that the themed parts read their keys when they wake.
    cup->SetActive(false);
    auto picture = Themed(*T::Stretched(*cup, "Picture"), "cup_locked");
    auto placeholder = Themed(*T::Stretched(*cup, "Placeholder"), "dc_calendar_placeholder");
    // The loader slides across the placeholder and is clipped to it.
    placeholder->GetGameObject().AddComponent<Engine::UI::RectMask2D>();
    auto loader = Themed(*T::Stretched(placeholder->GetGameObject(), "Loader"), "dc_calendar_placeholder_loading");
    auto offline =
        Themed(*T::Centered(placeholder->GetGameObject(), "Offline", {40, 40}), "dc_calendar_placeholder_offline_icon");
    auto cupImage = cup->AddComponent<DailyChallengeCupImage>();
    cupImage->_resourceType = Awards::AwardResourceType::Fullscreen;
    cupImage->_cupDefaultHeight = CupSlotSide;
    cupImage->_image = picture;
    cupImage->_cupPlaceholder = placeholder;
    cupImage->_cupPlaceholderLoader = loader;
    cupImage->_offlineIcon = offline;
    cup->SetActive(true);
    return cupImage.get();
}

std::shared_ptr<DailyChallengeCupWindow> BuildDailyChallengeCupWindow() {
    auto root = T::TemplateRoot("DailyChallengeCupWindow");
    root->SetActive(false);
    HandDailyChallengeServices(*root);
    // The window's canvas, off until its animation starts; it draws in the
    // windows' order (the window is the last one shown).
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();

    auto background = T::Stretched(*root, "Background");
    Themed(*background, "back_tutorial");
    background->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;

    // Everything but the background stays inside the safe area.
    auto content = T::Stretched(*root, "Content");
    content->AddComponent<UI::SafeAreaContent>();
    // Light rays turning around the cup slot's centre.
    auto rays = T::Centered(*content, "Rays", {0, 0}, {0, 60});
    rays->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    for (int i = 0; i < RayCount; ++i) {
        auto ray = T::Child(*rays, "Ray", {0.5F, 0.5F}, {0.5F, 0.5F}, {14, 560});
        ray->GetTransform().SetLocalEulerAngles({0, 0, 180.0F * static_cast<float>(i) / RayCount});
        T::Paint(*ray, {1, 1, 1, 0})->raycastTarget = false;
    }
    auto flares = T::Centered(*content, "Flares", {0, 0}, {0, 60});
    for (auto [size, alpha] : {std::pair{300.0F, 0.35F}, {220.0F, 0.6F}}) {
        auto flare = T::Centered(*flares, "Flare", {size, size});
        Disc(*flare, "cup_unlocked")->raycastTarget = false;
        flare->AddComponent<Engine::UI::CanvasGroup>()->alpha = alpha;
    }

    // The cup image does not copy: each window builds its own (AddDailyChallengeCupWindowCup).
    T::Centered(*content, "CupSlot", {CupSlotSide, CupSlotSide}, {0, 60});

    // The texts and the button under the cup.
    auto group = T::Child(*content, "TextGroup", {0, 0.5F}, {1, 0.5F}, {-48, 200}, {0, -150});
    T::Rect(*group).SetPivot({0.5F, 1});
    TextIn(*T::Child(*group, "Title", {0, 1}, {1, 1}, {0, 40}, {0, -20}), 28, true);
    TextIn(*T::Child(*group, "Description", {0, 1}, {1, 1}, {0, 56}, {0, -76}), 17, true);
    auto buttons = T::Child(*group, "ButtonGroup", {0.5F, 1}, {0.5F, 1}, {220, 52}, {0, -146});
    buttons->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    auto button = T::Stretched(*buttons, "CollectButton");
    Themed(*button, "calendar_image_progress");
    button->AddComponent<Engine::UI::Button>();
    auto* label = TextIn(*T::Stretched(*button, "CollectLabel"), 18, true);
    ThemedParts::TextColor(*label, "calendar_play_button_text");

    Particles(*root, "ParticlesPortrait", 375);
    Particles(*root, "ParticlesLandscape", 812);

    return root->AddComponent<DailyChallengeCupWindow>();
}

}  // namespace Quillfern::DailyChallenge
