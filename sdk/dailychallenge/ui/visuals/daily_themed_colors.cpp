/*
 * Looks up pairs of theme colours by key and passes them to a gradient or to the circle mesh
 * effect. Both classes first find their target component, then resolve both keys, and redraw only
 * if both succeed. DailyThemedGradient subscribes to theme changes itself, while
 * DailyThemedMeshEffectColor works through the hooks of its base class.
 */
#include "sdk/dailychallenge/ui/visuals/daily_themed_colors.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/dailychallenge/ui/layout/daily_theme_color_key.h"
#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::DailyChallenge {
namespace {

// Writes a and b only after both lookups succeed, so a caller never gets one new colour beside an
// old one.
bool ResolveBoth(const std::string& first, const std::string& second, Engine::Color& a, Engine::Color& b) {
    Themes::Color x, y;
    if (!Themes::ThemeManager::GetColorStatic(first, x) || !Themes::ThemeManager::GetColorStatic(second, y)) {
        return false;
    }
    a = {x.r, x.g, x.b, x.a};
    b = {y.r, y.g, y.b, y.a};
    return true;
}

}  // namespace

void DailyThemedGradient::Init() {
    if (_isInitialized) return;
    // Must be set before the Apply below, which calls Init again and would otherwise recurse
    // without end.
    _isInitialized = true;
    SelectItem();
    Engine::Handle<Engine::Behaviour> self(*this);
    // The handle is tested before `this` is used, as the callback holds a raw pointer to the
    // component.
    _themeChanged = Themes::ThemeManager::OnThemeChanged().Subscribe([this, self] {
        if (self) Apply();
    });
    Apply();
}

void DailyThemedGradient::Apply() {
    // Lets Apply work before Awake has run; in that case the colours are applied twice, once
    // inside Init and once here.
    Init();
    if (!Gradient) return;
    Engine::Color first, second;
    if (!ResolveBoth(Key1, Key2, first, second)) return;
    Gradient->from = first;
    Gradient->to = second;
    Gradient->Refresh();
}

void DailyThemedGradient::SelectItem() {
    if (Gradient) return;
    Gradient = GetComponent<Engine::UI::Gradient>();
    if (!Gradient)
        Gradient = GetGameObject().GetComponentInChildren<Engine::UI::Gradient>(Engine::IncludeInactive::Yes);
}

std::vector<std::string> DailyThemedGradient::GetOptions() {
    std::vector<std::string> options;
    for (auto key : Extensions::EnumMembers<Themes::CommonThemeColor>::Values) {
        options.push_back(Extensions::SystemEnumExt::Name(key));
    }
    const auto& daily = DailyThemeColorKeyNames();
    options.insert(options.end(), daily.begin(), daily.end());
    return options;
}

void DailyThemedMeshEffectColor::SelectItem() {
    if (!MeshEffect) MeshEffect = GetComponent<DailyChallengeCircleMeshEffect>();
}

void DailyThemedMeshEffectColor::OnApply() {
    if (!MeshEffect) return;
    Engine::Color top, bottom;
    if (!ResolveBoth(ColorKeyTop, ColorKeyBottom, top, bottom)) return;
    MeshEffect->TopColor = top;
    MeshEffect->BottomColor = bottom;
    // The effect reads its colours while building the mesh, so new ones need a rebuild to show.
    MeshEffect->SetVerticesDirty();
}

}  // namespace Quillfern::DailyChallenge
