/*
 * Lets a template part take its colour by key: the key is stored as text, and the graphic to paint
 * is found on the part's own object when none was given.
 */
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "sdk/services/key_text.h"
#include "sdk/services/themes/weak_graphic_target.h"

namespace Quillfern::Tournaments {

void ThemedColorTournaments::SelectItem() {
    ThemedColorCommon::SelectItem();
    // A graphic already set is kept. An object without one is simply left with no target.
    if (Graphic()) return;
    if (auto graphic = GetComponent<Engine::UI::Graphic>())
        SetGraphic(std::make_shared<Themes::WeakGraphicTarget<Engine::UI::Graphic>>(graphic));
}

void ThemedColorTournaments::AddTo(Engine::GameObject& object, TournamentsThemeColorsKey key, bool useAlpha) {
    auto themed = object.AddComponent<ThemedColorTournaments>();
    themed->SetKey(Services::KeyText(key));
    themed->SetUseAlpha(useAlpha);
}

std::vector<std::string> ThemedColorTournaments::GetOptions() {
    std::vector<std::string> names;
    // The names must come out in value order, because the test reads entry i as key i.
    for (const auto key : Extensions::SystemEnumExt::GetEnumValues<TournamentsThemeColorsKey>()) {
        names.push_back(Extensions::SystemEnumExt::Name(key));
    }
    return names;
}

}  // namespace Quillfern::Tournaments
