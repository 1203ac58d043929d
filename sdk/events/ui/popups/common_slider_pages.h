#pragma once
// The pages of the reward and tutorial popups, their sliders and the page
// dots.
//
// A page is a component on a page template; the slider copies each template
// side by side into the popup's row of pages, gives the copy the event id,
// its localized description (through the event's translation callback) and,
// when the popup carries per-page data, that page's datum.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/event.h"
#include "sdk/events/core/common/themes/common_slider_base.h"
#include "sdk/events/ui/common/common_rich_text_font_pair.h"

namespace Quillfern::Events::Core {

// A page's localization key → (text, whether to fix the right-to-left line order).
using GetSlideTranslation = std::function<std::pair<std::string, bool>(const std::string&)>;
using GetRewardSlideTranslation = GetSlideTranslation;
using GetTutorialSlideTranslation = GetSlideTranslation;

class CommonSliderPageBase : public Engine::Behaviour {
public:
    std::uint32_t EventId = 0;
    // Set when the page goes (the scene object's own IsDestroyed answers the same once it is gone).
    bool IsPageDestroyed = false;

    [[nodiscard]] Engine::UI::RectTransform* Rt() const {
        return dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    }
    virtual void SetEventId(std::uint32_t eventId) { EventId = eventId; }
    virtual float ShowAndGetHeight() = 0;
    // With a page datum; the base ignores it.
    virtual float ShowAndGetHeight(const std::any& /*datum*/) { return ShowAndGetHeight(); }
    virtual void OnDestroyed() { IsPageDestroyed = true; }

protected:
    void OnDestroy() override { OnDestroyed(); }
};

// A page with a localized description ("Description") and extra height.
class CommonTextSliderPage : public CommonSliderPageBase {
public:
    std::string _localizationKey;
    float _additionalHeight = 0;

    using CommonSliderPageBase::ShowAndGetHeight;
    // The description's height after its font started, plus the extra height.
    float ShowAndGetHeight() override;
    void SetText(const std::string& text, bool fixLines);

protected:
    const CommonRichTextFontPair& Description();

private:
    CommonRichTextFontPair _description;
};

class CommonRewardSliderPage : public CommonTextSliderPage {
public:
    [[nodiscard]] virtual const std::string& LocalizationKey() const { return _localizationKey; }
};

// A reward page with a counter ("CounterRoot" box, "CounterText") that grows with its text.
class CommonRewardSliderPageCounted : public CommonRewardSliderPage {
public:
    float _minWidth = 38;
    float _offsets = 16;

    using CommonTextSliderPage::ShowAndGetHeight;
    // A text datum becomes the counter; any other datum is ignored.
    float ShowAndGetHeight(const std::any& datum) override;
};

class CommonTutorialSliderPage : public CommonTextSliderPage {
public:
    [[nodiscard]] const std::string& LocalizationKey() const { return _localizationKey; }
};

// The slider of a popup: ShowPages makes the pages and answers the tallest height.
template <typename TPage>
class CommonPageSlider : public CommonSliderBase<TPage> {
public:
    float ShowPages(const std::vector<std::shared_ptr<TPage>>& pages, GetSlideTranslation translation,
                    std::uint32_t eventId, float width, std::optional<std::vector<std::any>> specificObjects) {
        _pages = pages;
        _translation = std::move(translation);
        _specificObjects = std::move(specificObjects);
        _eventId = eventId;
        this->PrepareViewer(static_cast<int>(_pages.size()), width);
        this->CreatePages();
        return this->Height();
    }

    float ShowAndGetPageHeight(TPage& page, int index) override {
        // Templates wait inactive; their copies are shown.
        page.GetGameObject().SetActive(true);
        page.SetEventId(_eventId);
        if (_translation) {
            const auto [text, fix] = _translation(page.LocalizationKey());
            page.SetText(text, fix);
        }
        if (_specificObjects && index >= 0 && static_cast<std::size_t>(index) < _specificObjects->size())
            return page.ShowAndGetHeight((*_specificObjects)[static_cast<std::size_t>(index)]);
        return page.ShowAndGetHeight();
    }

protected:
    const TPage* GetPageTemplate(int index) override {
        return index >= 0 && static_cast<std::size_t>(index) < _pages.size()
                   ? _pages[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }

private:
    std::vector<std::shared_ptr<TPage>> _pages;
    GetSlideTranslation _translation;
    std::optional<std::vector<std::any>> _specificObjects;
    std::uint32_t _eventId = 0;
};

// The tutorial page templates an event's package carries: the pages on a
// template's objects, in the template's order (inactive ones included).
struct CommonTutorialSliderPagesScriptable {
    std::vector<std::shared_ptr<CommonTutorialSliderPage>> TutorialPages;

    [[nodiscard]] static CommonTutorialSliderPagesScriptable FromTemplate(const Engine::GameObject& root);
};

class CommonRewardSlider : public CommonPageSlider<CommonRewardSliderPage> {};
class CommonTutorialSlider : public CommonPageSlider<CommonTutorialSliderPage> {};

// The page dots: the active dot ("ActiveDot") and the inactive ones (the
// row's other children, the first being the template of new dots), with one
// button over the row ("PaginatorButton"). A tap raises OnPaginatorClick with
// the direction, which turns at either end.
class CommonPaginator : public Engine::Behaviour {
public:
    Quillfern::Core::Event<bool> OnPaginatorClick;

    CommonPaginator() = default;
    // A copy binds its own dots and has no listeners.
    CommonPaginator(const CommonPaginator& other)
        : Engine::Behaviour(other), _activeColor(other._activeColor), _inactiveColor(other._inactiveColor) {}

    void Configure(int count);
    void Select(int index);
    [[nodiscard]] Engine::Color ActiveColor() const { return _activeColor; }
    void SetActiveColor(Engine::Color color);
    [[nodiscard]] Engine::Color InactiveColor() const { return _inactiveColor; }
    void SetInactiveColor(Engine::Color color);
    [[nodiscard]] bool IsForwardMove() const { return _isForwardMove; }
    [[nodiscard]] int VisibleDots() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();

    Engine::UI::Button* _paginatorButton = nullptr;
    Engine::UI::Image* _activeDot = nullptr;
    std::vector<Engine::UI::Image*> _inactiveDots;
    Engine::Color _activeColor{1, 1, 1, 1};
    Engine::Color _inactiveColor{1, 1, 1, 115.0f / 255.0f};
    int _currentCount = 0;
    bool _isForwardMove = true;
    bool _bound = false;
    std::optional<Engine::CallbackList<>::Token> _click;
};

}  // namespace Quillfern::Events::Core
