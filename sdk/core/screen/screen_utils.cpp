/*
 * Keeps one process-wide state, made on first use. The getters of the device class run Init first,
 * which does its work only while the initialised flag is down; the screen's sides are read live
 * and the safe area is asked of the current detector at each call. Orientation notices go from the
 * listener to OnNativeOrientation, which compares the live height with the remembered one and
 * raises the event at once, or from a routine once the height has changed. Nothing here takes a
 * lock.
 */
#include "sdk/core/screen/screen_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/routine.h"
#include "engine/platform/screen.h"
#include "sdk/core/hosts/routine_manager.h"

namespace Quillfern::Core {
namespace {

struct ScreenState {
    bool IsInitialized = false;
    // -1 means not classified yet. A real aspect is at least 1, so the first Init counts as a
    // change and raises AspectChanged.
    double ScreenAspect = -1;
    double InverseScreenAspect = -1;
    TypeOfMobileDevice DeviceType = TypeOfMobileDevice::None;
    // The height as of the last relayed turn, not the live one; negative only until the first
    // State() call.
    int ScreenHeight = -1;
    std::shared_ptr<IDeviceOrientationListener> OrientationListener;
    bool ListenerSubscribed = false;
    std::shared_ptr<ISafeAreaDetector> SafeAreaDetector;
    std::shared_ptr<IDeviceTypeDetector> DeviceTypeDetector;
    int OrientationSubscribers = 0;
    // Must stay below the listener, its flag and the count: members end in reverse order, and
    // handlers still held here use those three when they are destroyed.
    Event<Engine::ScreenOrientation> OrientationChanged;
    Event<TypeOfMobileDevice> DeviceTypeChanged;
    Event<double> AspectChanged;
};

ScreenState& State() {
    static ScreenState state;
    if (state.ScreenHeight < 0) state.ScreenHeight = Engine::Screen::Height();
    return state;
}

Engine::Rect Scale(const Engine::Rect& safe, const Engine::Rect& rect) {
    const auto sx = rect.width / static_cast<float>(Engine::Screen::Width());
    const auto sy = rect.height / static_cast<float>(Engine::Screen::Height());
    return Engine::Rect{safe.x * sx, safe.y * sy, safe.width * sx, safe.height * sy};
}

// The orientation is taken by value, so it lives in the routine's frame while it waits. The new
// height is stored before the event is raised, so handlers and the next notice compare with the
// turned screen.
Engine::Routine WaitForHeightChange(Engine::ScreenOrientation orientation) {
    co_await Engine::Wait::Until([] { return Engine::Screen::Height() != State().ScreenHeight; });
    ScreenState& state = State();
    state.ScreenHeight = Engine::Screen::Height();
    state.OrientationChanged.Raise(orientation);
}

}  // namespace

void ScreenUtils::Init() {
    ScreenState& state = State();
    if (state.IsInitialized) return;
    const double previousAspect = state.ScreenAspect;
    const TypeOfMobileDevice previousType = state.DeviceType;
    double aspect = static_cast<double>(Engine::Screen::Height()) / static_cast<double>(Engine::Screen::Width());
    // Makes the aspect long side over short: 2400x1080 gives 0.45, then 2.22, the same as in
    // portrait.
    if (aspect < 1) aspect = 1 / aspect;
    state.ScreenAspect = aspect;
    state.InverseScreenAspect = 1 / aspect;
    state.DeviceType = DeviceTypeDetector().GetDeviceType(aspect);
    // Set before the events, so a handler that asks for the aspect or type gets the new values
    // instead of entering the classification again.
    state.IsInitialized = true;
    if (state.DeviceType != previousType) state.DeviceTypeChanged.Raise(state.DeviceType);
    if (std::fabs(aspect - previousAspect) > Epsilon) state.AspectChanged.Raise(aspect);
}

double ScreenUtils::ScreenAspect() {
    Init();
    return State().ScreenAspect;
}

double ScreenUtils::InverseScreenAspect() {
    Init();
    return State().InverseScreenAspect;
}

TypeOfMobileDevice ScreenUtils::DeviceType() {
    Init();
    return State().DeviceType;
}

bool ScreenUtils::IsLandscape() {
    return Engine::Screen::Width() > Engine::Screen::Height();
}
int ScreenUtils::MinDimension() {
    return std::min(Engine::Screen::Width(), Engine::Screen::Height());
}
int ScreenUtils::MaxDimension() {
    return std::max(Engine::Screen::Width(), Engine::Screen::Height());
}

Engine::Rect ScreenUtils::SafeArea() {
    return SafeAreaDetector().SafeArea(false);
}
Engine::Rect ScreenUtils::SafeAreaForce() {
    return SafeAreaDetector().SafeArea(true);
}
Engine::Rect ScreenUtils::SafeAreaWithoutKeyboard() {
    return SafeAreaDetector().SafeAreaWithoutKeyboard();
}

Engine::Rect ScreenUtils::ScaledSafeArea(const Engine::Rect& rect) {
    return Scale(SafeArea(), rect);
}

Engine::Rect ScreenUtils::ScaledSafeAreaWithoutKeyboard(const Engine::Rect& rect) {
    return Scale(SafeAreaWithoutKeyboard(), rect);
}

float ScreenUtils::GetScaleForExpandMode(Engine::Vector2 referenceResolution) {
    Init();
    // Brought to long over short like the screen's aspect, so the two can be compared. On a
    // 1000x2000 screen (aspect 2), a 100x300 reference has aspect 3, so height rules: 2000 / 300 =
    // 6.67. An equal aspect falls through to the width.
    double referenceAspect = static_cast<double>(referenceResolution.y) / static_cast<double>(referenceResolution.x);
    if (referenceAspect < 1) referenceAspect = 1 / referenceAspect;
    if (referenceAspect > State().ScreenAspect) {
        return static_cast<float>(Engine::Screen::Height()) / referenceResolution.y;
    }
    return static_cast<float>(Engine::Screen::Width()) / referenceResolution.x;
}

// The reference is good only until a setter or Reset replaces the detector, so callers should not
// keep it.
ISafeAreaDetector& ScreenUtils::SafeAreaDetector() {
    ScreenState& state = State();
    if (!state.SafeAreaDetector) {
        state.SafeAreaDetector =
            std::make_shared<SafeAreaMinSizeDetector>(std::make_shared<SafeAreaDetectorAndroid>(16, 60));
    }
    return *state.SafeAreaDetector;
}

void ScreenUtils::SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector) {
    // Null is allowed: the next use then makes the default detector.
    State().SafeAreaDetector = std::move(detector);
}

void ScreenUtils::SetAndroidBottomSafeArea(int points) {
    State().SafeAreaDetector = std::make_shared<SafeAreaDetectorAndroid>(points, 60);
}

IDeviceTypeDetector& ScreenUtils::DeviceTypeDetector() {
    ScreenState& state = State();
    if (!state.DeviceTypeDetector) state.DeviceTypeDetector = std::make_shared<DeviceTypeDetectorCommon>();
    return *state.DeviceTypeDetector;
}

void ScreenUtils::SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector) {
    ScreenState& state = State();
    // Compares pointers, not kinds: another object of the same class still re-classifies.
    if (detector == state.DeviceTypeDetector) return;
    state.DeviceTypeDetector = std::move(detector);
    // The old aspect and type stay in place, so Init raises only the events whose value really
    // differs.
    state.IsInitialized = false;
    Init();
}

Subscription ScreenUtils::SubscribeOrientationChanged(std::function<void(Engine::ScreenOrientation)> handler) {
    ScreenState& state = State();
    // Destroyed with the handler once the subscription ended: the last one
    // stops the native listener.
    struct ListenerUse {
        explicit ListenerUse(ScreenState& s) : State(s) {}
        ListenerUse(const ListenerUse&) = delete;
        ListenerUse& operator=(const ListenerUse&) = delete;
        ~ListenerUse() {
            // The count may already be zero when Reset clears the event; the check keeps it from
            // going negative.
            if (State.OrientationSubscribers > 0 && --State.OrientationSubscribers == 0 && State.ListenerSubscribed) {
                State.OrientationListener->Unsubscribe();
                State.ListenerSubscribed = false;
            }
        }
        ScreenState& State;
    };
    // Shared, because std::function needs a copyable handler and ListenerUse is not: all copies
    // count as one use, which ends with the last copy.
    auto use = std::make_shared<ListenerUse>(state);
    Subscription subscription = state.OrientationChanged.Subscribe(
        [use, handler = std::move(handler)](Engine::ScreenOrientation orientation) { handler(orientation); });
    // The handler is already in the event when the native listener starts, so even a first,
    // immediate notice reaches it.
    if (state.OrientationSubscribers++ == 0) {
        if (!state.OrientationListener) state.OrientationListener = std::make_shared<DeviceOrientationListener>();
        state.OrientationListener->Subscribe(&ScreenUtils::OnNativeOrientation);
        state.ListenerSubscribed = true;
    }
    return subscription;
}

void ScreenUtils::OnNativeOrientation(Engine::ScreenOrientation orientation) {
    ScreenState& state = State();
    // Same height means the screen has not turned yet: with 2400 remembered and 2400 live, the
    // routine waits until the height becomes, say, 1080. Without a routine host the notice is
    // dropped.
    if (Engine::Screen::Height() == state.ScreenHeight) {
        if (auto host = RoutineManager::Instance()) host->StartCor(WaitForHeightChange(orientation));
        return;
    }
    // The screen turned before the notice came: remember the turned height,
    // or the turn back (same height as remembered) would wait for a change
    // that has already happened.
    state.ScreenHeight = Engine::Screen::Height();
    state.OrientationChanged.Raise(orientation);
}

Event<TypeOfMobileDevice>& ScreenUtils::DeviceTypeChanged() {
    return State().DeviceTypeChanged;
}
Event<double>& ScreenUtils::AspectChanged() {
    return State().AspectChanged;
}

void ScreenUtils::SetOrientationListener(std::shared_ptr<IDeviceOrientationListener> listener) {
    State().OrientationListener = std::move(listener);
}

void ScreenUtils::Reset() {
    ScreenState& state = State();
    if (state.ListenerSubscribed && state.OrientationListener) state.OrientationListener->Unsubscribe();
    state.IsInitialized = false;
    state.ScreenAspect = -1;
    state.InverseScreenAspect = -1;
    state.DeviceType = TypeOfMobileDevice::None;
    state.ScreenHeight = Engine::Screen::Height();
    state.OrientationListener.reset();
    // Lowered before the event is cleared: handlers destroyed there run ~ListenerUse, which would
    // otherwise call Unsubscribe through the listener pointer just reset.
    state.ListenerSubscribed = false;
    state.SafeAreaDetector.reset();
    state.DeviceTypeDetector.reset();
    state.OrientationChanged.Clear();
    state.OrientationSubscribers = 0;
    state.DeviceTypeChanged.Clear();
    state.AspectChanged.Clear();
}

}  // namespace Quillfern::Core
