/*
 * Loads the field settings and their tablet side pictures, turns picture names into pictures, and
 * reports what is still absent. Pictures arrive either directly through the setters or by name
 * through ResolvePictures. IsDataValid looks at the pictures and not at their names, so it has to
 * run after one of these.
 */
#include "sdk/events/types/preparation/assets/event_preparation_field_settings.h"

#include <utility>

#include "sdk/events/types/preparation/assets/internal/settings_json.h"

namespace Quillfern::Event::Preparation {

std::shared_ptr<EventPreparationFieldSettings> EventPreparationFieldSettings::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    return SettingsJson::FromBytes<EventPreparationFieldSettings>(bytes, error);
}

const std::optional<EventPreparationItemsSettings::LightingList>& EventPreparationFieldSettings::Lighting() const {
    // The static gives the returned reference something to point to when there are no items; a
    // local would be gone after the return.
    static const std::optional<EventPreparationItemsSettings::LightingList> none;
    return _items ? _items->Lighting() : none;
}

// Replaces all three values, so a null argument clears what was set before.
void EventPreparationFieldSettings::SetData(EventPreparationPicture background, Engine::Vector2 landscapeSize,
                                            std::shared_ptr<EventPreparationItemsSettings> items) {
    _background = std::move(background);
    _landscapeSize = landscapeSize;
    _items = std::move(items);
}

void EventPreparationFieldSettings::ResolvePictures(const EventPreparationPictureSource& source) {
    if (!source) return;
    // A picture already present is kept. If the source returns none, the slot stays empty and a
    // later call tries again.
    if (!_background && !_backgroundName.empty()) _background = source(_backgroundName);
    if (_items) _items->ResolvePictures(source);
}

bool EventPreparationFieldSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (!_background) error += "background_null,";
    if (!_items) {
        // With neither background nor items, the collected text is
        // "background_null,items_settings_null," before Finish.
        error += "items_settings_null,";
    } else if (std::string items; !_items->IsDataValid(items)) {
        error += items + ",";
    }
    return AssetsValidation::Finish(error);
}

std::shared_ptr<EventPreparationFieldTabletSettings> EventPreparationFieldTabletSettings::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    return SettingsJson::FromBytes<EventPreparationFieldTabletSettings>(bytes, error);
}

void EventPreparationFieldTabletSettings::SetSprites(EventPreparationPicture leftSide,
                                                     EventPreparationPicture rightSide) {
    _leftSide = std::move(leftSide);
    _rightSide = std::move(rightSide);
}

void EventPreparationFieldTabletSettings::ResolvePictures(const EventPreparationPictureSource& source) {
    if (!source) return;
    // Each side is resolved on its own, so one missing name doesn't hold back the other.
    if (!_leftSide && !_leftSideName.empty()) _leftSide = source(_leftSideName);
    if (!_rightSide && !_rightSideName.empty()) _rightSide = source(_rightSideName);
}

bool EventPreparationFieldTabletSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (!_leftSide) error += "sprite_left_null,";
    if (!_rightSide) error += "sprite_right_null,";
    return AssetsValidation::Finish(error);
}

}  // namespace Quillfern::Event::Preparation
