/*
 * Shows the coin balance with its shop button, on the widget itself and on copies made for the
 * shop. Awake records the default look, Bind connects the view to the coins controller, and from
 * then on each value change rewrites the text. AddCurrencyAnimated counts coins up by lowering the
 * controller's temporary change step by step, so the text follows through the same event. The
 * button's click handler is removed by a tap and has to be subscribed again before the next one
 * works.
 */
#include "game/shop/ui/coins_bank_view.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/shop/ui/count_up.h"

namespace Harrowdeck::Shop {
namespace {

void SetTextColor(Engine::UI::Text* text, Engine::Color color) {
    if (text != nullptr) text->SetColor(color);
}

void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (image == nullptr) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

// Records the colour and sorting order that SetShowOnTop later goes back to, so it has to run
// before the look is changed.
void CoinsBankView::Awake() {
    if (_back != nullptr) _defaultColor = _back->GetColor();
    if (_canvas != nullptr) _defaultSortingOrder = _canvas->sortingOrder;
    if (_badge != nullptr) _badge->SetActive(false, _animateIdleState);
    // A shop copy leaves here: its button, plus and slot width are not switched to the shown
    // state.
    if (IsShopCopy()) return;
    if (_bankButton != nullptr) _bankButton->GetGameObject().SetActive(true);
    SetAlpha(_plus, 1);
    SetAlpha(_iconBadge, 1);
    if (_plusLayoutElement != nullptr) _plusLayoutElement->SetPreferredWidth(_ShopWidhtShow);
}

void CoinsBankView::Bind(Coins::CoinsController& coins, std::function<void(const std::string&)> openShop) {
    _coins = &coins;
    _openShop = std::move(openShop);
    // Only the original registers as the controller's bank view; a copy would otherwise take its
    // place.
    if (!IsShopCopy()) coins.SetBankView(this);
    // The event's two values are ignored; UpdateValue reads the current bank value itself.
    _valueToken = coins.CoinsValueChanged.Subscribe([this](float, float) { UpdateValue(); });
    Subscribe();
    // The event reports changes only, so the first text is written here.
    UpdateValue();
}

void CoinsBankView::OnDestroy() {
    Unsubscribe();
    if (_coins != nullptr) {
        // Dropped before the animations are completed below, so nothing they set off reaches this
        // view's text any more.
        _valueToken.Reset();
        // Another view may have registered since; its entry must stay.
        if (_coins->BankView() == this) _coins->SetBankView(nullptr);
    }
    // Completed and not just killed, so a running count-up still gets to clear the temporary
    // change and tell its caller.
    ForceCompleteAnimation();
}

void CoinsBankView::UpdateValue() {
    if (_text != nullptr && _coins != nullptr) _text->SetText(Coins::CoinsController::CoinsToStr(GetBankValue()));
}

const std::string& CoinsBankView::AmountText() const {
    // The function returns a reference, so the empty text needs a lifetime beyond the call.
    static const std::string none;
    return _text != nullptr ? _text->GetText() : none;
}

void CoinsBankView::LateUpdate() {
    if (IsShopCopy() || _badge == nullptr) return;
    // Asked anew every frame, so no event is needed when the badge's condition changes.
    _badge->SetActive(ShowBadge(), _animateIdleState);
}

void CoinsBankView::AddCurrencyAnimated(std::int64_t count, std::function<void()> onComplete) {
    // With a count of 0, or before Bind, nothing starts and onComplete is not called.
    if (count == 0 || _coins == nullptr) return;
    const auto plan = PlanCountUp(count, _CoinsAddDuration, _CounterMaxDuration, _CountStepFactor);
    if (_audio != nullptr) _audio->PlaySound(Core::Data::SoundType::ShopCollect);
    // The callbacks capture the controller and not this view, so the controller has to outlive the
    // count-up. Increments of 40, 40 and 20 take a temporary change of 100 to 60, 20 and 0.
    auto* coins = _coins;
    _tweener = StartCountUp(
        count, plan, GetGameObject(),
        // Lowered by the coins actually counted, so the shown value never
        // passes the balance when the last step is shorter.
        [coins](std::int64_t increment) { coins->SetTemporaryChangeCoins(coins->TemporaryChangeCoins() - increment); },
        [coins, onComplete = std::move(onComplete)] {
            // Clears whatever the steps left over before the caller is told, so onComplete finds
            // the whole balance shown.
            if (coins->TemporaryChangeCoins() != 0) coins->SetTemporaryChangeCoins(0);
            if (onComplete) onComplete();
        });
}

void CoinsBankView::ForceCompleteAnimation() {
    if (_tweener.IsActive()) _tweener.CompleteNow();
    if (_shopButtonSequence.IsActive()) _shopButtonSequence.CompleteNow();
}

void CoinsBankView::ShowShopButton() {
    if (_bankButton != nullptr) _bankButton->GetGameObject().SetActive(true);
    // An earlier sequence must not go on driving the same images and slot beside the new one.
    _shopButtonSequence.Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_plus != nullptr)
        sequence.Join(Engine::UI::Tweens::Fade(*_plus, 1, _ShopButtonShowDuration).SetEase(Engine::Anim::Ease::Linear));
    if (_iconBadge != nullptr)
        sequence.Join(
            Engine::UI::Tweens::Fade(*_iconBadge, 1, _ShopButtonShowDuration).SetEase(Engine::Anim::Ease::Linear));
    auto* slot = _plusLayoutElement;
    // The slot opens faster than the icons fade in: the factor 4 has it half open at t = 0.125 and
    // fully open at t = 0.25, and the clamp holds it there for the rest.
    sequence.Join(Engine::Anim::Float(0, _ShopButtonShowDuration, _ShopButtonShowDuration, [slot](float t) {
                      if (slot != nullptr)
                          slot->SetPreferredWidth(_ShopWidhtHide + (_ShopWidhtShow - _ShopWidhtHide) *
                                                                       std::min(1.0f, std::max(0.0f, 4 * t)));
                  }).SetEase(Engine::Anim::Ease::Linear));
    sequence.SetLink(GetGameObject());
    _shopButtonSequence = sequence;
}

void CoinsBankView::HideShopButton() {
    // Killed first, or a running show sequence would go on fading the plus in and widening the
    // slot after they are hidden here. Hiding itself is immediate.
    _shopButtonSequence.Kill();
    if (_bankButton != nullptr) _bankButton->GetGameObject().SetActive(false);
    SetAlpha(_plus, 0);
    SetAlpha(_iconBadge, 0);
    if (_plusLayoutElement != nullptr) _plusLayoutElement->SetPreferredWidth(_ShopWidhtHide);
}

void CoinsBankView::SetInputLock(bool isLocked) {
    if (_raycaster != nullptr) _raycaster->SetEnabled(!isLocked);
}

void CoinsBankView::SetShowOnTop(bool value) {
    if (_canvas != nullptr) {
        // Only the layer changes between the two modes; the sorting order is the recorded one in
        // both.
        _canvas->sortingLayerName = value ? _ForegroundLayer : _DefaultLayer;
        _canvas->sortingOrder = _defaultSortingOrder;
    }
    // On top, the back is white with black text; otherwise the back has its recorded colour and
    // the text is white.
    if (_back != nullptr) _back->SetColor(value ? Engine::Color{1, 1, 1, 1} : _defaultColor);
    SetTextColor(_text, value ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1});
}

namespace {

// The child indices from `root` down to `object`; empty when it is not below `root`.
std::optional<std::vector<std::size_t>> PathTo(const Engine::Transform& root, const Engine::GameObject& object) {
    std::vector<std::size_t> path;
    // Climbs from the object to the root. Running out of parents means the object lies elsewhere
    // and has no path, while the root itself gives an empty path, which is valid.
    for (const auto* t = &object.GetTransform(); t != &root; t = t->Parent()) {
        if (t == nullptr) return std::nullopt;
        path.push_back(t->GetSiblingIndex());
    }
    // Indices were gathered from the bottom up: for the third child of the root's second child
    // they are 2, 1 and become 1, 2.
    std::reverse(path.begin(), path.end());
    return path;
}

// The component in `copy` standing where `part` stands in `original`.
template <typename T>
T* Counterpart(T* part, const Engine::Transform& original, const Engine::Transform& copy) {
    if (part == nullptr) return nullptr;
    const auto path = PathTo(original, part->GetGameObject());
    if (!path) return nullptr;
    const Engine::Transform* t = &copy;
    for (const auto index : *path) {
        // A copy with fewer children than the original has no counterpart here; the part is then
        // null, which the view's methods accept.
        if (index >= t->ChildCount()) return nullptr;
        t = &t->GetChild(index);
    }
    return t->GetGameObject().template GetComponent<T>().get();
}

}  // namespace

std::shared_ptr<CoinsBankView> CoinsBankView::InstantiateCopy(Engine::Transform& parent) const {
    const auto& original = GetTransform();
    const auto world = original.Position();
    auto made = Engine::Instantiate(GetGameObject(), &parent);
    // The new parent may stand elsewhere, so the copy is put back at the original's world
    // position.
    made->GetTransform().SetPosition(world);
    std::shared_ptr<CoinsBankView> copy;
    for (const auto& view : made->GetComponents<CoinsBankView>()) copy = view;
    if (!copy) return nullptr;
    const auto& to = made->GetTransform();
    // Each part is looked up by its place in the copied tree, so the copy's methods act on its own
    // objects and not on the original's. This relies on both trees having the same child order.
    copy->_text = Counterpart(_text, original, to);
    copy->_bankButton = Counterpart(_bankButton, original, to);
    copy->_back = Counterpart(_back, original, to);
    copy->_badge = Counterpart(_badge, original, to);
    copy->_plus = Counterpart(_plus, original, to);
    copy->_plusLayoutElement = Counterpart(_plusLayoutElement, original, to);
    copy->_iconBadge = Counterpart(_iconBadge, original, to);
    copy->_raycaster = Counterpart(_raycaster, original, to);
    copy->_canvas = Counterpart(_canvas, original, to);
    // Taken from the original's record and not from its current back, which is white while it is
    // shown on top.
    copy->_defaultColor = _defaultColor;
    copy->_defaultSortingOrder = _defaultSortingOrder;
    return copy;
}

void CoinsBankView::Subscribe() {
    // A token of 0 means no handler is attached. Testing it makes repeated calls harmless: a tap
    // never runs OnClick twice.
    if (IsShopCopy() || _bankButton == nullptr || _clickToken != 0) return;
    _clickToken = _bankButton->onClick.Add([this] { OnClick(); });
}

void CoinsBankView::Unsubscribe() {
    if (_bankButton == nullptr || _clickToken == 0) return;
    _bankButton->onClick.Remove(_clickToken);
    // Back to 0, so that Subscribe can attach the handler again.
    _clickToken = 0;
}

void CoinsBankView::OnClick() {
    // A second tap does nothing while the shop opens; the shop's close subscribes again.
    Unsubscribe();
    if (_audio != nullptr) _audio->PlaySound(Core::Data::SoundType::ButtonClick);
    if (_openShop) _openShop(_placement);
}

}  // namespace Harrowdeck::Shop
