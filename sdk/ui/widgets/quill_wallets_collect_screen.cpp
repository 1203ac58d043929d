/*
 * Runs the collect screen from opening to the flight of the rewards into the chips. Open stores
 * the data and checks whether a reward can be doubled; showing creates the badges, puts them in
 * rows and brings them in one by one. A badge click then requests a rewarded video, and Collect,
 * or the lack of anything to double, leads back. Hiding plays two linked sequences: the block of
 * badges rises above the wallet widget, then each badge flies to the chip with its index. The
 * sequences carry the view's object as their id, so StopAll can end whichever is running, and
 * their kill handlers still run the window's callbacks.
 */
#include "sdk/ui/widgets/quill_wallets_collect_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ads/rewarded/rewarded_manager.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/layout/safe_area_base.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/widgets/quill_wallets_widget.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

using Engine::UI::Axis;
using Engine::UI::RectTransform;
using UI::Callback;
using UI::Run;
namespace Tweens = Engine::UI::Tweens;
using Curves = Constants::Animations;

namespace {
// The action is taken by value because a coroutine keeps its own copy of its parameters while it
// waits; a reference could dangle by the next frame.
Engine::Routine NextFrame(std::function<void()> action) {
    co_await Engine::Wait::NextFrame();
    action();
}
}  // namespace

// ---- view ------------------------------------------------------------------------

QuillWalletsCollectScreenView::QuillWalletsCollectScreenView(const QuillWalletsCollectScreenView& other)
    : AbstractWindowView(other),
      Animation(other.Animation),
      LayoutSettingsList(other.LayoutSettingsList),
      RowTemplate(other.RowTemplate),
      LargeItemScreenWidth(other.LargeItemScreenWidth),
      ButtonMaxSize(other.ButtonMaxSize),
      ButtonPadding(other.ButtonPadding),
      ButtonTextKey(other.ButtonTextKey) {}

void QuillWalletsCollectScreenView::Init() {
    AbstractWindowView::Init();
    Canvas = UI::FindPart<Engine::UI::Canvas>(*this, ".");
    RootRect = UI::FindRect(*this, ".");
    Items = UI::FindRect(*this, "Items");
    ItemsParent = UI::FindRect(*this, "ItemsParent");
    WidgetEmptyRect = UI::FindRect(*this, "WidgetEmpty");
    ButtonParentRect = UI::FindRect(*this, "ButtonParent");
    ButtonRect = UI::FindRect(*this, "Collect");
    Background = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Background");
    ButtonGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Collect");
    Button = UI::FindPart<Engine::UI::Button>(*this, "Collect");
    // The size is recorded before listening starts, so the first notification is compared with a
    // real size and not with zero.
    if (RootRect) {
        _lastSize = RootRect->Size();
        _resizeToken = RootRect->DimensionsChanged.Add([this] {
            const auto size = RootRect->Size();
            const float dx = size.x - _lastSize.x, dy = size.y - _lastSize.y;
            // Compares squared lengths, which needs no square root: 1e-10 stands for a change of
            // 0.00001. Anything smaller is not worth a new layout.
            if (dx * dx + dy * dy < 1e-10f) return;
            // Stored before the callback, so a further change raised during the layout is measured
            // against the new size.
            _lastSize = size;
            if (SizeChangedCallback) SizeChangedCallback();
        });
    }
}

// Without a key, a localization controller or a label, the template's own text stays.
void QuillWalletsCollectScreenView::UpdateButtonText() {
    auto* localization = Localization::LocalizationControllerBase::Instance();
    auto* label = ButtonRect ? UI::FindPart<Engine::UI::Text>(*ButtonRect, "Label") : nullptr;
    if (ButtonTextKey.empty() || !localization || !label) return;
    // The text engine shapes and orders right-to-left text itself.
    auto settings = label->Settings();
    // Written for both directions, so a label once turned right-to-left turns back after a change
    // of language.
    settings.rightToLeft = localization->IsArabic();
    label->SetSettings(settings);
    label->SetText(localization->GetValueByKey(ButtonTextKey));
}

// The view has no animation of its own: Open puts the controller's PlayShow behind the callback.
// Without it both steps run at once, so the caller still gets its completion.
void QuillWalletsCollectScreenView::PlayShow(Callback showStep, Callback onComplete) {
    if (ShowAnimationCallback) {
        ShowAnimationCallback(std::move(showStep), std::move(onComplete));
        return;
    }
    Run(showStep);
    Run(onComplete);
}

void QuillWalletsCollectScreenView::PlayHide(Callback hideStep, Callback onComplete) {
    if (HideAnimationCallback) {
        HideAnimationCallback(std::move(hideStep), std::move(onComplete));
        return;
    }
    Run(onComplete);
    Run(hideStep);
}

QuillWalletLayoutType QuillWalletsCollectScreenView::GetLayoutType(float fullScreenWidth) const {
    return fullScreenWidth >= LargeItemScreenWidth ? QuillWalletLayoutType::Large : QuillWalletLayoutType::Small;
}

// The first entry of the type wins. Null means the template has no such entry; callers then use
// fallback numbers or skip the placement.
const QuillWalletsCollectScreenView::LayoutSettings* QuillWalletsCollectScreenView::SettingsFor(float width) const {
    const auto type = GetLayoutType(width);
    for (const auto& s : LayoutSettingsList)
        if (s.LayoutType == type) return &s;
    return nullptr;
}

// Drops the click listener that the controller's OnSubscribe adds, so that subscribing again does
// not make one click collect twice.
void QuillWalletsCollectScreenView::OnUnsubscribe() {
    if (Button) Button->onClick.Clear();
}

// ---- controller -------------------------------------------------------------------

QuillWalletsCollectScreenController::~QuillWalletsCollectScreenController() {
    // A close that is still waiting for its frame must not run once the controller is gone.
    _closeRoutine.Stop();
}

// At least 1, because the row count and the flight timing divide by it.
int QuillWalletsCollectScreenController::PerRow() const {
    return _layout ? std::max(1, _layout->ElementsPerRow) : 3;
}

void QuillWalletsCollectScreenController::Open(const QuillWalletsCollectScreenData& data) {
    // Copies the caller's struct, but the wallets data inside stays shared, so reward flags set
    // here are visible to the caller too.
    _data = std::make_shared<QuillWalletsCollectScreenData>(data);
    _playHideAnimation = false;
    auto* view = View();
    if (view) {
        if (view->Canvas && _data->Data) {
            view->Canvas->overrideSorting = _data->Data->IsOverrideSorting;
            view->Canvas->sortingOrder = _data->Data->SortingIndex;
        }
        view->ShowAnimationCallback = [this](Callback show, Callback done) {
            PlayShow(std::move(show), std::move(done));
        };
        view->HideAnimationCallback = [this](Callback hide, Callback done) {
            PlayHide(std::move(hide), std::move(done));
        };
        // A resize places things anew within the settings chosen by UpdateLayout; it neither picks
        // other settings nor creates badges.
        view->SizeChangedCallback = [this] {
            UpdateButtonLayout();
            UpdateWidgetsLayout();
        };
    }
    // Must be known before the show, because the button, the badges and the choice between waiting
    // and closing depend on it.
    UpdateAsdAvailability();
}

// One wallet is enough to enable ads for the whole screen. It must offer a reward, not have had
// its video yet and have an Amount of at least 1. This is worked out again after each video, when
// that wallet no longer counts.
void QuillWalletsCollectScreenController::UpdateAsdAvailability() {
    bool doublable = false;
    if (_data && _data->Data)
        for (const auto& pair : _data->Data->WalletsData)
            if (pair.Data && pair.Data->RewardedEnable && !pair.Data->IsRewardedClosed && pair.Data->Amount >= 1)
                doublable = true;
    // The flag can be true only if both pointers were set, so testing it first guards the access
    // to _data.
    _isAdsEnable = doublable && _data->Data->RewardedData.RewardedManager && Ads::RewardedManager::IsReachable();
}

// The layout comes before the base class call because PlayShow walks through _badges, which
// CreateWallets fills. The analytics come last and can rely on the screen position written there.
void QuillWalletsCollectScreenController::OnShow(bool playAnimation, Callback onComplete) {
    UpdateLayout();
    if (auto* view = View()) view->UpdateButtonText();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    for (auto* badge : _badges) {
        const auto& data = badge->Data();
        if (data && data->AnalyticsData && data->AnalyticsData->ShowCollectWindow)
            data->AnalyticsData->ShowCollectWindow(*data);
    }
}

// The order matters: the settings decide the badges per row, the badges decide the number of rows,
// and only then can badges be placed in rows. Without a root rect the width counts as 0.
void QuillWalletsCollectScreenController::UpdateLayout() {
    auto* view = View();
    if (!view) return;
    const float width = view->RootRect ? view->RootRect->Size().x : 0;
    _layout = view->SettingsFor(width);
    if (view->safeArea) view->safeArea->Apply();
    // An earlier collect animation leaves the block raised, so it goes back to its start position.
    if (view->ItemsParent) view->ItemsParent->SetAnchoredPosition({0, 0});
    UpdateButtonLayout();
    CreateWallets();
    UpdateRows();
    UpdateWidgetsLayout();
}

void QuillWalletsCollectScreenController::UpdateButtonLayout() {
    auto* view = View();
    if (!view) return;
    if (view->ButtonParentRect) view->ButtonParentRect->GetGameObject().SetActive(_isAdsEnable);
    if (view->Items && _layout)
        view->Items->SetOffsetMin(_isAdsEnable ? _layout->OffsetMinButton : _layout->OffsetMinFullscreen);
    // With the default sizes, a parent 360 wide gives 360 - 32 = 328, capped to 295, and one 300
    // wide gives 268.
    if (view->ButtonRect && view->ButtonParentRect)
        view->ButtonRect->SetSizeWithCurrentAnchors(
            Axis::Horizontal,
            std::min(view->ButtonMaxSize, view->ButtonParentRect->Size().x - 2 * view->ButtonPadding));
}

void QuillWalletsCollectScreenController::CreateWallets() {
    // This runs on each show, so the badges of the previous show are removed first. Clearing the
    // list straight after keeps no pointer to a destroyed badge.
    for (auto* badge : _badges) Engine::DestroyImmediate(badge->GetGameObject());
    _badges.clear();
    auto* view = View();
    if (!view || !view->ItemsParent || !_data || !_data->Data) return;
    int index = 0, position = 1;
    for (const auto& pair : _data->Data->WalletsData) {
        // Wallets left out here take no index, so the badges are numbered from 0 without gaps.
        // ChipOf relies on the chips being numbered the same way.
        if (!pair.Data || pair.Data->Amount < 1 || !pair.RewardBadgeTemplate) continue;
        auto object = UI::Spawn(*pair.RewardBadgeTemplate, view->ItemsParent);
        auto* badge = object->GetComponent<QuillRewardBadgeBehaviour>().get();
        if (!badge) continue;
        badge->Initialize(pair.Data, _lifetime.Guard([this](QuillRewardBadgeBehaviour& b) { OnRewardedBadgeClick(b); }),
                          _data->Data->AmountFormatter, index++, _isAdsEnable);
        if (auto& analytics = pair.Data->AnalyticsData) {
            // Position starts at 1 while the badge index starts at 0; the two advance together.
            analytics->WalletScreenPosition = position;
            if (_data->Data->AnalyticsData) analytics->GameMode = _data->Data->AnalyticsData->GameMode;
            analytics->IsRewardedEnableFromWidget = _isAdsEnable && pair.Data->RewardedEnable;
        }
        ++position;
        _badges.push_back(badge);
    }
}

void QuillWalletsCollectScreenController::UpdateRows() {
    auto* view = View();
    const auto per = static_cast<std::size_t>(PerRow());
    // Rounds up: 3 badges at 3 per row give 5 / 3 = 1 row, 4 badges give 6 / 3 = 2, and no badges
    // give 0.
    const std::size_t count = (_badges.size() + per - 1) / per;
    // Rows are kept when their number still fits; only the placement of the badges is then
    // renewed.
    if (!_rows.empty() && _rows.size() == count) return;
    // Badges may sit under a row, so they move back to the block first; otherwise they would be
    // destroyed together with their row.
    if (view && view->ItemsParent)
        for (auto* badge : _badges) badge->RootRect().SetParent(view->ItemsParent, Engine::WorldPositionStays::No);
    for (auto* row : _rows) Engine::DestroyImmediate(row->GetGameObject());
    _rows.clear();
    if (!view || !view->RowTemplate || !view->ItemsParent) return;
    for (std::size_t i = 0; i < count; ++i) {
        auto row = UI::Spawn(*view->RowTemplate, view->ItemsParent);
        // In sibling order the rows end up reversed, the last one created standing first, while
        // _rows keeps them from top to bottom.
        row->GetTransform().SetAsFirstSibling();
        _rows.push_back(static_cast<RectTransform*>(&row->GetTransform()));
    }
}

// Badges take on the layout's size before they are placed. The height that comes back becomes the
// height of the block, which PlayHide later reads to work out how far to rise.
void QuillWalletsCollectScreenController::UpdateWidgetsLayout() {
    auto* view = View();
    if (!view || !_layout) return;
    std::vector<RectTransform*> items;
    for (auto* badge : _badges) {
        badge->UpdateLayout(_layout->LayoutType);
        items.push_back(&badge->RootRect());
    }
    const float height = WalletRowsLayout::Place(items, _rows, PerRow(), _layout->Space, true);
    if (view->ItemsParent) view->ItemsParent->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

// Runs the show step at once, then fades in the background, brings in the badges in a staggered
// row and, if ads are enabled, fades in the button after the last of them. The completion callback
// waits for the sequence to end.
void QuillWalletsCollectScreenController::PlayShow(Callback onShow, Callback onComplete) {
    auto* view = View();
    Run(onShow);
    if (!view) {
        Run(onComplete);
        return;
    }
    if (view->Background) view->Background->alpha = 0;
    if (view->ButtonGroup) view->ButtonGroup->alpha = 0;
    const auto& a = view->Animation;
    auto sequence = Engine::Anim::Sequence::Create();
    // The parameters are copied into the callback because the reference to the view's settings
    // ends with this method. The flag records that the buttons were really hidden, so that closing
    // brings them back only then.
    sequence.InsertCallback(0, [this, a] {
        if (!_isAdsEnable || !_data || !_data->HideWinScreenButtons) return;
        _isHideWinScreenButtons = true;
        _data->HideWinScreenButtons(a.ButtonFadeDuration, Curves::DefaultCurve());
    });
    float end = 0;
    if (view->Background) {
        sequence.Insert(0,
                        Tweens::Fade(*view->Background, 1, a.BackgroundFadeInDuration).SetEase(Curves::DefaultCurve()));
        end = a.BackgroundFadeInDuration;
    }
    for (std::size_t i = 0; i < _badges.size(); ++i) {
        auto item = _badges[i]->ShowItemSequence(_isAdsEnable);
        // With the default delays the badges start at 0.2, 0.3, 0.4 and so on. The end time
        // follows whichever part finishes last, not simply the last badge.
        const float at = a.ScaleDelay + static_cast<float>(i) * a.ScaleStepDelay;
        sequence.Insert(at, item);
        end = std::max(end, at + item.Duration());
    }
    if (_isAdsEnable && view->ButtonGroup)
        sequence.Insert(
            end, Tweens::Fade(*view->ButtonGroup, 1, a.BackgroundFadeInDuration).SetEase(Curves::DefaultCurve()));
    auto completed = std::make_shared<bool>(false);
    sequence.OnComplete([completed] { *completed = true; });
    // The single place that reports completion, so a show cut short is reported as well. In that
    // case the button is made fully visible at once, as its fade may not have run.
    sequence.OnKill(_lifetime.Guard([this, completed, onComplete]() mutable {
        if (!*completed)
            if (auto* v = View(); v && v->ButtonGroup) v->ButtonGroup->alpha = 1;
        Run(std::exchange(onComplete, nullptr));
    }));
    // The id is what StopAll kills by; the link ties the sequence to the life of the view's
    // object.
    sequence.SetLink(view->GetGameObject()).SetId(view->GetGameObject());
    _sequence = sequence;
}

void QuillWalletsCollectScreenController::OnSubscribe() {
    // While a rewarded request is open, subscribing again must neither add a listener nor start
    // the automatic close.
    if (_isRewardedRequested) return;
    auto* view = View();
    if (_isAdsEnable && !_badges.empty()) {
        if (view && view->Button) view->Button->onClick.Add(_lifetime.Guard([this] { OnCollectClick(); }));
        // An empty handler takes the place of the escape action while the screen is up;
        // OnUnsubscribe removes it.
        if (_manager) _manager->SetOnEscape([] {});
        return;
    }
    // Nothing to double: the screen closes itself one frame later.
    if (_manager) _manager->SetOnEscape([] {});
    if (view)
        _closeRoutine = view->StartRoutine(NextFrame(_lifetime.Guard([this] {
            if (_manager) _manager->Back();
        })));
}

void QuillWalletsCollectScreenController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
}

// If the screen was hidden before the waiting frame came, the pending close must not call Back any
// more.
void QuillWalletsCollectScreenController::AfterHide() {
    _closeRoutine.Stop();
}

// Matches by index, not by wallet data. Null means the badge has no chip, and callers then leave
// it out of the flight and the resize.
QuillWalletChipsBehaviour* QuillWalletsCollectScreenController::ChipOf(const QuillRewardBadgeBehaviour& badge) const {
    if (!_data) return nullptr;
    for (auto* chip : _data->ChipsList)
        if (chip && chip->Index() == badge.Index()) return chip;
    return nullptr;
}

// Ignores the click unless ads are enabled and this wallet's reward is still open. The answer
// comes in two steps: a completed video grants the reward, and the final state decides whether the
// screen closes.
void QuillWalletsCollectScreenController::OnRewardedBadgeClick(QuillRewardBadgeBehaviour& badge) {
    const auto data = badge.Data();
    if (!_isAdsEnable || !data || !data->RewardedEnable || data->IsRewardedCollected || !_data) return;
    if (data->AnalyticsData && data->AnalyticsData->ClickOnReward) data->AnalyticsData->ClickOnReward(*data);
    Run(_data->ClickSound);
    _isRewardedRequested = true;
    auto manager = _data->Data->RewardedData.RewardedManager;
    if (!manager) return;
    auto* target = &badge;
    // The badge can be destroyed while the video runs, for example by a termination request. The
    // raw pointer is used only while this weak pointer is alive; the wallet data is held by the
    // callback itself, so the reward is granted either way.
    std::weak_ptr<Engine::Object> badgeAlive = badge.shared_from_this();
    manager->GetReward(
        _data->Data->RewardedData.RewardedKey,
        _lifetime.Guard([this, target, badgeAlive, data](Ads::RewardedState state, std::int32_t,
                                                         std::shared_ptr<Core::IFallbackData>,
                                                         std::optional<Ads::RewardedAdditionalData>) {
            const bool badgeLive = !badgeAlive.expired();
            if (state == Ads::RewardedState::CompletedAd) {
                data->OnWalletCollectReward();
                // Takes this wallet out of the check that the final state makes next.
                data->IsRewardedClosed = true;
                if (badgeLive) {
                    if (auto* button = target->Button()) button->SetInteractable(false);
                    target->HideAdsBadgeImmediately();
                    target->SetIsDouble(true);
                    // The chip learns of the doubling here as well, so the two agree before the
                    // collect animation.
                    if (auto* chip = ChipOf(*target)) chip->SetIsDouble(true);
                }
                if (data->AnalyticsData && data->AnalyticsData->RewardCompleted)
                    data->AnalyticsData->RewardCompleted(*data);
            } else if (state == Ads::RewardedState::FinallyDone) {
                // Without a completed video the wallet still counts as doublable, so the screen
                // can stay open for another try.
                UpdateAsdAvailability();
                if (!_isAdsEnable)
                    for (auto* b : _badges) b->GetHideAdsBadgeSequence();
                // The closing waits until the badge has counted up to the doubled amount; without
                // a reward or a living badge there is nothing to wait for.
                if (data->IsRewardedCollected && badgeLive)
                    target->DoubleAmountSequence(_lifetime.Guard([this] { CloseWindowIfIsAdsDisable(); }));
                else
                    CloseWindowIfIsAdsDisable();
            }
        }),
        _data->Data->IsOverrideSorting, _data->Data->SortingIndex + 1);
}

// Ends the request, which lets OnSubscribe work again, and goes back only if no other reward can
// be doubled.
void QuillWalletsCollectScreenController::CloseWindowIfIsAdsDisable() {
    _isRewardedRequested = false;
    if (!_isAdsEnable && _manager) _manager->Back();
}

void QuillWalletsCollectScreenController::OnCollectClick() {
    // The chips get the badges' final state before Back is called.
    for (auto* badge : _badges)
        if (auto* chip = ChipOf(*badge)) chip->SetIsDouble(badge->IsDouble());
    if (_manager) _manager->Back();
    if (_data) Run(_data->ClickSound);
    // The badges are still read after Back, so hiding must leave them alive; they are destroyed at
    // the next creation.
    for (auto* badge : _badges) {
        const auto& data = badge->Data();
        if (data && data->AnalyticsData && data->AnalyticsData->ClickOnCollect)
            data->AnalyticsData->ClickOnCollect(*data);
    }
}

// First half of the closing: after a delay the badges' block rises, the background and button fade
// out, and chips that are too narrow grow. On completion it hands the callbacks to
// MoveToTargetSequence; if killed early, it ends the whole closing itself.
void QuillWalletsCollectScreenController::PlayHide(Callback onHide, Callback onComplete) {
    _playHideAnimation = true;
    auto* view = View();
    if (!view || !_data) {
        Run(onHide);
        Run(onComplete);
        return;
    }
    const auto& a = view->Animation;
    // A single row stands further above the widget than several rows do. The fallbacks equal the
    // defaults of the layout settings.
    const float rowOffset = static_cast<float>(_rows.size() <= 1 ? (_layout ? _layout->OneRowOffset : 56)
                                                                 : (_layout ? _layout->FewRowOffset : 20));
    float shift = 0;
    if (view->WidgetEmptyRect && view->ItemsParent && view->Items && _data->WidgetRect) {
        // The placeholder takes the widget's size and position inside this screen, so the target
        // can be measured against the items area.
        auto& placeholder = *view->WidgetEmptyRect;
        const auto size = _data->WidgetRect->Size();
        placeholder.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
        placeholder.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
        placeholder.SetPosition(_data->WidgetRect->Position());
        const float blockHeight = view->ItemsParent->Size().y;
        const float half = view->Items->Size().y / 2;
        // In the items area's frame: the placeholder's top plus the row offset.
        const float placeholderY = placeholder.Position().y - view->Items->Position().y;
        float bottom = placeholderY + size.y / 2 + rowOffset;
        // Keeps the block's top inside the area. With a placeholder at 200, height 32, row offset
        // 56, block height 100 and half height 300, the bottom is 200 + 16 + 56 = 272; 372 exceeds
        // 300, so it becomes 200 and the centre 250.
        if (bottom + blockHeight > half) bottom = half - blockHeight;
        shift = bottom + blockHeight / 2;
        const float blockY = view->ItemsParent->Position().y - view->Items->Position().y;
        // The block never moves down: if it already stands higher than the target, the remaining
        // shift is 0.
        if (blockY > shift) shift = blockY;
        shift -= blockY;
    }
    auto rise = Engine::Anim::Sequence::Create();
    rise.InsertCallback(a.MoveUpDelay, [this, a] {
        if (!_isHideWinScreenButtons || !_data) return;
        // Cleared before the call, so a later kill does not show the buttons a second time.
        _isHideWinScreenButtons = false;
        if (_data->ShowWinScreenButtons) _data->ShowWinScreenButtons(a.ButtonFadeDuration, Curves::DefaultCurve());
    });
    if (view->ItemsParent) {
        const auto from = view->ItemsParent->AnchoredPosition();
        rise.Insert(a.MoveUpDelay, Tweens::AnchorPos(*view->ItemsParent, {from.x, from.y + shift}, a.MoveUpDuration)
                                       .SetEase(Curves::DefaultCurve()));
    }
    if (view->Background)
        rise.Insert(a.MoveUpDelay,
                    Tweens::Fade(*view->Background, 0, a.MoveUpDuration).SetEase(Curves::DefaultCurve()));
    if (view->ButtonGroup)
        rise.Insert(a.MoveUpDelay,
                    Tweens::Fade(*view->ButtonGroup, 0, a.MoveUpDuration).SetEase(Curves::DefaultCurve()));
    for (auto* badge : _badges) {
        rise.Insert(a.MoveUpDelay, badge->MoveUpSequence());
        if (auto* chip = ChipOf(*badge)) {
            // The resize comes back even when the chip is wide enough. One that does not join the
            // sequence is killed, so it is not left on its own.
            auto [resize, mustGrow] = chip->UpdateSizeSequence(a.MoveUpDuration, badge->IsDouble());
            if (mustGrow)
                rise.Insert(a.MoveUpDelay, resize);
            else
                resize.Kill();
        }
    }
    rise.OnUpdate([this] {
        if (_data) Run(_data->UpdateRowsLayout);
    });
    // Both handlers below hold their own copies of the callbacks, so emptying one copy does not
    // affect the other. This shared flag is what keeps them from running twice.
    auto completed = std::make_shared<bool>(false);
    rise.OnComplete([this, completed, onHide, onComplete]() mutable {
        *completed = true;
        MoveToTargetSequence(std::exchange(onHide, nullptr), std::exchange(onComplete, nullptr));
    });
    // An early kill jumps to the end state: badges invisible, win screen buttons back without a
    // fade, and the callbacks run, so the window still finishes hiding.
    rise.OnKill(_lifetime.Guard([this, completed, onHide, onComplete]() mutable {
        if (*completed) return;
        for (auto* badge : _badges)
            if (auto* group = badge->BadgeGroup()) group->alpha = 0;
        if (_isHideWinScreenButtons && _data && _data->ShowWinScreenButtons) {
            _isHideWinScreenButtons = false;
            _data->ShowWinScreenButtons(0, Curves::DefaultCurve());
        }
        if (_data) Run(_data->OnAnimationComplete);
        Run(std::exchange(onHide, nullptr));
        Run(std::exchange(onComplete, nullptr));
    }));
    rise.SetLink(view->GetGameObject()).SetId(view->GetGameObject());
    _sequence = rise;
}

// Second half of the closing: the badges fly to their chips, lowest row first, and the chips count
// up. Badges without a chip stay out of the sequence.
void QuillWalletsCollectScreenController::MoveToTargetSequence(Callback onHide, Callback onComplete) {
    auto* view = View();
    if (!view || !_data) return;
    const float d = view->Animation.MoveToChipsInterval;
    const int p = PerRow();
    const int rows = static_cast<int>(_rows.size());
    auto fly = Engine::Anim::Sequence::Create();
    float last = 0;
    for (std::size_t i = 0; i < _badges.size(); ++i) {
        auto* badge = _badges[i];
        auto* chip = ChipOf(*badge);
        if (!chip) continue;
        const int row = static_cast<int>(i) / p;
        // With an interval of 0.1, 3 per row and 2 rows, the lower row starts at 0.3, 0.4 and 0.5
        // and the upper row at 0.6, 0.7 and 0.8.
        const float start = d * static_cast<float>(p * (rows - row)) + d * static_cast<float>(static_cast<int>(i) % p);
        auto flight = badge->MoveToTargetSequence(*chip);
        const float flightDuration = flight.Duration();
        fly.Insert(start, flight);
        // In the same example this is 0.9 plus the flight time, later than any start, so with
        // equal flights the chips begin to count together after the landings.
        const float countAt = d * static_cast<float>(p * (rows + 1)) + flightDuration;
        fly.InsertCallback(countAt, [chip, badge] { chip->AddAmountSequence(badge->IsDouble()); });
        last = std::max(last, countAt);
    }
    fly.AppendInterval(0);
    fly.OnUpdate([this] {
        if (_data) Run(_data->UpdateRowsLayout);
    });
    auto done = std::make_shared<bool>(false);
    // The callbacks run only from here, whether the flight was finished or cut short. The badges
    // are made invisible first, so none is left hanging over its chip.
    fly.OnKill(_lifetime.Guard([this, done, onHide, onComplete]() mutable {
        if (*done) return;
        *done = true;
        for (auto* badge : _badges)
            if (auto* group = badge->BadgeGroup()) group->alpha = 0;
        Run(std::exchange(onHide, nullptr));
        if (_data) Run(_data->OnAnimationComplete);
        Run(std::exchange(onComplete, nullptr));
    }));
    fly.SetLink(view->GetGameObject()).SetId(view->GetGameObject());
    _sequence = fly;
}

// Killing is not silent: the kill handlers run, so a show or hide in progress is finished at once
// and its callbacks are called.
void QuillWalletsCollectScreenController::StopAll() {
    for (auto* badge : _badges) badge->StopTweens();
    if (auto* view = View()) Engine::Anim::Kill(view->GetGameObject());
}

// Running tweens would keep writing positions meant for the old size, so they end before the new
// placement.
void QuillWalletsCollectScreenController::OnOrientationChanged(UI::QuillScreenOrientation /*orientation*/) {
    StopAll();
    UpdateButtonLayout();
    UpdateWidgetsLayout();
}

// Takes the wallet's badge out and closes the gap it leaves. Tweens are stopped and the layout
// renewed even if no badge matched, and an emptied screen goes back.
void QuillWalletsCollectScreenController::OnWidgetTerminationRequest(const QuillWidgetId& id) {
    auto it = std::find_if(_badges.begin(), _badges.end(), [&](auto* b) { return b->Data() && b->Data()->Id == id; });
    if (it != _badges.end()) {
        Engine::DestroyImmediate((*it)->GetGameObject());
        _badges.erase(it);
        // Numbers the remaining badges from 0 again, since ChipOf pairs them with the chips by
        // this number.
        for (std::size_t i = 0; i < _badges.size(); ++i) _badges[i]->SetIndex(static_cast<int>(i));
        if (!IsSubscribed()) StopAll();
        UpdateButtonLayout();
        UpdateRows();
        UpdateWidgetsLayout();
    }
    StopAll();
    if (View()) {
        UpdateButtonLayout();
        UpdateWidgetsLayout();
    }
    // Once the collect animation has begun the screen is already closing, so Back is not called a
    // second time.
    if (_badges.empty() && !_playHideAnimation && _manager) _manager->Back();
}

}  // namespace Quillfern::Ui::Widgets
