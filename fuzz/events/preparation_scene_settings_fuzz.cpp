// Reads arbitrary bytes as each of the preparation event's scene settings
// assets (field, tablet sides, items, sprite sets and their index) as they
// come out of a downloaded package's asset bundle, resolves their pictures
// and runs every check on what was read. Any crash, sanitizer report or hang
// is a fault, and so is an asset that is neither made nor refused with a
// reason, or a failed check without codes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/assets/event_preparation_field_settings.h"
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"

using namespace Quillfern::Event::Preparation;

static void Check(const IPreparationEventValidation& asset) {
    std::string problems;
    if (!asset.IsDataValid(problems) && problems.empty()) std::abort();
}

template <typename T>
static std::shared_ptr<T> ReadAs(const uint8_t* data, size_t size) {
    std::string error;
    auto asset = T::FromBundleBytes(std::vector<uint8_t>(data, data + size), error);
    if (!asset && error.empty()) std::abort();
    return asset;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const EventPreparationPictureSource none = [](const std::string&) { return nullptr; };
    if (auto field = ReadAs<EventPreparationFieldSettings>(data, size)) {
        field->ResolvePictures(none);
        Check(*field);
    }
    if (auto tablet = ReadAs<EventPreparationFieldTabletSettings>(data, size)) Check(*tablet);
    if (auto items = ReadAs<EventPreparationItemsSettings>(data, size)) {
        Check(*items);
        std::string problems;
        items->IsDataValid(*items, problems);
    }
    const std::vector<std::string> ids{"a", "b", ""};
    if (auto sprites = ReadAs<EventPreparationSpritesSettings>(data, size)) {
        Check(*sprites);
        std::string problems;
        sprites->IsDataValid(ids, problems);
        (void)sprites->GetSprites(ids);
    }
    if (auto groups = ReadAs<EventPreparationSpritesGroupsSettings>(data, size)) {
        Check(*groups);
        std::string problems;
        groups->IsDataValid(ids, problems);
        (void)groups->GetGroupsNames(ids);
    }
    return 0;
}
