/*
 * Fills tutorial slides when their components start, taking the text key and the choice of picture
 * from the tournaments root's settings. The picture slide runs the text step first, then sets its
 * image. Settings are read at that start, so a later change does not reach a slide already filled.
 */
#include "sdk/tournaments/ui/tutorial/tutorial_slide_configurators.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

std::string TutorialSlideTextConfigurator::SlideKey() const {
    const auto* root = TournamentsController::Instance();
    if (root == nullptr || !root->Settings()) return Key;
    const auto& keys = root->Settings()->TutorialDescKey();
    // With three keys, index 2 is the last one used, while 3 and -1 fall back to Key.
    if (SlideIndex < 0 || SlideIndex >= static_cast<int>(keys.size())) return Key;
    const auto& key = keys[static_cast<std::size_t>(SlideIndex)];
    return key.empty() ? Key : key;
}

void TutorialSlideTextConfigurator::OnStart() {
    auto* text =
        TextPart.empty() ? GetComponent<Engine::UI::Text>().get() : UI::FindPart<Engine::UI::Text>(*this, TextPart);
    auto* language = Localization::LocalizationControllerBase::Instance();
    const std::string key = SlideKey();
    // Returning here leaves the template's own text in place.
    if (text == nullptr || language == nullptr || key.empty()) return;
    std::string value = language->GetValueByKey(key);
    if (language->IsArabic())
        value = Localization::ArabicShaper::Shape(value, false, language->UseHindu(), false, false);
    text->SetText(value);
}

void TutorialSlideConfigurator::OnStart() {
    TutorialSlideTextConfigurator::OnStart();
    const auto* root = TournamentsController::Instance();
    auto* image = ImagePart.empty() ? nullptr : UI::FindPart<Engine::UI::Image>(*this, ImagePart);
    if (root == nullptr || image == nullptr) return;
    // A root without settings counts as stars.
    const bool stars = !root->Settings() || root->Settings()->TutorialIsStars();
    if (!_loadedSprite) _loadedSprite = UI::Elements::ThemedUiImage::Resolve(stars ? SpriteStars : SpriteCup);
    // When nothing was resolved, the image keeps the sprite from its template.
    if (_loadedSprite) image->SetSprite(_loadedSprite);
}

}  // namespace Quillfern::Tournaments
