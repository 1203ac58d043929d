/*
 * Declares a bridge element and the two controllers it is built around, one for the lock and one
 * for the cloud banks. The bridge takes its settings in Setup, is switched by SetState and passes
 * its unlock steps to a listener through Raise, while the locker reports its own, finer steps to
 * callbacks. Each controller keeps its looked-up parts and running tween in a private Parts record
 * reached through a const Find. The bridge and the clouds hold separate copies of the unlocked,
 * tablet and landscape flags, so a change to one copy does not reach the other by itself.
 */
#pragma once
// MapStageBridge: the locked bridge between two stages, with its lock
// (LockerController) and the two cloud banks that part once it is open
// (CloudsController). Parts by name: "Locker", "Clouds".
//
// LockerController: parts "LockerText" (label), "Arc" (the shackle); a
// CanvasGroup on its own object fades the lock.
// CloudsController: parts "CloudsLeft", "CloudsRight" (the banks), and the
// images named "Transparent" and "Solid" below them (tinted).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/ui/map/map_elements.h"
#include "sdk/liveops/ui/map/map_parts.h"

namespace Engine::UI {
// Forward declarations are enough here because the header only holds pointers to these types; code
// that uses their members needs the full headers.
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace LiveOps::Map {

class LockerController : public Engine::Behaviour {
public:
    // Animation is a state of its own, so while it lasts State() reports neither Locked nor
    // Unlocked.
    enum class LockerState : int { None = 0, Locked = 1, Unlocked = 2, Animation = 3 };
    enum class LockerAnimationState : int { None = 0, Start = 1, ArcY = 2, ArcX = 3, Alpha = 4 };

    float _lockerArcStartPosY = 0;
    float _lockerArcFinishPosY = 12;
    float _lockerArcDurationY = 0.25f;
    float _lockerArcStartPosX = 0;
    float _lockerArcFinishPosX = 10;
    float _lockerArcDurationX = 0.2f;
    float _lockerDurationAlpha = 0.3f;
    Engine::Anim::Ease _easeMove = Engine::Anim::Ease::InOutQuad;
    Engine::Anim::Ease _easeAlpha = Engine::Anim::Ease::InOutQuad;

    void Setup(bool unlocked, const std::string& text);
    // Ignored while an animation runs; `done` at once when already there.
    void SetState(bool unlocked, bool animated, std::function<void(LockerAnimationState)> step,
                  std::function<void()> done);
    void CloseLogic();
    // None also gives false, so a false result does not mean that Setup has run.
    [[nodiscard]] bool IsOnAnimation() const { return _state == LockerState::Animation; }
    [[nodiscard]] LockerState State() const { return _state; }
    [[nodiscard]] float Alpha() const;
    [[nodiscard]] Engine::Vector2 ArcPosition() const;

private:
    // The pointers are plain and own nothing. The tween and both callbacks sit beside them, so
    // replacing the whole record drops those along with the pointers.
    struct Parts {
        bool found = false;
        Engine::UI::Text* _lockerText = nullptr;
        Engine::UI::CanvasGroup* _lockerCG = nullptr;
        Engine::UI::RectTransform* _lockerArc = nullptr;
        Engine::Anim::Tween _sequence;
        std::function<void()> _onAnimationDone;
        std::function<void(LockerAnimationState)> _onAnimationStep;
    };
    // Const, yet it returns a writable record: _parts is mutable so that const readers such as
    // Alpha() can look parts up too.
    Parts& Find() const;
    mutable Fresh<Parts> _parts;
    LockerState _state = LockerState::None;
    bool _requiredUnlock = false;
};

class CloudsController : public Engine::Behaviour {
public:
    enum class ViewState : int { None = 0, Locked = 1, Mid = 2, Unlocked = 3 };

    float _lockedPos = 0;
    // The open positions are negative while the locked one is 0. There is one per device layout:
    // -72.5 for a phone, -100 for an upright tablet and -163 for a tablet in landscape.
    float _unlockedPosPhone = -72.5f;
    float _percentScreenTopPhone = 0.06f;
    float _percentScreenBottomPhone = 1;
    float _unlockedPosTablet = -100;
    float _percentScreenTopTablet = 0.04f;
    float _percentScreenBottomTablet = 1;
    float _unlockedPosTablet_Landscape = -163;
    float _percentScreenTopTabletLandscape = 0.04f;
    float _percentScreenBottomTabletLandscape = 1;

    void Setup(bool unlocked, bool tablet, bool landscape, Engine::Color transparent, Engine::Color solid);
    // Only records the flag. The banks, _viewState and the percents stay as they are until another
    // call changes them.
    void SetState(bool unlocked) { _isUnlocked = unlocked; }
    void SetColors(Engine::Color transparent, Engine::Color solid);
    void SetPercent(float position, bool animated);
    void ApplyScrollRectValues(float viewportHeight, float contentHeight, float y);
    [[nodiscard]] float GetPos(bool unlocked) const;
    // (top, bottom) screen percents of this device.
    [[nodiscard]] std::pair<float, float> GetScreenPercents() const;
    // Landscape counts only on a tablet. Given (-72.5, -100, -163), a landscape tablet gets -163
    // and an upright one -100, while a phone gets -72.5 whichever way it is held.
    template <typename T>
    [[nodiscard]] T SelectByDevice(T phone, T tablet, T tabletLandscape) const {
        if (_isTablet) return _isLandscape ? tabletLandscape : tablet;
        return phone;
    }
    void CloseLogic();

    [[nodiscard]] ViewState GetViewState() const { return _viewState; }
    [[nodiscard]] float TopPercent() const { return _topPercent; }
    [[nodiscard]] float BottomPercent() const { return _bottomPercent; }
    // The left bank's x (the right bank mirrors it).
    [[nodiscard]] float LeftX() const;

private:
    struct Parts {
        bool found = false;
        Engine::UI::RectTransform* _cloudsLeft = nullptr;
        Engine::UI::RectTransform* _cloudsRight = nullptr;
        std::vector<Engine::UI::Image*> _transparentClouds;
        std::vector<Engine::UI::Image*> _solidClouds;
        Engine::Anim::Tween _moveSequence;
    };
    Parts& Find() const;
    void MoveBanks(float x, float seconds);

    mutable Fresh<Parts> _parts;
    bool _isUnlocked = false;
    bool _isTablet = false;
    bool _isLandscape = false;
    ViewState _viewState = ViewState::None;
    float _topPercent = 0;
    float _bottomPercent = 0;
};

class MapStageBridge : public MapElementWithBackground {
public:
    // The numbers do not line up with LockerAnimationState: 2 is LockerUnlock here but ArcY there.
    // Translate between the two by name, never by a cast.
    enum class StageBridgeAnimationState : int { None = 0, Start = 1, LockerUnlock = 2, LockerDone = 3, Done = 4 };
    using StateAction = std::function<void(StageBridgeAnimationState)>;

    void Setup(int id, const std::string& lockerText, bool unlocked, bool tablet, bool landscape,
               Engine::Color transparent, Engine::Color solid);
    // `ignored` is never called; `onState` hears the unlock animation's steps.
    void SetState(bool unlocked, bool animated, const std::function<void()>& ignored, StateAction onState);
    void SetPercent(float position, bool animated);
    void SetPercentAnimated(float position) { SetPercent(position, true); }
    void ApplyScrollRectValues(float viewportHeight, float contentHeight);
    void CloseLogic();

    [[nodiscard]] int ID() const { return _id; }
    [[nodiscard]] bool IsUnlocked() const { return _isUnlocked; }
    [[nodiscard]] Engine::UI::RectTransform& RT() const { return SelfRectTransform(); }
    [[nodiscard]] LockerController* Locker() const;
    [[nodiscard]] CloudsController* Clouds() const;

private:
    void OnLockerAnimationStateChanged(LockerController::LockerAnimationState step);
    void OnLockerDone();
    // A bridge without a listener is valid, since an empty std::function would throw
    // std::bad_function_call if it were called.
    void Raise(StageBridgeAnimationState state) const {
        if (_onAnimationStateChanged) _onAnimationStateChanged(state);
    }

    // SelectByDevice reads the clouds' flags and not these, so changing only these does not alter
    // the layout it picks.
    bool _isUnlocked = false;
    bool _isTablet = false;
    bool _isLandscape = false;
    StateAction _onAnimationStateChanged;
    int _id = 0;
};

}  // namespace LiveOps::Map
