/*
 * Holds the parts shared by the gradient effects: asking the graphic for a rebuild, following
 * theme changes and turning theme keys into colours. A theme change reaches the callback given to
 * ThemeFollower::Subscribe, and TakeChange lets the effect skip work when the theme index is the
 * one it last recorded.
 */
#include "sdk/ui/gradients/quill_mesh_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/gradients/gradient_points.h"

namespace Quillfern::UI::Elements {

void QuillMeshEffect::SetDirty() {
    if (!GameObjectOrNull()) return;
    if (auto g = GetComponent<Engine::UI::Graphic>()) g->SetVerticesDirty();
}

Engine::Rect QuillMeshEffect::GraphicRect() const {
    auto g = GetComponent<Engine::UI::Graphic>();
    return g ? g->Rect().GetRect() : Engine::Rect{};
}

void ThemeFollower::Subscribe(std::function<void()> onChanged) {
    // A second subscription is ignored together with its callback until Unsubscribe clears the
    // flag.
    if (_isSubscribed) return;
    _isSubscribed = true;
    _token = Themes::ThemeManager::OnThemeChanged().Subscribe(std::move(onChanged));
}

void ThemeFollower::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _token.Reset();
}

bool ThemeFollower::TakeChange() {
    // The recorded index starts at -1, so the first call reports a change for any other index.
    const int current = Themes::ThemeManager::ThemeStatic();
    if (current == _theme) return false;
    _theme = current;
    return true;
}

std::vector<QuillGradientPoint> ResolveThemedPoints(const std::vector<QuillThemedGradientPoint>& points,
                                                    MissingThemeKey missing) {
    std::vector<QuillGradientPoint> resolved;
    resolved.reserve(points.size());
    for (const auto& p : points) {
        Themes::Color c;
        const bool found = Themes::ThemeManager::GetColorStatic(p.ColorKey, c);
        // A missing key still adds an entry, so the result matches `points` in length and order.
        if (!found && missing == MissingThemeKey::ZeroPoint)
            resolved.emplace_back();
        else
            resolved.emplace_back(p.Position, Engine::Color{c.r, c.g, c.b, c.a});
    }
    return resolved;
}

}  // namespace Quillfern::UI::Elements
