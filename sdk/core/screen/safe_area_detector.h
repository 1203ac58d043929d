#pragma once
// Safe-area detectors: the part of the screen free of system bars, in screen
// pixels (y from the bottom edge).

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/vector.h"

namespace Quillfern::Core {

class ISafeAreaDetector {
public:
    virtual ~ISafeAreaDetector() = default;
    [[nodiscard]] virtual bool PauseSafeAreaUpdate() const = 0;
    virtual void SetPauseSafeAreaUpdate(bool paused) = 0;
    virtual Engine::Rect SafeArea(bool force) = 0;
    virtual Engine::Rect SafeAreaWithoutKeyboard() = 0;
};

// Through the core plugin's native queries (status bar height, points to
// pixels, keyboard height), refreshed every `frameUpdateInterval` frames or
// when the screen height changes.
class SafeAreaDetectorAndroid final : public ISafeAreaDetector {
public:
    static constexpr const char* CoreUtilsClass = "com.quillfern.core.CoreUtils";

    SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval);

    [[nodiscard]] bool PauseSafeAreaUpdate() const override { return _paused; }
    void SetPauseSafeAreaUpdate(bool paused) override { _paused = paused; }
    // (0, bottom, width, height - top - bottom).
    Engine::Rect SafeArea(bool force) override;
    // (0, keyboard, width, height - top - keyboard), never cached.
    Engine::Rect SafeAreaWithoutKeyboard() override;

private:
    int _safePointsBottom;
    int _frameUpdateInterval;
    std::int32_t _lastUpdatedFrame = std::numeric_limits<std::int32_t>::min();
    int _lastUpdatedHeight = 0;
    int _top = 0;
    int _bottom = 0;
    bool _paused = false;
};

// The engine's own safe area, for platforms without the native queries.
class SafeAreaDetectorEngine final : public ISafeAreaDetector {
public:
    [[nodiscard]] bool PauseSafeAreaUpdate() const override { return _paused; }
    void SetPauseSafeAreaUpdate(bool paused) override { _paused = paused; }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override { return SafeArea(true); }

private:
    bool _paused = false;
};

// The platform's safe area with the small-phone top inset, cached per
// interval of frames or screen width.
class SafeAreaDetectorIos final : public ISafeAreaDetector {
public:
    explicit SafeAreaDetectorIos(int frameUpdateInterval, int iphone5TopSafeSpace = 32)
        : _frameUpdateInterval(frameUpdateInterval), _iphone5TopSafeSpace(iphone5TopSafeSpace) {}
    [[nodiscard]] bool PauseSafeAreaUpdate() const override { return _paused; }
    void SetPauseSafeAreaUpdate(bool paused) override { _paused = paused; }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override { return SafeArea(true); }

private:
    int _frameUpdateInterval;
    int _iphone5TopSafeSpace;
    Engine::Rect _safeAreaCached;
    std::int32_t _lastUpdatedFrame = std::numeric_limits<std::int32_t>::min();
    int _lastUpdatedWidth = 0;
    bool _paused = false;
};

// Keeps, per screen size, the smallest valid safe area seen so far (valid:
// its orientation agrees with the screen's).
class SafeAreaMinSizeDetector final : public ISafeAreaDetector {
public:
    explicit SafeAreaMinSizeDetector(std::shared_ptr<ISafeAreaDetector> detector)
        : _safeAreaDetector(std::move(detector)) {}
    [[nodiscard]] bool PauseSafeAreaUpdate() const override { return _safeAreaDetector->PauseSafeAreaUpdate(); }
    void SetPauseSafeAreaUpdate(bool paused) override { _safeAreaDetector->SetPauseSafeAreaUpdate(paused); }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override { return _safeAreaDetector->SafeAreaWithoutKeyboard(); }

private:
    std::map<std::pair<int, int>, Engine::Rect> _safeAreas;
    std::shared_ptr<ISafeAreaDetector> _safeAreaDetector;
};

}  // namespace Quillfern::Core
