#pragma once
// DailyChallengeServices: what the module's screens and their parts use,
// built by the module's root when it starts. The root hands them down the
// object tree: every template the module builds carries a
// DailyChallengeServicesHolder on its root object, so a window copied from
// it and every part made under that window (month pages, day cells, cup
// pictures) read the nearest holder above them (DailyChallengeServicesOf).
// A holder without a bundle of its own answers with the started module's
// services: the host installs the templates before the module starts.

#include <memory>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::Localization {
class LocalizationControllerBase;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization
namespace Quillfern::Native {
class IQuillAppController;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeController;
class DailyChallengeDataController;
class DailyChallengeSoundController;
class DailyChallengeResourceManager;
class DailyChallengeCacheManager;
class DailyChallengeCupsProvider;
class DailyChallengeSettings;
class IDailyChallengeAppStateSender;
class IDailyChallengeLevelPreviewProvider;

// Any field may be null: the module leaves out what its host did not give
// (no network: no resource manager; no awards service: no cups provider).
struct DailyChallengeServices {
    std::shared_ptr<DailyChallengeController> Controller;
    std::shared_ptr<DailyChallengeDataController> DataController;
    std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender;
    std::shared_ptr<DailyChallengeSettings> Settings;
    std::shared_ptr<DailyChallengeSoundController> Sound;
    std::shared_ptr<DailyChallengeResourceManager> Resources;
    std::shared_ptr<DailyChallengeCacheManager> Cache;
    std::shared_ptr<DailyChallengeCupsProvider> Cups;
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    std::shared_ptr<Localization::RichTextFontsControllerBase> Fonts;
    std::shared_ptr<Native::IQuillAppController> AppController;
    std::shared_ptr<IDailyChallengeLevelPreviewProvider> Previews;
};

class DailyChallengeServicesHolder : public Engine::Behaviour {
public:
    DailyChallengeServicesHolder() = default;
    DailyChallengeServicesHolder(const DailyChallengeServicesHolder& other) = default;

    // The bundle handed to this object; null: the started module's.
    std::shared_ptr<const DailyChallengeServices> bundle;
    // The bundle the objects below take; null before the module starts.
    [[nodiscard]] std::shared_ptr<const DailyChallengeServices> Get() const;
};

// Puts a holder on `owner` (or sets the one it has): `bundle`, or with none
// the started module's services at each read.
void HandDailyChallengeServices(Engine::GameObject& owner,
                                std::shared_ptr<const DailyChallengeServices> bundle = nullptr);

// The bundle of the nearest holder at or above `object` that has one; an
// empty bundle (every field null) when there is none.
[[nodiscard]] std::shared_ptr<const DailyChallengeServices> DailyChallengeServicesOf(const Engine::GameObject& object);
[[nodiscard]] std::shared_ptr<const DailyChallengeServices> DailyChallengeServicesOf(const Engine::Component& part);

}  // namespace Quillfern::DailyChallenge
