#pragma once
// The rate prompt's localization choice. RateUsLocalizationListener is what
// the prompt's windows follow for their right-to-left mirroring: it answers
// from the one controller the facade gives it. RateUsLocalizationFacade keeps
// the pair the windows take their texts from and re-chooses it before every
// window opens. The prompt's own downloaded texts and fonts are not loaded
// yet, so the choice is always the app's controller of the moment.

#include <functional>
#include <string>

#include "sdk/core/i_localization_listener.h"

namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Quillfern::RateUs {

class RateUsLocalizationListener final : public Core::ILocalizationListener {
public:
    // Kept for the interface; the prompt's windows re-read the listener each time they open.
    Core::Event<const std::string&>& LocalizationChanged() override { return _changed; }
    // The controller's actual code; "" without a controller.
    [[nodiscard]] std::string GetLanguageCode() const override;
    // The controller's default code; "" without a controller.
    [[nodiscard]] std::string GetDefaultLanguageCode() const override;
    // The controller's answer; false without a controller.
    [[nodiscard]] bool IsArabic() const override;
    void SetLocalizationController(Localization::ILocalizationController* controller) { _controller = controller; }
    [[nodiscard]] Localization::ILocalizationController* Controller() const { return _controller; }

private:
    Core::Event<const std::string&> _changed;
    Localization::ILocalizationController* _controller = nullptr;
};

class RateUsLocalizationFacade {
public:
    // The app's controller, read when a window opens (null: the registered app controller then).
    using AppController = std::function<Localization::ILocalizationController*()>;
    explicit RateUsLocalizationFacade(AppController app = nullptr);
    RateUsLocalizationFacade(const RateUsLocalizationFacade&) = delete;
    RateUsLocalizationFacade& operator=(const RateUsLocalizationFacade&) = delete;

    // Sets the current pair before a window opens.
    void SelectLocalizationController();
    [[nodiscard]] Localization::ILocalizationController* CurrentController() const { return _current; }
    [[nodiscard]] RateUsLocalizationListener* LocalizationListener() { return &_listener; }

private:
    [[nodiscard]] Localization::ILocalizationController* App() const;
    AppController _app;
    Localization::ILocalizationController* _current = nullptr;
    RateUsLocalizationListener _listener;
};

}  // namespace Quillfern::RateUs
