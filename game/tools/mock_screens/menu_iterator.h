#pragma once
// IMenuIteratorProvider: what a menu-walking driver calls while it steps
// through every menu screen in every language; MenuIteratorMock names the
// capture set, files one screenshot per screen under it and logs a summary.
// MenuIteratorAndroid saves into the persistent data folder instead of ".".

#include <functional>
#include <string>

#include "engine/core/date_time.h"

namespace Harrowdeck::Tools {

class IMenuIteratorProvider {
public:
    virtual ~IMenuIteratorProvider() = default;
    virtual void SetSaveScreens(bool save) = 0;
    virtual void PrepareFullScreenSet() = 0;
    virtual void OnStartLocale(const std::string& locale) = 0;
    virtual void OnScreenChanged(const std::string& screenName) = 0;
    virtual void OnFinished() = 0;
    [[nodiscard]] virtual bool ShouldAutoStart() = 0;
};

class MenuIteratorMock : public IMenuIteratorProvider {
public:
    // Writes the current frame to a path relative to PathToSave (the
    // platform's screen capture); unset: nothing is written.
    using Capture = std::function<void(const std::string& relativePath)>;
    // The local date and time the capture set is named after.
    using Clock = std::function<Engine::DateTime()>;

    explicit MenuIteratorMock(Capture capture = {}, Clock clock = {});

    void SetSaveScreens(bool save) override { _saveScreens = save; }
    void SetGroupByLocale(bool group) { _groupByLocale = group; }
    // "Screen Cast dd-MM-yyyy HH-mm" of the local time.
    void PrepareFullScreenSet() override;
    // Restarts the count; creates PathToSave/<set> when saving.
    void OnStartLocale(const std::string& locale) override;
    // Counts the screen; when saving, captures it to
    // <set>/<locale>/<name>.jpg (grouped by language) or
    // <set>/<name>/<name> <locale>.jpg, characters not allowed in file names
    // replaced by "_".
    void OnScreenChanged(const std::string& screenName) override;
    void OnFinished() override;
    [[nodiscard]] bool ShouldAutoStart() override { return false; }

    [[nodiscard]] virtual std::string PathToSave() const { return "."; }
    [[nodiscard]] const std::string& ScreencastName() const { return _screencastName; }
    [[nodiscard]] int OverallScreens() const { return _overallScreens; }
    // The last line logged.
    [[nodiscard]] const std::string& LastLog() const { return _lastLog; }

    // `name` with every character that file names may not hold replaced by "_".
    [[nodiscard]] static std::string SafeFileName(const std::string& name);

private:
    void Log(std::string line);

    Capture _capture;
    Clock _clock;
    int _overallScreens = 0;
    std::string _screencastName;
    std::string _currLocale;
    bool _saveScreens = true;
    bool _groupByLocale = false;
    std::string _lastLog;
};

class MenuIteratorAndroid final : public MenuIteratorMock {
public:
    using MenuIteratorMock::MenuIteratorMock;
    [[nodiscard]] std::string PathToSave() const override;
    // The Android variant logs no summary at the end.
    void OnFinished() override {}
};

}  // namespace Harrowdeck::Tools
