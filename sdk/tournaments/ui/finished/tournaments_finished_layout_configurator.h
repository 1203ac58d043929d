#pragma once
// The award popups' layout: the card's width from the screen, the
// description above the buttons, the card's height grown by the extra lines
// of the description and the title, the pages lowered by the title's extra
// lines, and the dots row's place. The medals and avatars variants give the
// numbers and place the buttons.
//
// Parts (below the component's object, each optional): "Content" (the
// card), "ButtonsContainer", "Description" (a label), "Dots" (the
// paginator), "DragArea" (the pages' scroll view), "Title" (a label). The
// root is the component's own rect.

#include <map>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::Tournaments {

class TournamentsAwardPageBaseView;

class TournamentsFinishedWithAwardsLayoutConfigurator : public Engine::Behaviour {
public:
    TournamentsFinishedWithAwardsLayoutConfigurator() = default;
    TournamentsFinishedWithAwardsLayoutConfigurator(const TournamentsFinishedWithAwardsLayoutConfigurator& other)
        : Engine::Behaviour(other) {
        CopyNumbers(other);
    }
    TournamentsFinishedWithAwardsLayoutConfigurator& operator=(const TournamentsFinishedWithAwardsLayoutConfigurator&) =
        delete;

    void SetLocalization(Localization::LocalizationControllerBase* localization) { _localization = localization; }
    // Nothing unless `pageViews` holds `currentIndex`; with more than one
    // page view the dots row is placed too.
    void UpdateLayout(const std::map<int, TournamentsAwardPageBaseView*>& pageViews, int currentIndex);

    float _additionalHeightForEveryLine = 20;
    float _scrollViewDefaultOffsetTop = 60;
    float _preferredWidth = 327;
    float _minWidth = 288;
    float _paddingLeftRight = 16;

    float _paginatorPosY = 0;
    float _descriptionOffsetWithPaginator = 0;
    float _descriptionOffsetWithoutPaginator = 0;
    float _contentHeightWithoutPaginator = 0;
    float _contentHeightWithPaginator = 0;

protected:
    virtual void ConfigureButtons() = 0;
    [[nodiscard]] float GetPaginatorY() const { return _paginatorPosY; }
    [[nodiscard]] float GetDescriptionOffset(bool hasPaginator) const {
        return hasPaginator ? _descriptionOffsetWithPaginator : _descriptionOffsetWithoutPaginator;
    }
    [[nodiscard]] float GetContentHeight(bool hasPaginator) const {
        return hasPaginator ? _contentHeightWithPaginator : _contentHeightWithoutPaginator;
    }
    void Bind();

    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    Engine::UI::RectTransform* _buttonsContainer = nullptr;
    Engine::UI::RectTransform* _description = nullptr;
    Engine::UI::RectTransform* _paginator = nullptr;
    Engine::UI::RectTransform* _scrollView = nullptr;
    Engine::UI::Text* _descriptionText = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Localization::LocalizationControllerBase* _localization = nullptr;

private:
    void CopyNumbers(const TournamentsFinishedWithAwardsLayoutConfigurator& other);
};

class TournamentsFinishedWithMedalsLayoutConfigurator final : public TournamentsFinishedWithAwardsLayoutConfigurator {
public:
    TournamentsFinishedWithMedalsLayoutConfigurator() {
        _paginatorPosY = 98;
        _descriptionOffsetWithPaginator = 84;
        _descriptionOffsetWithoutPaginator = 56;
        _contentHeightWithoutPaginator = 430;
        _contentHeightWithPaginator = 458;
    }

protected:
    void ConfigureButtons() override {}
};

// Two buttons: the container is raised and made taller, and the second
// button ("AdditionalButton") shows.
class TournamentsFinishedWithAvatarsLayoutConfigurator final : public TournamentsFinishedWithAwardsLayoutConfigurator {
public:
    TournamentsFinishedWithAvatarsLayoutConfigurator() {
        _paginatorPosY = 150;
        _descriptionOffsetWithPaginator = 84;
        _descriptionOffsetWithoutPaginator = 48;
        _contentHeightWithoutPaginator = 454;
        _contentHeightWithPaginator = 482;
    }
    TournamentsFinishedWithAvatarsLayoutConfigurator(const TournamentsFinishedWithAvatarsLayoutConfigurator& other)
        : TournamentsFinishedWithAwardsLayoutConfigurator(other),
          _buttonPosY(other._buttonPosY),
          _buttonHeight(other._buttonHeight) {}

    float _buttonPosY = 16;
    float _buttonHeight = 110;

protected:
    void ConfigureButtons() override;
};

}  // namespace Quillfern::Tournaments
