#pragma once
// Themed components: put theme values onto the element they sit on when they
// become active, and again after every theme change while active. A
// component applies once per theme index.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "sdk/core/event.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themed_targets.h"

namespace Quillfern::Themes {

class ThemedComponent : public Engine::Behaviour {
public:
    ThemedComponent() = default;
    // A copy (an object instantiated from a template or from a live object)
    // starts as a new component: it has applied nothing, listens to nothing
    // yet, and subscribes and applies for itself when it becomes active.
    ThemedComponent(const ThemedComponent& other) : Engine::Behaviour(other) {}
    ThemedComponent& operator=(const ThemedComponent&) = delete;

    void Apply();
    void Initialize();
    void Subscribe();
    void Unsubscribe();
    [[nodiscard]] int AppliedTheme() const { return _theme; }

protected:
    virtual void OnApply() = 0;
    virtual void OnInitialize() {}

    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    // The T on this object, else the first among its children (inactive included).
    template <typename T>
    std::shared_ptr<T> FindOwnOrChild(bool searchChildren = true) const {
        if (auto own = GetComponent<T>()) return own;
        return searchChildren ? GetGameObject().GetComponentInChildren<T>(Engine::IncludeInactive::Yes) : nullptr;
    }

private:
    bool _isInitialized = false;
    bool _isSubscribed = false;
    int _theme = -1;
    Core::Subscription _token;
};

class ThemedColorBase : public ThemedComponent {
public:
    ThemedColorBase() = default;
    // A copy keeps a graphic that was set, and finds its own in place of one found on the original.
    ThemedColorBase(const ThemedColorBase& other)
        : ThemedComponent(other),
          _graphic(other._selected ? nullptr : other._graphic),
          _key(other._key),
          _useAlpha(other._useAlpha) {}
    [[nodiscard]] const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    [[nodiscard]] std::shared_ptr<IThemedGraphic> Graphic() const { return _graphic; }
    void SetGraphic(std::shared_ptr<IThemedGraphic> graphic) {
        _graphic = std::move(graphic);
        _selected = false;
    }
    [[nodiscard]] bool UseAlpha() const { return _useAlpha; }
    void SetUseAlpha(bool value) { _useAlpha = value; }
    virtual void SelectItem();
    virtual std::vector<std::string> GetOptions() { return {}; }

protected:
    void OnApply() override;
    void OnInitialize() override { SelectItem(); }

private:
    std::shared_ptr<IThemedGraphic> _graphic;
    std::string _key;
    bool _useAlpha = true;
    bool _selected = false;  // the graphic was found by SelectItem
};
class ThemedColorCommon : public ThemedColorBase {};

class ThemedSpriteBase : public ThemedComponent {
public:
    ThemedSpriteBase() = default;
    // A copy keeps an image that was set, and finds its own in place of one found on the original.
    ThemedSpriteBase(const ThemedSpriteBase& other)
        : ThemedComponent(other),
          _key(other._key),
          _image(other._selected ? nullptr : other._image),
          _usePPU(other._usePPU) {}
    [[nodiscard]] const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    [[nodiscard]] std::shared_ptr<IThemedImage> Image() const { return _image; }
    void SetImage(std::shared_ptr<IThemedImage> image) {
        _image = std::move(image);
        _selected = false;
    }
    [[nodiscard]] bool UsePPU() const { return _usePPU; }
    void SetUsePPU(bool value) { _usePPU = value; }
    virtual void SelectItem();
    virtual std::vector<std::string> GetOptions() { return {}; }

protected:
    void OnApply() override;
    void OnInitialize() override { SelectItem(); }

private:
    std::string _key;
    std::shared_ptr<IThemedImage> _image;
    bool _usePPU = false;
    bool _selected = false;  // the image was found by SelectItem
};
class ThemedSpriteCommon : public ThemedSpriteBase {};

// Entry records of the list components.
struct ThemedColorData {
    std::shared_ptr<IThemedGraphic> Graphic;
    bool UseAlpha = false;
    std::string Key;
};
struct ThemedSpriteData {
    std::shared_ptr<IThemedImage> Image;
    bool IsSetNativeSize = false;
    bool UsePPU = false;
    std::string Key;
};
struct ThemedStateData {
    std::shared_ptr<Engine::GameObject> Object;
    std::string Key;
};
struct ThemedComponentStateData {
    std::shared_ptr<Engine::Behaviour> Component;
    std::string Key;
};

template <typename T>
class ThemedListBase : public ThemedComponent {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<T>>& Elements() const { return _elements; }
    // Appends the element and applies it at once when the object is active in the scene.
    void Add(std::shared_ptr<T> element) {
        if (!element) return;
        _elements.push_back(element);
        if (GetGameObject().ActiveInHierarchy()) Apply(*element);
    }

protected:
    void OnApply() override {
        for (const auto& element : _elements) {
            if (element) Apply(*element);
        }
    }
    virtual void Apply(T& element) = 0;
    using ThemedComponent::Apply;

private:
    std::vector<std::shared_ptr<T>> _elements;
};

class ThemedColorList : public ThemedListBase<ThemedColorData> {
protected:
    void Apply(ThemedColorData& element) override;
};
class ThemedSpriteList : public ThemedListBase<ThemedSpriteData> {
protected:
    void Apply(ThemedSpriteData& element) override;
};
class ThemedStateList : public ThemedListBase<ThemedStateData> {
protected:
    void Apply(ThemedStateData& element) override;
};
class ThemedComponentStateList : public ThemedListBase<ThemedComponentStateData> {
protected:
    void Apply(ThemedComponentStateData& element) override;
};

class ThemedColorPropertyList : public ThemedComponent {
public:
    struct ThemedColorProperty {
        std::string Key;
        std::string Name;
        bool UseAlpha = false;  // stored, not consulted
    };
    void SetTarget(std::shared_ptr<IColorProperties> target) { _target = std::move(target); }
    std::vector<ThemedColorProperty>& Properties() { return _properties; }

protected:
    void OnApply() override;

private:
    std::shared_ptr<IColorProperties> _target;
    std::vector<ThemedColorProperty> _properties;
};

template <typename T>
class ThemedSingleBase : public ThemedComponent {
public:
    [[nodiscard]] const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    [[nodiscard]] std::shared_ptr<T> Target() const { return _target; }
    void SetFindInChildren(bool value) { _findInChildren = value; }

protected:
    void OnInitialize() override {
        if (!_target) _target = FindOwnOrChild<T>(_findInChildren);
    }

private:
    std::string _key;
    std::shared_ptr<T> _target;
    bool _findInChildren = false;
};

}  // namespace Quillfern::Themes
