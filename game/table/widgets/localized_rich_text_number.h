#pragma once
// LocalizedRichTextNumber: a label showing an integer in the language's
// culture format ("N0"), formatted again when the language changes.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Text;
}

namespace Quillfern::Localization {

class LocalizationControllerBase;

class LocalizedRichTextNumber : public Engine::Behaviour {
public:
    // The label; the one on the same object when not set before waking.
    std::shared_ptr<Engine::UI::Text> _numberLabel;

    // Stores the value and shows it.
    void Set(std::int32_t value);
    [[nodiscard]] std::int32_t Value() const { return _lastValue; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    std::int32_t _lastValue = 0;
    LocalizationControllerBase* _localizationController = nullptr;
    Core::Subscription _languageToken;
};

}  // namespace Quillfern::Localization
