/*
 * Moves an award page between its loading look and its finished look. Both public setters find the
 * parts first, then act on the shared ones, and end in a hook the variant overrides: the medal
 * page switches its image object, the avatar page its frame and content.
 */
#include "sdk/tournaments/ui/finished/tournaments_award_page_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

void TournamentsAwardPageBaseView::Bind() {
    // A flag rather than a pointer test marks the search as done, since each part may be missing
    // and would otherwise be looked for on every call.
    if (_bound) return;
    _bound = true;
    _award = UI::FindPart<Engine::UI::Image>(*this, "Award");
    _loader = UI::FindObject(*this, "Loader");
    _starsContainer = UI::FindObject(*this, "Stars");
}

void TournamentsAwardPageBaseView::SetImageSprite(std::shared_ptr<Engine::Sprite> sprite) {
    Bind();
    _sprite = sprite;
    if (_award != nullptr) _award->SetSprite(sprite);
    OnAvatarSet(sprite);
}

void TournamentsAwardPageBaseView::SetLoaderState(bool on) {
    Bind();
    if (_loader != nullptr) _loader->SetActive(on);
    if (_starsContainer != nullptr) _starsContainer->SetActive(!on);
    SetAwardState(!on);
}

void TournamentsAwardPageMedalView::SetAwardState(bool enabled) {
    if (_award != nullptr) _award->GetGameObject().SetActive(enabled);
}

// The popup passes a null sprite when it hides, which turns the frame off again.
void TournamentsAwardPageAvatarView::OnAvatarSet(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* frame = UI::FindObject(*this, "Frame")) {
        frame->SetActive(sprite != nullptr);
        if (auto setter = frame->GetComponent<LazyImageSetterController>()) {
            if (sprite != nullptr)
                setter->Show();
            else
                setter->Hide();
        }
    }
}

void TournamentsAwardPageAvatarView::SetAwardState(bool enabled) {
    if (auto* content = UI::FindObject(*this, "AvatarContent")) content->SetActive(enabled);
}

}  // namespace Quillfern::Tournaments
