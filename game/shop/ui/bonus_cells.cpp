/*
 * Fills and switches the coin grid's bonus cells. Bind looks up the parts by name and puts the
 * cell into its ready state, so it comes before the other calls; a part that was not found stays
 * null and is skipped. Show sets the amount and the width of the countdown's back, SetState swaps
 * button and countdown, and UpdateTimerText writes the countdown only in the taken state. The
 * video cell also fits its button label, which ShowDeferred leaves to the next Update.
 */
#include "game/shop/ui/bonus_cells.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/template_parts.h"

namespace Harrowdeck::Shop {
namespace {

template <typename T>
T* PartOf(const Engine::Transform& root, const std::string& name) {
    auto* t = Engine::FindDescendant(root, name);
    return t ? t->GetGameObject().template GetComponent<T>().get() : nullptr;
}

}  // namespace

// Compares letters and digits only, in upper case, so "zh-Hant" and "ZH_HANT" both become "ZHHANT"
// and match.
bool IsNeedBigTimer(const std::string& languageCode) {
    std::string code;
    for (const char c : languageCode) {
        if (std::isalnum(static_cast<unsigned char>(c))) code += static_cast<char>(std::toupper(c));
    }
    static const std::set<std::string> big{"RU", "JA", "ZHHANT", "ZHTW", "ZHHK", "ZH", "ZHHANS", "ZHSG", "TR", "KO"};
    return big.contains(code);
}

void BonusCellShop::Bind() {
    const auto& root = GetTransform();
    _amount = PartOf<Engine::UI::Text>(root, "Amount");
    _timer = PartOf<Engine::UI::Text>(root, "Timer");
    _label = PartOf<Engine::UI::Text>(root, "Price");
    auto* claim = Engine::FindDescendant(root, "Buy");
    _claimState = claim ? &claim->GetGameObject() : nullptr;
    _timerBack = static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(root, "TimerBack"));
    // The template shows the button; the countdown waits for a claim.
    if (_claimState != nullptr) _claimState->SetActive(true);
    if (_timerBack != nullptr) _timerBack->GetGameObject().SetActive(false);
    // Set together with the two SetActive calls above, because SetState returns early on an
    // unchanged state and relies on _state matching what is shown.
    _state = false;
}

void BonusCellShop::Show(const std::string& amount, bool bigTimer) {
    if (_amount != nullptr) _amount->SetText(amount);
    SetTimerBackWidth(bigTimer);
}

void BonusCellShop::SetState(bool taken) {
    if (taken == _state) return;
    _state = taken;
    if (_claimState != nullptr) _claimState->SetActive(!taken);
    if (_timerBack != nullptr) _timerBack->GetGameObject().SetActive(taken);
}

void BonusCellShop::SetTimerBackWidth(bool bigTimer) {
    if (_timerBack == nullptr) return;
    const float width = bigTimer ? _WidthBackBig : _WidthBackDefault;
    _timerBack->SetSizeDelta({width, _timerBack->SizeDelta().y});
    if (_timer != nullptr) {
        auto& text = static_cast<Engine::UI::RectTransform&>(_timer->GetTransform());
        // The text stays 4 units narrower than its back: 77 on the default 81, 86 on the wide 90.
        text.SetSizeDelta({width - 4, text.SizeDelta().y});
    }
}

void BonusCellShop::UpdateTimerText(const std::string& text) {
    if (_state && _timer != nullptr) _timer->SetText(text);
}

void RewardedCell::ShowDeferred(const std::string& amount, bool bigTimer) {
    Show(amount, bigTimer);
    _widthDue = true;
}

void RewardedCell::Update() {
    if (!_widthDue) return;
    _widthDue = false;
    SetWidth();
}

void RewardedCell::SetWidth() {
    if (_label == nullptr) return;
    auto settings = _label->Settings();
    // Auto size goes off before measuring, so a shrink left by an earlier call does not carry over
    // to a label that now fits.
    settings.autoSize = false;
    _label->SetSettings(settings);
    const float preferred = _label->PreferredWidth();
    auto& rect = static_cast<Engine::UI::RectTransform&>(_label->GetTransform());
    rect.SetSizeDelta({std::min(preferred, _MaxWidth), rect.SizeDelta().y});
    if (preferred > _MaxWidth) {
        settings.autoSize = true;
        // The font only shrinks from its set size, and the maximum never falls below minSize. A
        // label preferring 52 units becomes 39 wide with auto size on; one preferring 30 stays 30
        // wide with it off.
        settings.maxSize = std::max(settings.minSize, settings.fontSize);
        _label->SetSettings(settings);
    }
}

}  // namespace Harrowdeck::Shop
