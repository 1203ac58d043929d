#pragma once
// The stand-in's purchase window: when the game buys a product, a
// full-screen panel names the product and its price and asks which answer
// the store should give (paid, pending, cancelled, failed). It says that no
// real store and no money are used. Main thread only.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace NativeSdk {

class StoreWindow {
public:
    // Opens the panel; an open one is answered "cancel" first. `answer` gets
    // one of "purchase", "pending", "cancel" or "fail" (the billing settings'
    // names) once, on the main thread.
    static void Ask(const std::string& productId, const std::string& price,
                    std::function<void(const std::string& outcome)> answer);
    // Presses the button of `outcome`, as a tap would. False when no panel is
    // open or the outcome is unknown.
    static bool Press(const std::string& outcome);
    [[nodiscard]] static bool IsOpen();
    // The open panel's object, or null (tests read its parts).
    [[nodiscard]] static std::shared_ptr<Engine::GameObject> Object();
    // Forgets the panel without touching its object (the World that held it is gone).
    static void Reset();
};

}  // namespace NativeSdk
