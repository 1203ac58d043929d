#pragma once
// Components that mirror a screen element in right-to-left languages without
// touching its text: rectangle (pivot, position, scale), scale only, or a
// rich text's alignment and scale. Initial values are captured once.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/rich_text.h"

namespace Quillfern::Localization {

class LocalizedRectTransform : public Engine::Behaviour {
public:
    bool NeedArabicScaleInverse = true;
    bool NeedInversePosition = false;
    void Apply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LocalizationControllerBase* _controller = nullptr;
    std::shared_ptr<ILayoutRect> _rect;
    Engine::Vector3 _initialScale{1, 1, 1};
    ILayoutRect::Vec2 _initialPivot, _initialPosition;
    Core::Subscription _token;
};

class TransformArabicFixer : public Engine::Behaviour {
public:
    // Flips at once, whatever the language.
    void UpdateTransform();
    [[nodiscard]] bool AlreadyReverted() const { return _alreadyReverted; }

protected:
    virtual void OnUpdateTransform();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Check();
    LocalizationControllerBase* _controller = nullptr;
    bool _isDirty = false;
    bool _alreadyReverted = false;
    Core::Subscription _token;
};

class RichTextArabicFixer : public Engine::Behaviour {
public:
    bool NeedArabicScaleInverse = true;
    bool AutomaticFirstUpdate = true;
    void UpdateTextValue();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LocalizationControllerBase* _controller = nullptr;
    std::shared_ptr<IRichText> _text;
    Engine::Vector3 _initialScale{1, 1, 1};
    TextAlignmentOptions _initialAlignment = TextAlignmentOptions::TopLeft;
    bool _isInverted = false;
    bool _isInitialized = false;
    Core::Subscription _token;
};

}  // namespace Quillfern::Localization
