#pragma once
// DailyChallengeAbstractBanner: the logic of the daily challenge's banner on
// the host's main screen. It takes its collaborators from the services the
// module's root handed to its template (DailyChallengeServices), reports
// once per play session whether today's content is ready ("dc_banner"), and
// turns a click into a start of today's deal (through the host's
// RequestLevelStart) or an opening of the calendar. The host's banner
// slot calls OnInitialize, Subscribe/Unsubscribe and Show/Hide, and listens
// to OnBannerClick. Main thread only.
//
// The report's readiness is `local`, `ready` or `loading`. A click on a day
// not yet complete whose content is ready (or with UseCustomQfr) starts the
// deal with source `banner` (isLocal = UseCustomQfr); a complete day opens
// the calendar; missing content opens the calendar with auto-play. Without
// the module (no root in the registry) the banner hides and ignores clicks.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/native/app/quill_app_types.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI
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
class IDailyChallengeAppStateSender;
class DailyChallengeSoundController;
class DailyChallengeResourceManager;
class DailyChallengeCacheManager;
class DailyChallengeSettings;

class DailyChallengeAbstractBanner : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::UI::Button> Button;

    // Raised before a click's action: true when it opens the calendar.
    Core::Event<bool> OnBannerClick;

    [[nodiscard]] virtual Engine::UI::RectTransform* ContentParent() = 0;
    [[nodiscard]] virtual Engine::UI::RectTransform* ButtonRect() = 0;

    // Once; later calls do nothing.
    virtual void OnInitialize();
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void Show();
    virtual void Hide();

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool Showed() const { return _showed; }
    [[nodiscard]] const Engine::DateTime& MonthDate() const { return _monthDate; }

    // The last readiness report of the process (session number, readiness).
    static inline int CheckedBannerSessionId = -1;
    static inline bool IsPackageExistOnShow = false;

protected:
    virtual void UpdateView() = 0;
    virtual void OnLanguageChanged();
    virtual void CheckBannerState();
    virtual void OnDateChanged();
    virtual void HandleSessionChanged(Native::QuillSessionState state);
    virtual void BannerClick();
    virtual void RequestLevelStart();
    void OnDestroy() override;

    void SetMonthDate();
    void OnBannerClickInvoke(bool openCalendar) { OnBannerClick.Raise(openCalendar); }
    // Today's stored progress (0 without the store).
    [[nodiscard]] float TodayProgress() const;
    // Whether the pack of MonthDate's content file is cached.
    [[nodiscard]] bool IsTodayContentReady() const;

    std::shared_ptr<DailyChallengeController> Controller;
    std::shared_ptr<DailyChallengeDataController> DataController;
    std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender;
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    std::shared_ptr<DailyChallengeSoundController> SoundController;
    std::shared_ptr<DailyChallengeResourceManager> ResourceManager;
    std::shared_ptr<DailyChallengeCacheManager> CacheManager;
    std::shared_ptr<DailyChallengeSettings> Settings;
    Localization::RichTextFontsControllerBase* FontsController = nullptr;
    std::shared_ptr<Native::IQuillAppController> QuillAppController;

private:
    bool _isInitialized = false;
    bool _showed = false;
    bool _subscribeOnLanguageChange = false;
    Engine::DateTime _monthDate;
    Core::Subscription _session, _dateChanged, _languageChanged;
    Engine::CallbackList<>::Token _click = 0;
};

}  // namespace Quillfern::DailyChallenge
