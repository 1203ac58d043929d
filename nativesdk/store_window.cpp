/*
 * Builds a full-screen panel with one button per outcome and hands the chosen outcome to the
 * caller's callback. A single static Panel holds the current canvas and callback, so one question
 * at most is tracked at a time. Ask fills it; a button tap and a successful Press both end in
 * Answer, which empties it, destroys the canvas and then runs the callback.
 */
#include "nativesdk/store_window.h"

#include <algorithm>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "nativesdk/internal/stand_in_ui.h"

namespace NativeSdk {

using Engine::Color;
using Engine::GameObject;
using StandInUi::Band;
using StandInUi::Label;

namespace {

constexpr const char* Notice = "Desktop stand-in: no real store, no money is charged.";

struct Choice {
    const char* outcome;
    const char* label;
    Color color;
};

// Buttons appear from the top in this order, and Press accepts just these outcome strings, so a
// new row serves both.
constexpr Choice Choices[] = {
    {"purchase", "Pay (succeeds)", {0.30f, 0.72f, 0.42f, 1}},
    {"pending", "Pay later (pending)", {0.95f, 0.75f, 0.30f, 1}},
    {"cancel", "Cancel", {0.85f, 0.86f, 0.90f, 1}},
    {"fail", "Fail the payment", {0.90f, 0.42f, 0.38f, 1}},
};

struct Panel {
    // Weak, so this record does not keep the canvas alive by itself.
    std::weak_ptr<GameObject> object;
    std::function<void(const std::string&)> answer;
};

Panel& State() {
    static Panel panel;
    return panel;
}

// The state is emptied before the callback runs, so a callback that calls Ask again stores a new
// panel that nothing here wipes afterwards.
void Answer(const std::string& outcome) {
    auto& state = State();
    auto object = state.object.lock();
    auto answer = std::move(state.answer);
    state = Panel{};
    if (object && !object->IsDestroyPending()) Engine::Destroy(*object);
    if (answer) answer(outcome);
}

}  // namespace

void StoreWindow::Ask(const std::string& productId, const std::string& price,
                      std::function<void(const std::string&)> answer) {
    if (IsOpen()) Answer("cancel");
    auto root = StandInUi::OverlayCanvas("StandInPurchase", StandInUi::TopOrder);
    // Sizes follow the shorter screen side: 1080 x 1920 gives a unit of 54 and a title size of
    // 70.2.
    const float unit = static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height())) / 20.0f;
    Band("Background", *root, 0, 1)->AddComponent<Engine::UI::Image>()->SetColor({0.10f, 0.13f, 0.18f, 0.97f});
    Label(*Band("Title", *root, 0.80f, 0.88f, unit), "Purchase (stand-in)", unit * 1.3f, Color::White(), true);
    Label(*Band("Product", *root, 0.73f, 0.79f, unit), productId, unit * 0.9f, Color{0.85f, 0.85f, 0.9f, 1});
    Label(*Band("Price", *root, 0.66f, 0.73f, unit), price, unit * 1.2f, Color{1, 0.85f, 0.3f, 1}, true);
    Label(*Band("Question", *root, 0.59f, 0.65f, unit), "Which answer should the store give?", unit * 0.85f,
          Color{0.9f, 0.9f, 0.95f, 1});
    // Buttons are 0.08 high with 0.02 between them: the first spans 0.48 to 0.56 and the fourth
    // 0.18 to 0.26, which stays above the notice's 0.12.
    float top = 0.56f;
    for (const auto& choice : Choices) {
        auto button = Band(choice.outcome, *root, top - 0.08f, top, unit * 3);
        button->AddComponent<Engine::UI::Image>()->SetColor(choice.color);
        const std::string outcome = choice.outcome;
        button->AddComponent<Engine::UI::Button>()->onClick.Add([outcome] { Answer(outcome); });
        Label(*Band("Label", *button, 0, 1), choice.label, unit * 0.9f, Color{0.08f, 0.08f, 0.12f, 1}, true);
        top -= 0.1f;
    }
    Label(*Band("Notice", *root, 0.04f, 0.12f, unit), Notice, unit * 0.75f, Color{0.8f, 0.8f, 0.85f, 1});
    auto& state = State();
    state.object = root;
    state.answer = std::move(answer);
}

bool StoreWindow::Press(const std::string& outcome) {
    if (!IsOpen()) return false;
    const auto known =
        std::find_if(std::begin(Choices), std::end(Choices), [&](const Choice& c) { return outcome == c.outcome; });
    // An unknown outcome leaves the panel open and its callback waiting.
    if (known == std::end(Choices)) return false;
    Answer(outcome);
    return true;
}

bool StoreWindow::IsOpen() {
    return StandInUi::LiveObject(State().object) != nullptr;
}

std::shared_ptr<GameObject> StoreWindow::Object() {
    return StandInUi::LiveObject(State().object);
}

// The waiting callback is dropped uncalled, unlike in Answer.
void StoreWindow::Reset() {
    State() = Panel{};
}

}  // namespace NativeSdk
