/*
 * Builds a vertical stack of event widgets with a spacer after each, and fits the scrolled content
 * to its height. Init must come first, since it takes the root and the content's starting height;
 * Create then fills the lists that the other methods walk by index. A widget's hide event switches
 * its spacer off and lays the stack out again. BringNewestIntoView chains a scroll, the widgets'
 * animations and a scroll back.
 */
#include "game/menus/win/event_win_screen_widgets.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/ease.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::RectTransform;

// Null for an object whose transform is not a RectTransform; PlaceAt then leaves it alone and
// counts no height.
RectTransform* RectOf(Engine::GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

// Stacks a part under the top of its parent, `top` units down; returns its height. The
// part takes its layout element's preferred width when it gives one; a part made to stretch
// across its parent takes the parent's width (its size holds only a margin, which would turn
// negative under a point anchor); none is wider than the parent.
float PlaceAt(Engine::GameObject& object, float top) {
    auto* rect = RectOf(object);
    if (!rect) return 0;
    if (auto* parent = rect->ParentRect()) {
        const float room = parent->GetRect().width;
        const auto layout = object.GetComponent<Engine::UI::LayoutElement>();
        const float preferred = layout ? layout->PreferredWidth() : 0;
        float width = rect->SizeDelta().x;
        if (preferred > 0) {
            // In a parent 1000 wide, a preferred width of 1200 is cut to 1000 by the min below,
            // while one of 600 stays.
            width = preferred;
        } else if (rect->AnchorMin().x != rect->AnchorMax().x) {
            // The anchors have to be read before they are overwritten below. From the second
            // layout on the part has a point anchor and keeps the width it got here, cut to the
            // room.
            width = room;
        }
        rect->SetSizeDelta({std::min(width, room), rect->SizeDelta().y});
    }
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -top});
    return rect->SizeDelta().y;
}

}  // namespace

void EventWinScreenWidgets::Init(RectTransform* root, Engine::GameObject* spacing, RectTransform* focusAnchor,
                                 Engine::UI::ScrollRect* scroll, RectTransform* content) {
    _root = root;
    _spacing = spacing;
    _focusAnchor = focusAnchor;
    _scroll = scroll;
    _content = content;
    // The height without widgets. Layout adds to this and not to the current height, so repeated
    // layouts do not pile up.
    if (_content) _contentHeight = _content->SizeDelta().y;
}

int EventWinScreenWidgets::Create(const std::vector<EventWinScreenWidgetEntry>* entries, int firstWidgetPosition) {
    // Works once: a second call returns 0, even if the first had no entries or no root.
    if (_created) return 0;
    _created = true;
    if (!entries || !_root) return 0;
    int made = 0;
    for (const auto& entry : *entries) {
        if (!entry.Template) continue;
        auto object = Engine::Instantiate(*entry.Template, _root);
        auto widget = object->GetComponent<EventWinScreenWidget>();
        if (!widget) {
            Engine::Destroy(*object);
            continue;
        }
        if (!object->GetComponent<Engine::UI::LayoutElement>()) {
            auto layout = object->AddComponent<Engine::UI::LayoutElement>();
            layout->SetPreferredWidth(PreferredWidth);
            layout->SetFlexibleWidth(0);
        }
        const auto i = static_cast<std::size_t>(made);
        // Widgets take the even places and spacers the odd ones: 0 and 1 for the first pair, 2 and
        // 3 for the second. Skipped entries use up no place, as only kept widgets raise the count.
        object->GetTransform().SetSiblingIndex(2 * i);
        widget->Initialize(entry.Data, firstWidgetPosition + made);
        widget->Subscribe();
        // The tokens are stored in the same order as the weak references below, because Clear
        // pairs them by index.
        _hideTokens.push_back(widget->OnHide.Add([this] { HideSpacesOfHiddenWidgets(); }));
        widget->Show();
        _widgets.push_back(widget.get());
        _alive.push_back(widget);
        Engine::GameObject* space = nullptr;
        if (_spacing) {
            auto copy = Engine::Instantiate(*_spacing, _root);
            copy->GetTransform().SetSiblingIndex(2 * i + 1);
            copy->SetActive(true);
            space = copy.get();
        }
        // A null is stored when there is no spacer, so both lists keep the same length.
        _spaces.push_back(space);
        ++made;
    }
    // The loop has already subscribed the widgets; the flag keeps Subscribe from doing it twice.
    _subscribed = made > 0;
    Layout();
    return made;
}

// Heights of 200, 20, 100 and 20 give tops of 0, 200, 220 and 320 and a total of 340. Inactive
// parts add nothing, so the ones below move up.
void EventWinScreenWidgets::Layout() const {
    float top = 0;
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        auto& widget = _widgets[i]->GetGameObject();
        if (widget.ActiveSelf()) top += PlaceAt(widget, top);
        if (_spaces[i] && _spaces[i]->ActiveSelf()) top += PlaceAt(*_spaces[i], top);
    }
    if (_root) _root->SetSizeDelta({_root->SizeDelta().x, top});
    // The content grows by the widgets.
    if (_content) _content->SetSizeDelta({_content->SizeDelta().x, _contentHeight + top});
}

void EventWinScreenWidgets::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    for (auto* widget : _widgets) widget->Subscribe();
}

void EventWinScreenWidgets::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    for (auto* widget : _widgets) widget->Unsubscribe();
}

void EventWinScreenWidgets::HideSpacesOfHiddenWidgets() const {
    for (std::size_t i = 0; i < _widgets.size() && i < _spaces.size(); ++i) {
        // Relies on the widget being inactive already when its hide event fires.
        if (_spaces[i]) _spaces[i]->SetActive(_widgets[i]->GetGameObject().ActiveSelf());
    }
    Layout();
}

void EventWinScreenWidgets::PlayWidgetsAnimations(std::function<void()> onComplete) const {
    for (auto* widget : _widgets) widget->LaunchAnimation(onComplete);
}

void EventWinScreenWidgets::BringNewestIntoView(const Engine::Object& link) {
    if (_widgets.empty()) return;
    // World heights: an anchor at 500 and the newest widget at 200 give 300, the distance the
    // content must rise. A widget level with the anchor or above it needs no scroll.
    const float deltaY = _focusAnchor ? _focusAnchor->Position().y - _widgets.back()->GetTransform().Position().y : 0;
    if (deltaY <= 0) {
        PlayWidgetsAnimations(nullptr);
        return;
    }
    // The player's drag is off during the trip, so it cannot fight the tween. The callbacks hold
    // the link by reference, so it must outlive the whole chain.
    if (_scroll) _scroll->SetEnabled(false);
    ScrollWidgetContent(deltaY, 0, link, [this, deltaY, &link] {
        PlayWidgetsAnimations([this, deltaY, &link] {
            ScrollWidgetContent(-deltaY, ScrollBackDelay, link, [this] {
                if (_scroll) _scroll->SetEnabled(true);
            });
        });
    });
}

void EventWinScreenWidgets::ScrollWidgetContent(float deltaY, float startDelay, const Engine::Object& link,
                                                std::function<void()> done) {
    if (!_content) {
        // Without content the chain still goes on, so the scroll rect is enabled again at its end.
        if (done) done();
        return;
    }
    auto* content = _content;
    auto from = std::make_shared<float>(0);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.AppendInterval(startDelay);
    // The start is read after the delay, not when the sequence is built, as the content may have
    // moved by then. From 100 with a shift of 300, half way is 250 and the end is 400.
    sequence.AppendCallback([content, from] { *from = content->Position().y; });
    sequence.Append(Engine::Anim::Float(0, 1, ScrollDuration, [content, from, deltaY](float t) {
                        auto p = content->Position();
                        p.y = *from + deltaY * t;
                        content->SetPosition(p);
                    }).SetEase(Engine::Anim::Ease::InOutSine));
    sequence.AppendInterval(ScrollPause);
    sequence.AppendCallback(std::move(done));
    sequence.SetLink(link);
    _scrolling = sequence;
}

// Forgets the widgets without destroying them. One that is already gone fails the lock and is
// skipped. The created flag stays set, so Create still returns 0 afterwards.
void EventWinScreenWidgets::Clear() {
    for (std::size_t i = 0; i < _alive.size() && i < _hideTokens.size(); ++i) {
        if (auto widget = _alive[i].lock()) widget->OnHide.Remove(_hideTokens[i]);
    }
    _hideTokens.clear();
    _alive.clear();
    _widgets.clear();
    _spaces.clear();
}

}  // namespace Harrowdeck::Menus
