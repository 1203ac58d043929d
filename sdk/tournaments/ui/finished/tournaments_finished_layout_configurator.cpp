/*
 * Computes the sizes and places of an award popup's parts from the number of pages and the
 * wrapping of its texts. UpdateLayout is the one entry: it finds the parts, sets the card's width,
 * lets the variant place its buttons, then stacks the description on them and sums up the card's
 * height. The results are written as absolute values built from the configured numbers, so it can
 * run again after every page or text change without adding up.
 */
#include "sdk/tournaments/ui/finished/tournaments_finished_layout_configurator.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/tournaments/ui/localization/popup_card_layout.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

// Only the numbers go to a copy. Part pointers and localization stay null there, so the copy finds
// its own parts and needs its own SetLocalization. A new number field has to be added here too.
void TournamentsFinishedWithAwardsLayoutConfigurator::CopyNumbers(
    const TournamentsFinishedWithAwardsLayoutConfigurator& other) {
    _additionalHeightForEveryLine = other._additionalHeightForEveryLine;
    _scrollViewDefaultOffsetTop = other._scrollViewDefaultOffsetTop;
    _preferredWidth = other._preferredWidth;
    _minWidth = other._minWidth;
    _paddingLeftRight = other._paddingLeftRight;
    _paginatorPosY = other._paginatorPosY;
    _descriptionOffsetWithPaginator = other._descriptionOffsetWithPaginator;
    _descriptionOffsetWithoutPaginator = other._descriptionOffsetWithoutPaginator;
    _contentHeightWithoutPaginator = other._contentHeightWithoutPaginator;
    _contentHeightWithPaginator = other._contentHeightWithPaginator;
}

void TournamentsFinishedWithAwardsLayoutConfigurator::Bind() {
    if (_root != nullptr) return;
    _root = UI::FindRect(*this, ".");
    _content = UI::FindRect(*this, "Content");
    _buttonsContainer = UI::FindRect(*this, "ButtonsContainer");
    _description = UI::FindRect(*this, "Description");
    _paginator = UI::FindRect(*this, "Dots");
    _scrollView = UI::FindRect(*this, "DragArea");
    _descriptionText = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _titleText = UI::FindPart<Engine::UI::Text>(*this, "Title");
}

void TournamentsFinishedWithAwardsLayoutConfigurator::UpdateLayout(
    const std::map<int, TournamentsAwardPageBaseView*>& pageViews, int currentIndex) {
    if (pageViews.count(currentIndex) == 0) return;
    Bind();
    const bool hasPaginator = pageViews.size() > 1;
    const bool isArabic = _localization != nullptr && _localization->IsArabic();
    if (_content != nullptr && _root != nullptr) {
        // The width is set before the texts are measured below, because a label that stretches
        // with the card wraps by it.
        const float width =
            PopupCardLayout::FitWidth(_root->GetRect().width, _preferredWidth, _minWidth, _paddingLeftRight);
        _content->SetSizeDelta({width, _content->SizeDelta().y});
    }
    if (isArabic && _titleText != nullptr) UI::FixArabicLines(_titleText);
    // Has to come before the description is placed: the avatars variant changes the container
    // height that is read there.
    ConfigureButtons();
    if (_description != nullptr) {
        _description->SetPivot({0.5f, 0});
        _description->SetAnchors({0.5f, 0}, {0.5f, 0});
        const float buttons = _buttonsContainer != nullptr ? _buttonsContainer->SizeDelta().y : 0;
        // With several avatar pages the offset is 84 and the container 110 high, so the
        // description's bottom edge sits at 194.
        _description->SetAnchoredPosition(
            {_description->AnchoredPosition().x, GetDescriptionOffset(hasPaginator) + buttons});
    }
    float height = GetContentHeight(hasPaginator);
    height += PopupCardLayout::ExtraLinesHeight(_descriptionText, _additionalHeightForEveryLine);
    const float extra = PopupCardLayout::ExtraLinesHeight(_titleText, _additionalHeightForEveryLine);
    // If the title's extra lines take 20, the offset is 60 + 20 and the pages go to y = -80; the
    // same 20 is added to the card's height below.
    if (_scrollView != nullptr) {
        // The pages keep their height: their top moves down by the title's extra lines.
        _scrollView->SetAnchoredPosition({_scrollView->AnchoredPosition().x, -(_scrollViewDefaultOffsetTop + extra)});
    }
    height += extra;
    if (_content != nullptr) _content->SetSizeDelta({_content->SizeDelta().x, height});
    if (hasPaginator && _paginator != nullptr)
        _paginator->SetAnchoredPosition({_paginator->AnchoredPosition().x, GetPaginatorY()});
}

void TournamentsFinishedWithAvatarsLayoutConfigurator::ConfigureButtons() {
    if (_buttonsContainer != nullptr) {
        _buttonsContainer->SetAnchoredPosition({_buttonsContainer->AnchoredPosition().x, _buttonPosY});
        _buttonsContainer->SetSizeDelta({_buttonsContainer->SizeDelta().x, _buttonHeight});
    }
    if (auto* second = UI::FindObject(*this, "AdditionalButton")) second->SetActive(true);
}

}  // namespace Quillfern::Tournaments
