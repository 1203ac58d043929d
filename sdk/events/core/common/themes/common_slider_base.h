#pragma once
// CommonSliderBase<T>: a horizontal strip of pages (the reward and tutorial
// popups derive it). PrepareViewer sets the count and page width and sizes
// the strip; CreatePages makes each page from its template, side by side
// from the left, each one page width wide and as tall as the strip, and
// keeps the tallest page's height; ClearPages destroys them.
//
// T is the page component: anything with `float ShowAndGetHeight()` that is
// a component of a rect-transform object (the popups' CommonSliderPageBase,
// sdk/events/ui/popups/common_slider_pages.h).

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Core {

template <typename T>
concept SliderPage = std::derived_from<T, Engine::Component> && requires(T& page) {
    { page.ShowAndGetHeight() } -> std::convertible_to<float>;
};

template <SliderPage T>
class CommonSliderBase : public Engine::Behaviour {
public:
    // The rectangle that holds the pages, a part of this object's tree.
    void SetSlidesParent(Engine::UI::RectTransform* slidesParent) { _slidesParent = slidesParent; }

    // A copy made from a template points its strip at its own tree.
    // (Derived classes that override Awake call this one.)
    void Awake() override { Engine::RebindPart(*this, _slidesParent); }

    [[nodiscard]] const std::vector<std::shared_ptr<T>>& Pages() const { return _pages; }
    [[nodiscard]] float PageWidth() const { return _pageWidth; }
    [[nodiscard]] float Height() const { return _height; }
    [[nodiscard]] int PagesCount() const { return _count; }

    // Count and width; the pages become an empty list of that length and the
    // strip is page width × count wide.
    void PrepareViewer(int count, float pageWidth) {
        _count = std::max(count, 0);
        _pageWidth = pageWidth;
        _pages.assign(static_cast<std::size_t>(_count), nullptr);
        if (_slidesParent) _slidesParent->SetSizeDelta({pageWidth * static_cast<float>(_count), 0});
    }

    // Makes every page from its template under the strip. A missing template
    // leaves that page empty.
    void CreatePages() {
        _height = 0;
        for (int index = 0; index < _count; ++index) {
            const T* pageTemplate = GetPageTemplate(index);
            if (!pageTemplate) continue;
            auto page = Engine::Instantiate(*pageTemplate, _slidesParent);
            _pages[static_cast<std::size_t>(index)] = page;
            if (!page) continue;
            if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&page->GetTransform())) {
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({0, 1});
                rect->SetPivot({0, 0.5f});
                rect->SetAnchoredPosition({_pageWidth * static_cast<float>(index), 0});
                rect->SetSizeDelta({_pageWidth, 0});
            }
            _height = std::max(_height, ShowAndGetPageHeight(*page, index));
        }
    }

    virtual float ShowAndGetPageHeight(T& page, int /*index*/) { return page.ShowAndGetHeight(); }

    // ClearPageAction on every page in order, then no pages.
    virtual void ClearPages() {
        if (_pages.empty()) return;
        for (const auto& page : _pages) ClearPageAction(page);
        _pages.clear();
    }

    // Destroys the page's object when the page and its object still exist.
    virtual void ClearPageAction(const std::shared_ptr<T>& page) {
        if (!page || page->IsDestroyed()) return;
        if (auto* object = page->GameObjectOrNull(); object && !object->IsDestroyed()) Engine::Destroy(*object);
    }

protected:
    // The template of the page at `index`; null when there is none.
    virtual const T* GetPageTemplate(int index) = 0;

private:
    Engine::UI::RectTransform* _slidesParent = nullptr;
    std::vector<std::shared_ptr<T>> _pages;
    float _pageWidth = 0;
    float _height = 0;
    int _count = 0;
};

}  // namespace Quillfern::Events::Core
