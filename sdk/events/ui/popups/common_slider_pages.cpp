/*
 * Measures the text pages of the reward and tutorial popups and runs the row of page dots beneath
 * them. A page's text is set first and its height asked for afterwards, since the height comes
 * from the text in its started font. The paginator finds its parts once, Configure fits the number
 * of dots to the pages, and Select moves the active dot and settles which direction the next tap
 * reports.
 */
#include "sdk/events/ui/popups/common_slider_pages.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

const CommonRichTextFontPair& CommonTextSliderPage::Description() {
    // The search is repeated on each call until a text is found, then the pair is kept.
    if (!_description.Text) _description = FindTextPair(*this, "Description");
    return _description;
}

float CommonTextSliderPage::ShowAndGetHeight() {
    const auto& description = Description();
    if (!description.Text) return _additionalHeight;
    // The font has to be started before measuring, because the preferred height depends on it. A
    // text 60 high with an extra height of 170 gives 230.
    description.StartFont();
    return description.Text->PreferredHeight() + _additionalHeight;
}

void CommonTextSliderPage::SetText(const std::string& text, bool fixLines) {
    const auto& description = Description();
    if (!description.Text) return;
    description.Text->SetText(text);
    if (!fixLines) return;
    // Line breaks depend on the font, so it is started before the lines are put in order.
    description.StartFont();
    UI::FixArabicLines(description.Text.get());
}

CommonTutorialSliderPagesScriptable CommonTutorialSliderPagesScriptable::FromTemplate(const Engine::GameObject& root) {
    return {root.GetComponentsInChildren<CommonTutorialSliderPage>(Engine::IncludeInactive::Yes)};
}

float CommonRewardSliderPageCounted::ShowAndGetHeight(const std::any& datum) {
    if (const auto* text = std::any_cast<std::string>(&datum)) {
        auto counter = FindTextPair(*this, "CounterText");
        auto* root = UI::FindRect(*this, "CounterRoot");
        if (counter.Text) {
            counter.Text->SetText(*text);
            counter.StartFont();
            if (root != nullptr)
                root->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                                std::max(counter.Text->PreferredWidth() + _offsets, _minWidth));
        }
    }
    return CommonRewardSliderPage::ShowAndGetHeight();
}

void CommonPaginator::Bind() {
    if (_bound) return;
    // Set before the search, so missing parts are not looked for again.
    _bound = true;
    _paginatorButton = UI::FindPart<Engine::UI::Button>(*this, "PaginatorButton");
    _activeDot = UI::FindPart<Engine::UI::Image>(*this, "ActiveDot");
    if (_activeDot == nullptr) return;
    auto* row = _activeDot->GetTransform().Parent();
    for (std::size_t i = 0; row != nullptr && i < row->ChildCount(); ++i) {
        auto& child = row->GetChild(i).GetGameObject();
        if (&child == &_activeDot->GetGameObject()) continue;
        if (auto image = child.GetComponent<Engine::UI::Image>()) _inactiveDots.push_back(image.get());
    }
}

// The active dot stands for one page, so count - 1 inactive ones are needed. With 4 pages and one
// inactive dot in the row, that dot is reused and two copies are made. With 1 page or none the
// whole row is hidden.
void CommonPaginator::Configure(int count) {
    Bind();
    _currentCount = count;
    _isForwardMove = true;
    if (_activeDot == nullptr) return;
    auto* row = _activeDot->GetTransform().Parent();
    if (row != nullptr) row->GetGameObject().SetActive(count > 1);
    const auto wanted = static_cast<std::size_t>(std::max(count - 1, 0));
    for (std::size_t i = 0; i < wanted; ++i) {
        if (i < _inactiveDots.size()) {
            _inactiveDots[i]->GetGameObject().SetActive(true);
            continue;
        }
        // Without an inactive dot there is nothing to copy, so the row keeps only its active dot.
        if (_inactiveDots.empty()) break;
        auto copy = Engine::Instantiate(_inactiveDots.front()->GetGameObject(), row);
        auto image = copy->GetComponent<Engine::UI::Image>();
        image->SetColor(_inactiveColor);
        copy->SetActive(true);
        _inactiveDots.push_back(image.get());
    }
    // Surplus dots are hidden and not destroyed, so a later Configure with more pages can use them
    // again.
    for (std::size_t i = wanted; i < _inactiveDots.size(); ++i) _inactiveDots[i]->GetGameObject().SetActive(false);
}

void CommonPaginator::Select(int index) {
    Bind();
    // The direction changes only at the ends. With 3 pages, index 0 sets forward, 1 keeps the
    // current direction and 2 sets backward, so taps run 0, 1, 2, 1, 0. With a single page the
    // last-page case wins and the direction is backward.
    if (index + 1 == _currentCount)
        _isForwardMove = false;
    else if (index == 0)
        _isForwardMove = true;
    if (_activeDot == nullptr) return;
    // The active dot marks the page by its place among its siblings, so it is moved within the row
    // and the layout is then told to place the dots anew.
    _activeDot->GetTransform().SetSiblingIndex(static_cast<std::size_t>(std::max(index, 0)));
    if (auto* row = _activeDot->GetTransform().Parent())
        if (auto layout = row->GetGameObject().GetComponent<Engine::UI::HorizontalLayoutGroup>()) layout->SetDirty();
}

void CommonPaginator::SetActiveColor(Engine::Color color) {
    _activeColor = color;
    if (_activeDot != nullptr) _activeDot->SetColor(color);
}

void CommonPaginator::SetInactiveColor(Engine::Color color) {
    // Kept as well as applied, because Configure gives this colour to the dots it copies later.
    _inactiveColor = color;
    for (auto* dot : _inactiveDots) dot->SetColor(color);
}

int CommonPaginator::VisibleDots() const {
    // A hidden row counts as no dots, although the dots inside it may still be active themselves.
    if (_activeDot == nullptr || !_activeDot->GetGameObject().ActiveInHierarchy()) return 0;
    return 1 + static_cast<int>(std::count_if(_inactiveDots.begin(), _inactiveDots.end(),
                                              [](auto* dot) { return dot->GetGameObject().ActiveSelf(); }));
}

void CommonPaginator::OnEnable() {
    Bind();
    // A held token means the listener is already added; a second one would raise the event twice
    // per tap.
    if (_paginatorButton == nullptr || _click) return;
    // The direction is read at the moment of the tap, so it reflects the latest Select.
    _click = _paginatorButton->onClick.Add([this] { OnPaginatorClick.Raise(_isForwardMove); });
}

void CommonPaginator::OnDisable() {
    if (_paginatorButton != nullptr && _click) _paginatorButton->onClick.Remove(*_click);
    _click.reset();
}

}  // namespace Quillfern::Events::Core
