/*
 * Shows a panel in place of a native screen and reports the lost and regained focus. ShowFor picks
 * between the panel and a plain timed focus loss; Show builds the panel and records it in State,
 * and both the Close button and Close end in CloseOpen. One panel is recorded at a time, held
 * weakly, so the record does not keep its object alive.
 */
#include "nativesdk/native_screen_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "nativesdk/internal/stand_in_ui.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Color;
using Engine::GameObject;
using StandInUi::Band;
using StandInUi::Label;

namespace {

constexpr const char* Notice = "Desktop stand-in: the device's native screen would show here.";

struct Panel {
    std::weak_ptr<GameObject> object;
    std::function<void(bool)> focus;
};

Panel& State() {
    static Panel panel;
    return panel;
}

void CloseOpen() {
    auto& state = State();
    auto object = state.object.lock();
    // The record is emptied before anything is called, so a second tap finds nothing to do and a
    // `focus` that opens a new panel does not have it wiped.
    auto focus = std::move(state.focus);
    state = Panel{};
    if (object && !object->IsDestroyPending()) Engine::Destroy(*object);
    if (focus) focus(true);
}

// Tells the stand-in's focus simulator, on the native thread, while the stand-in that opened the screen lives.
void PostFocus(const std::weak_ptr<NativeSdk>& weak, bool focused) {
    const auto sdk = weak.lock();
    if (!sdk) return;
    sdk->Looper().Post([weak, focused] {
        const auto live = weak.lock();
        if (live && live->FocusSimulator) live->FocusSimulator(focused);
    });
}

}  // namespace

void NativeScreenWindow::ShowFor(NativeSdk& sdk, const std::string& title, const std::string& text) {
    if (Engine::World::Current() != nullptr) {
        std::weak_ptr<NativeSdk> weak = NativeSdk::Current();
        Show(title, text, [weak](bool focused) { PostFocus(weak, focused); });
        return;
    }
    auto* self = &sdk;
    const auto delay = std::chrono::milliseconds(sdk.Settings().DeskFocusMs);
    // Both tasks go to the same looper: with a DeskFocusMs of 300, false is posted at once and
    // true 300 ms later.
    sdk.Looper().Post([self] {
        if (self->FocusSimulator) self->FocusSimulator(false);
    });
    sdk.Looper().PostDelayed(delay, [self] {
        if (self->FocusSimulator) self->FocusSimulator(true);
    });
}

void NativeScreenWindow::Show(const std::string& title, const std::string& text, std::function<void(bool)> focus) {
    // The old panel's true comes before the new one's false.
    if (IsOpen()) CloseOpen();
    std::fprintf(stderr, "native stand-in: %s: %s\n", title.c_str(), text.c_str());
    auto root = StandInUi::OverlayCanvas("StandInNativeScreen", StandInUi::TopOrder);
    // A twentieth of the shorter side: a 1080 x 1920 screen gives 54, so the title's font size is
    // 70.2.
    const float unit = static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height())) / 20.0f;
    Band("Background", *root, 0, 1)->AddComponent<Engine::UI::Image>()->SetColor({0.10f, 0.13f, 0.18f, 0.97f});
    Label(*Band("Title", *root, 0.72f, 0.82f, unit), title, unit * 1.3f, Color::White(), true);
    auto& body = Label(*Band("Text", *root, 0.46f, 0.70f, unit), text, unit * 0.85f, Color{0.9f, 0.9f, 0.95f, 1});
    auto settings = body.Settings();
    settings.wrap = true;
    body.SetSettings(settings);
    auto button = Band("Close", *root, 0.30f, 0.38f, unit * 3);
    button->AddComponent<Engine::UI::Image>()->SetColor({0.85f, 0.86f, 0.90f, 1});
    button->AddComponent<Engine::UI::Button>()->onClick.Add([] { CloseOpen(); });
    Label(*Band("Label", *button, 0, 1), "Close", unit * 0.9f, Color{0.08f, 0.08f, 0.12f, 1}, true);
    Label(*Band("Notice", *root, 0.04f, 0.12f, unit), Notice, unit * 0.75f, Color{0.8f, 0.8f, 0.85f, 1});
    auto& state = State();
    state.object = root;
    state.focus = std::move(focus);
    // Told last, when the panel is already recorded and Close would work.
    if (state.focus) state.focus(false);
}

bool NativeScreenWindow::Close() {
    if (!IsOpen()) return false;
    CloseOpen();
    return true;
}

bool NativeScreenWindow::IsOpen() {
    return StandInUi::LiveObject(State().object) != nullptr;
}

std::shared_ptr<GameObject> NativeScreenWindow::Object() {
    return StandInUi::LiveObject(State().object);
}

void NativeScreenWindow::Reset() {
    // The kept `focus` is dropped without being told true.
    State() = Panel{};
}

}  // namespace NativeSdk
