#pragma once
// Test screens of the rules editor: a World on the test clock with the
// device's screen, injected pointer and keyboard input, a temporary rule-set
// folder, the packaged rule data as built-in rule sets, and helpers that
// press, type into and find the editor's parts.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"
#include "game/tools/rules_editor/test_scene/test_game_type.h"

namespace Harrowdeck::Tools::Testing {

namespace fs = std::filesystem;

// "desktop" (1280 x 720) or an engine profile such as "tablet-landscape".
inline Engine::DeviceProfile ProfileNamed(const std::string& name) {
    if (name == "desktop") {
        auto profile = *Engine::FindDeviceProfile("tablet-landscape");
        profile.name = "desktop";
        profile.width = 1280;
        profile.height = 720;
        profile.safeArea = {0, 0, 1280, 720};
        profile.dpi = 96;
        return profile;
    }
    return *Engine::FindDeviceProfile(name);
}

struct RuleFolder {
    RuleFolder() : path(fs::temp_directory_path() / ("hd_rules_editor_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~RuleFolder() { fs::remove_all(path); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
    }
    fs::path path;
};

struct Screen {
    explicit Screen(const std::string& profile = "desktop", const std::string& gameType = "klondike") {
        Engine::Screen::SetProfile(ProfileNamed(profile));
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(pump.GetWorld());
        TestGameType::Set(gameType);
    }
    ~Screen() {
        Engine::Input::Current().Clear();
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    }

    void Step(int frames = 1) { pump.StepFrames(frames, 1.0 / 60); }
    void Inject(Engine::Input::InputEvent::Kind kind, Engine::Vector2 at) {
        Engine::Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        Engine::Input::Current().Inject(e);
        Step();
    }
    // The centre of a UI part in screen pixels.
    static Engine::Vector2 CenterOf(Engine::GameObject& part) {
        const auto corners = static_cast<Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Click(Engine::Vector2 at) {
        Inject(Engine::Input::InputEvent::Kind::MouseDown, at);
        Inject(Engine::Input::InputEvent::Kind::MouseUp, at);
    }
    void Click(Engine::GameObject& part) { Click(CenterOf(part)); }
    void Click(Engine::Component& part) { Click(part.GetGameObject()); }
    // Focuses the field by a click, types `text` over its content and presses Return.
    void Type(Engine::Component& field, const std::string& text, bool submit = true) {
        Click(field);
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::Text;
        e.text = text;
        Engine::Input::Current().Inject(e);
        Step();
        if (!submit) return;
        Engine::Input::InputEvent key;
        key.kind = Engine::Input::InputEvent::Kind::KeyDown;
        key.key = Engine::Input::KeyCode::Return;
        Engine::Input::Current().Inject(key);
        Step();
        key.kind = Engine::Input::InputEvent::Kind::KeyUp;
        Engine::Input::Current().Inject(key);
        Step();
    }
    // The frame as drawn (cameras and canvases); rows from the top.
    static std::shared_ptr<Engine::Texture> Capture() {
        Engine::FrameRenderer renderer;
        Engine::UI::AttachCanvases(renderer);
        renderer.BuildFrame(Engine::Screen::Width(), Engine::Screen::Height());
        return renderer.Capture();
    }
    // The colour drawn at a screen point (pixels from the bottom-left).
    static Engine::Color32 PixelAt(const Engine::Texture& frame, Engine::Vector2 at) {
        return frame.GetPixel(static_cast<int>(at.x), frame.Height() - 1 - static_cast<int>(at.y));
    }
    // The frame (cameras and canvases) kept as a screenshot.
    bool Shoot(const std::string& name, std::string& error) {
        auto picture = Capture();
        if (!picture) {
            error = "nothing captured";
            return false;
        }
        return Engine::UI::Testing::SaveScreenshot(*picture, name, error);
    }

    Engine::FramePump pump;
    RuleFolder folder;
    DefaultHarrowdeckGames games = DefaultHarrowdeckGames::FromFolder(HD_RULES_DIR);
};

}  // namespace Harrowdeck::Tools::Testing
