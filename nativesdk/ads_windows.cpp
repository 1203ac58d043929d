#include "nativesdk/ads_windows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "nativesdk/internal/stand_in_ui.h"

namespace NativeSdk {

using Engine::Color;
using Engine::GameObject;
using StandInUi::Band;
using StandInUi::Label;
using StandInUi::OverlayCanvas;
using StandInUi::TopOrder;

namespace {

constexpr const char* Notice = "Desktop stand-in: no real ad network is used.";

// Ticks the countdown on unscaled time and owns the close button's outcome.
class AdPanel final : public Engine::Behaviour {
public:
    AdWindowKind kind = AdWindowKind::Interstitial;
    double remaining = 0;
    bool completed = false;
    std::function<void(const char*)> report;
    // Both labels must be set before the first Refresh, which uses them without a null check.
    Engine::UI::Text* countdown = nullptr;
    Engine::UI::Text* closeLabel = nullptr;

    void Refresh() {
        // Rounds up so that the count reaches 0 only when the time is over: 4.2 seconds left reads
        // as 5. The clamp covers an interstitial, whose remaining time keeps falling below zero
        // while it stays open.
        const int whole = static_cast<int>(std::ceil(std::max(0.0, remaining)));
        if (kind == AdWindowKind::Rewarded) {
            countdown->SetText(completed ? "Reward earned" : "Reward in " + std::to_string(whole) + " s");
            closeLabel->SetText(completed ? "Close" : "Skip (no reward)");
        } else {
            countdown->SetText(whole > 0 ? "Ad ends in " + std::to_string(whole) + " s" : "Ad finished");
            closeLabel->SetText("Close");
        }
    }

    void Update() override {
        // Once the reward is earned the panel stops ticking, so "completed" is reported at most
        // once and the texts stay as they are.
        if (completed) return;
        remaining -= Engine::Time::UnscaledDeltaTime();
        if (remaining <= 0 && kind == AdWindowKind::Rewarded) {
            // Set ahead of the report, so the panel already counts as completed while the callback
            // runs.
            completed = true;
            if (report) report("completed");
        }
        Refresh();
    }
};

struct Windows {
    std::weak_ptr<GameObject> fullScreen;
    std::weak_ptr<AdPanel> panel;
    std::weak_ptr<GameObject> banner;
};

Windows& State() {
    static Windows windows;
    return windows;
}

// Closing before the countdown ends is allowed: a rewarded ad then reports "closed" with no
// "completed" before it, which is how the caller tells a skipped video from a watched one.
void CloseFullScreen() {
    auto& state = State();
    auto object = state.fullScreen.lock();
    auto panel = state.panel.lock();
    // The tracking is cleared before the report goes out, so a callback that opens the next ad
    // does not have its new window forgotten here.
    state.fullScreen.reset();
    state.panel.reset();
    if (!object) return;
    // Copied out before the window is destroyed, because the callback is called after that.
    auto report = panel ? panel->report : nullptr;
    Engine::Destroy(*object);
    if (report) report("closed");
}

}  // namespace

void AdWindows::ShowFullScreen(AdWindowKind kind, const std::string& placement, int seconds,
                               std::function<void(const char*)> report) {
    // An ad still open is closed first, so its own callback gets "closed" before the new one gets
    // "shown".
    CloseFullScreen();
    const bool rewarded = kind == AdWindowKind::Rewarded;
    auto root = OverlayCanvas(rewarded ? "StandInRewardedAd" : "StandInInterstitialAd", TopOrder);
    // Sizes follow the shorter screen side: 1280 x 720 gives a unit of 36 and a title size of
    // 46.8.
    const float unit = static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height())) / 20.0f;

    auto background = Band("Background", *root, 0, 1);
    background->AddComponent<Engine::UI::Image>()->SetColor(rewarded ? Color{0.10f, 0.16f, 0.30f, 0.97f}
                                                                     : Color{0.18f, 0.12f, 0.24f, 0.97f});
    Label(*Band("Title", *root, 0.70f, 0.80f, unit),
          rewarded ? "Rewarded video (stand-in)" : "Interstitial ad (stand-in)", unit * 1.3f, Color::White(), true);
    Label(*Band("Placement", *root, 0.62f, 0.70f, unit), "placement: " + placement, unit * 0.9f,
          Color{0.85f, 0.85f, 0.9f, 1});
    auto& countdown =
        Label(*Band("Countdown", *root, 0.45f, 0.58f, unit), "", unit * 1.6f, Color{1, 0.85f, 0.3f, 1}, true);
    Label(*Band("Notice", *root, 0.05f, 0.14f, unit), Notice, unit * 0.75f, Color{0.8f, 0.8f, 0.85f, 1});

    auto button = Band("Close", *root, 0.22f, 0.32f, unit * 4);
    button->AddComponent<Engine::UI::Image>()->SetColor(Color{0.95f, 0.95f, 0.97f, 1});
    auto click = button->AddComponent<Engine::UI::Button>();
    auto& closeLabel = Label(*Band("Label", *button, 0, 1), "", unit * 1.0f, Color{0.1f, 0.1f, 0.15f, 1}, true);

    auto panel = root->AddComponent<AdPanel>();
    panel->kind = kind;
    // A negative duration counts as 0; a rewarded ad of 0 seconds completes on its first Update.
    panel->remaining = std::max(0, seconds);
    panel->report = std::move(report);
    panel->countdown = &countdown;
    panel->closeLabel = &closeLabel;
    // Fills in the two labels, created empty above, without waiting for the first Update.
    panel->Refresh();
    click->onClick.Add([] { CloseFullScreen(); });

    auto& state = State();
    state.fullScreen = root;
    state.panel = panel;
    // Sent last, when the window is built and tracked, so a callback can already find or close it.
    // The parameter was moved into the panel, so the panel's copy is the one to call.
    if (panel->report) panel->report("shown");
}

bool AdWindows::PressClose() {
    if (!IsFullScreenOpen()) return false;
    CloseFullScreen();
    return true;
}

bool AdWindows::IsFullScreenOpen() {
    auto o = State().fullScreen.lock();
    // An object marked for destruction can still be locked for a while, but already counts as
    // closed.
    return o && !o->IsDestroyPending();
}

std::shared_ptr<GameObject> AdWindows::FullScreenObject() {
    return IsFullScreenOpen() ? State().fullScreen.lock() : nullptr;
}

void AdWindows::ShowBanner(const std::string& placement, bool top, int insetPx, int heightPx) {
    HideBanner();
    // One order below the full-screen ad's canvas.
    auto root = OverlayCanvas("StandInBanner", TopOrder - 1);
    // A native banner keeps its size in pixels on the screen's edge, whatever the window does.
    auto strip = Band("Strip", *root, 0, 1);
    auto& rect = StandInUi::RectOf(*strip);
    const float edge = top ? 1.0f : 0.0f;
    const float from = top ? -static_cast<float>(heightPx) : static_cast<float>(insetPx);
    // With both anchors on the same edge, the offsets alone set the height: at the bottom, an
    // inset of 20 and a height of 150 span 20 to 170.
    rect.SetAnchorMin({0, edge});
    rect.SetAnchorMax({1, edge});
    rect.SetOffsetMin({0, from});
    rect.SetOffsetMax({0, from + static_cast<float>(heightPx)});
    strip->AddComponent<Engine::UI::Image>()->SetColor(Color{0.98f, 0.86f, 0.35f, 1});
    // A 150 pixel banner gives a text size of 42; a 30 pixel one would give 8.4 and is raised to
    // 10.
    const float size = std::max(10.0f, heightPx * 0.28f);
    // Keeps a long placement name on a single line by letting the text shrink from the given size
    // instead of wrapping.
    const auto oneLine = [](Engine::UI::Text& text, float largest) {
        auto settings = text.Settings();
        settings.wrap = false;
        settings.autoSize = true;
        settings.minSize = 8;
        settings.maxSize = largest;
        text.SetSettings(settings);
    };
    oneLine(Label(*Band("Text", *strip, 0.5f, 1.0f, size / 2), "Banner ad (stand-in): " + placement, size,
                  Color{0.15f, 0.1f, 0, 1}, true),
            size);
    oneLine(Label(*Band("Notice", *strip, 0.05f, 0.5f, size / 2), Notice, size * 0.7f, Color{0.25f, 0.2f, 0.05f, 1}),
            size * 0.7f);
    State().banner = root;
}

void AdWindows::HideBanner() {
    if (auto o = State().banner.lock(); o && !o->IsDestroyPending()) Engine::Destroy(*o);
    State().banner.reset();
}

bool AdWindows::IsBannerShown() {
    auto o = State().banner.lock();
    return o && !o->IsDestroyPending();
}

// Only forgets the windows: nothing is destroyed and no "closed" is reported.
void AdWindows::Reset() {
    State() = Windows{};
}

}  // namespace NativeSdk
