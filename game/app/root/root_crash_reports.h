#pragma once
// Crash reports fed from the engine's log: every exception the engine logs
// (a throwing behaviour hook, routine or callback) still goes to standard
// error, and to the native crash reporter under its repeat rule, with the
// app's state (scene, A/B groups) appended by the game's exception logger.

#include <memory>
#include <string>

#include "game/session/events/harrowdeck_exception_logger.h"
#include "sdk/native/crash/quill_crashlytics.h"

namespace Engine {
class World;
}

namespace Harrowdeck::App {

class RootCrashReports final : public Quillfern::Native::IQuillExceptionLogger {
public:
    RootCrashReports();

    // Makes this the crash reporter's logger and hooks the world's error log.
    static std::shared_ptr<RootCrashReports> Install(Engine::World& world);

    void LogException(const std::string& message, const std::string& stackTrace) override {
        _context.LogException(message, stackTrace);
    }
    void SetSnapshot(Events::CrashContextSnapshot snapshot) { _context.SetSnapshot(std::move(snapshot)); }

private:
    Quillfern::Native::QuillExceptionLoggerAndroid _native;
    Events::HarrowdeckExceptionLogger _context;
};

}  // namespace Harrowdeck::App
