#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "sdk/services/key_text.h"

namespace Quillfern::Tournaments {

namespace {

// A UI graphic as the themed components see it; nothing once it is gone.
class UiGraphicTarget final : public Themes::IThemedGraphic {
public:
    explicit UiGraphicTarget(std::weak_ptr<Engine::UI::Graphic> graphic) : _graphic(std::move(graphic)) {}
    [[nodiscard]] Themes::Color GetColor() const override {
        const auto graphic = _graphic.lock();
        if (!graphic) return {};
        const auto c = graphic->GetColor();
        return {c.r, c.g, c.b, c.a};
    }
    void SetColor(const Themes::Color& color) override {
        if (auto graphic = _graphic.lock()) graphic->SetColor({color.r, color.g, color.b, color.a});
    }

private:
    std::weak_ptr<Engine::UI::Graphic> _graphic;
};

}  // namespace

void ThemedColorTournaments::SelectItem() {
    ThemedColorCommon::SelectItem();
    if (Graphic()) return;
    if (auto graphic = GetComponent<Engine::UI::Graphic>()) SetGraphic(std::make_shared<UiGraphicTarget>(graphic));
}

void ThemedColorTournaments::AddTo(Engine::GameObject& object, TournamentsThemeColorsKey key, bool useAlpha) {
    auto themed = object.AddComponent<ThemedColorTournaments>();
    themed->SetKey(Services::KeyText(key));
    themed->SetUseAlpha(useAlpha);
}

std::vector<std::string> ThemedColorTournaments::GetOptions() {
    std::vector<std::string> names;
    for (const auto key : Extensions::SystemEnumExt::GetEnumValues<TournamentsThemeColorsKey>()) {
        names.push_back(Extensions::SystemEnumExt::Name(key));
    }
    return names;
}

}  // namespace Quillfern::Tournaments
