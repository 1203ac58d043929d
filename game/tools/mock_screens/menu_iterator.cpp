/*
 * Names the screenshots of a run through the app's screens and asks a callback to take them.
 * PrepareFullScreenSet fixes the folder name from the clock and OnStartLocale sets the locale;
 * OnScreenChanged builds its paths from both, so they must come first. OnFinished logs the name
 * and the count.
 */
#include "game/tools/mock_screens/menu_iterator.h"

#include <fmt/format.h>
#include <filesystem>
#include <system_error>

#include "engine/platform/app_paths.h"
#include "sdk/core/q_debug.h"

namespace Harrowdeck::Tools {

MenuIteratorMock::MenuIteratorMock(Capture capture, Clock clock)
    : _capture(std::move(capture)), _clock(clock ? std::move(clock) : [] { return Engine::DateTime::Now(); }) {}

void MenuIteratorMock::PrepareFullScreenSet() {
    const auto now = _clock();
    // 3 February 2024, 09:05 gives "Screen Cast 03-02-2024 09-05". The hyphen in the time avoids a
    // colon, which Windows file names cannot hold.
    _screencastName = fmt::format("Screen Cast {:02}-{:02}-{:04} {:02}-{:02}", now.Day(), now.Month(), now.Year(),
                                  now.Hour(), now.Minute());
}

void MenuIteratorMock::OnStartLocale(const std::string& locale) {
    _overallScreens = 0;
    _currLocale = locale;
    if (_saveScreens) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(PathToSave()) / _screencastName, error);
    }
    Log("Path: \n'" + _screencastName + "'");
}

void MenuIteratorMock::OnScreenChanged(const std::string& screenName) {
    // Counted before the check, so a run that saves nothing still reports its screens.
    ++_overallScreens;
    if (!_saveScreens) return;
    const std::string name = SafeFileName(screenName);
    // For screen "Menu" and locale "en" the path ends in "en/Menu.jpg" when grouped by locale,
    // otherwise in "Menu/Menu en.jpg".
    const std::string relative = _groupByLocale
                                     ? _screencastName + "/" + _currLocale + "/" + name + ".jpg"
                                     : _screencastName + "/" + name + "/" + name + " " + _currLocale + ".jpg";
    std::error_code error;
    std::filesystem::create_directories((std::filesystem::path(PathToSave()) / relative).parent_path(), error);
    if (_capture) _capture(relative);
}

void MenuIteratorMock::OnFinished() {
    Log(fmt::format("All screens was captured: {} ({}) {}", _screencastName, _overallScreens,
                    _saveScreens ? "" : " (But not saved)"));
}

// "Win/Lose?" becomes "Win_Lose_"; a slash left in would add a folder to the path.
std::string MenuIteratorMock::SafeFileName(const std::string& name) {
    std::string safe = name;
    for (auto& c : safe) {
        // What Linux, Windows and Android file names may not hold.
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
            static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    return safe;
}

void MenuIteratorMock::Log(std::string line) {
    Quillfern::Core::QDebug::Log(line);
    _lastLog = std::move(line);
}

std::string MenuIteratorAndroid::PathToSave() const {
    return Engine::AppPaths::PersistentDataPath();
}

}  // namespace Harrowdeck::Tools
