/*
 * Carries exceptions caught by the engine to standard error and to the crash reporter. The world's
 * error handler turns the exception into text and hands it to the static QuillCrashlytics, where
 * Install has registered the RootCrashReports object as the implementation.
 */
#include "game/app/root/root_crash_reports.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <string_view>

#include "engine/core/world.h"

namespace Harrowdeck::App {

namespace {

std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    // The result takes 19 characters and a terminator, which fits the 32 bytes.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        // An exception_ptr gives no direct access to its object, so it is thrown again to be
        // caught by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // "Name: reason", as the crash reporter splits it.
        return std::string("Exception: ") + e.what();
    } catch (...) {
        return "Exception: unknown exception";
    }
}

}  // namespace

// _native is declared before _context, so it is built before _context receives it.
RootCrashReports::RootCrashReports() : _context(_native, &LocalDateTime) {}

std::shared_ptr<RootCrashReports> RootCrashReports::Install(Engine::World& world) {
    auto reports = std::make_shared<RootCrashReports>();
    Quillfern::Native::QuillCrashlytics::Setup();
    Quillfern::Native::QuillCrashlytics::SetImplementation(reports);
    // Hooked last, once the logger is in place; it captures nothing.
    world.SetErrorHandler([](std::exception_ptr error, std::string_view where) {
        const auto message = MessageOf(error);
        std::fprintf(stderr, "engine: %s in %.*s\n", message.c_str(), static_cast<int>(where.size()), where.data());
        // The engine knows where it caught the exception, not the frames
        // that threw: the place stands for the trace.
        Quillfern::Native::QuillCrashlytics::HandleLog(message, std::string(where),
                                                       Quillfern::Core::LogType::Exception);
    });
    return reports;
}

}  // namespace Harrowdeck::App
