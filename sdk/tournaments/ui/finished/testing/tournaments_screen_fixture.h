#pragma once
// Test fixture of the tournament windows: the host fixture with its
// analytics, the packaged texts in one language, a test screen of a device
// profile, a tournament from the sample answer, screenshots and the screen
// events in short form, and theme catalogues for theme changes. The including test defines HD_BUILD_DIR and
// depends on localization_files.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/themes/testing/tournament_themes.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::Tournaments::Testing {

class TournamentsScreenFixture : public TournamentsHostFixture {
protected:
    using Strings = std::vector<std::string>;

    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        TakeEvents();
        UseLanguage("en");
    }
    void TearDown() override {
        CloseScreen();
        Language.reset();
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        TournamentsHostFixture::TearDown();
    }
    void UseLanguage(const std::string& code) { Language = Localization::Testing::PackagedLanguage(code); }
    // Drops what the test made on the screen, then the screen.
    virtual void CloseScreen() {
        if (Screen) Screen->Shutdown();
        Templates.clear();
        Screen.reset();
    }
    // A fresh screen of the device profile; the windows manager is started
    // by the caller once its templates are added.
    void NewScreen(const char* device) {
        CloseScreen();
        auto profile = *Engine::FindDeviceProfile(device);
        Engine::Screen::SetProfile(profile);
        Screen = std::make_unique<UI::Testing::UiScreen>(profile.width, profile.height);
    }
    // The sample tournament with `rows` rows (the player second), its boards
    // read, named "Winter Cup".
    std::shared_ptr<TournamentEvent> SampleEvent(const std::string& id, int rows = 6) {
        TournamentsResponseData answer;
        const auto sample = SampleTournament(id, rows);
        answer.TournamentOptionalField = {sample};
        auto t = std::make_shared<TournamentEvent>(answer,
                                                   TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
        t->UpdateWithResponse(&sample, false);
        t->Name = "Winter Cup";
        return t;
    }
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) {
        auto image = Engine::UI::Testing::CaptureCanvases(Screen->width, Screen->height);
        EXPECT_NE(image, nullptr);
        std::string path;
        if (image) {
            EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, name, path)) << path;
        }
        return image;
    }
    // Gives the screen's theme manager one theme per entry, each with the
    // "Tournaments" colours given (key -> "#RRGGBBAA"), and selects the first.
    void UseTournamentThemes(const std::vector<std::map<std::string, std::string>>& themes) {
        Testing::UseTournamentThemes(*Screen, themes);
    }
    // "screen <type>[ <number>]" and "<action> <type>" of the screen events
    // since the last call (a stepped type carries its step).
    Strings Analytics() {
        Strings out;
        for (const auto& [event, body] : TakeEvents()) {
            const auto j = nlohmann::json::parse(body);
            if (event == "tournaments_screen") {
                out.push_back("screen " + j.value("screen", "") +
                              (j.contains("number") ? " " + j.value("number", "") : ""));
            }
            if (event == "tournaments_screen_action")
                out.push_back(j.value("action", "") + " " + j.value("screen", ""));
        }
        return out;
    }

    std::unique_ptr<Localization::LocalizationController> Language;
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    std::vector<std::shared_ptr<Engine::GameObject>> Templates;
    TimeStampController Clock;
};

}  // namespace Quillfern::Tournaments::Testing
