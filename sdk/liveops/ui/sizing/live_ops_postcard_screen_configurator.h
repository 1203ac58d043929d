#pragma once
// The postcard screen's layout: the card's size follows the device (the
// root's width less two margins on phones, a share of the root's height on
// tablets) and the free height is shared among the spaces around it by
// fixed proportions. Lengths are canvas units.

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsPostcardScreenDynamicConfigurator : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::RectTransform* _timerRoot = nullptr;
    Engine::UI::RectTransform* _cardsRoot = nullptr;
    Engine::UI::RectTransform* _paginatorRoot = nullptr;
    Engine::UI::RectTransform* _buttonRoot = nullptr;

    float _phoneConstTopOffset = 100, _phoneConstCardHeader = 36, _phoneConstPaginator = 20, _phoneConstButton = 50;
    float _phoneDynamicTopSpacePercent = 1, _phoneDynamicMiddleSpaceMax = 24, _phoneDynamicBottomSpacePercent = 1.5f;
    float _phoneConstCardXOffset = 20;

    float _tabletConstTopOffset = 44, _tabletConstTimer = 48, _tabletConstCardHeader = 36, _tabletConstPaginator = 20,
          _tabletConstButton = 50;

    float _tabletConstTimerOffset = 24, _tabletConstPaginatorSpace = 40;
    float _tabletDynamicTopSpacePercent = 1, _tabletDynamicMiddleSpacePercent = 1, _tabletDynamicBottomSpacePercent = 2;
    float _tabletCardPercent = 0.5f;

    float _tabletLConstTimerOffset = 16, _tabletLConstPaginatorSpace = 16;
    float _tabletLDynamicTopSpacePercent = 1, _tabletLDynamicMiddleSpacePercent = 1,
          _tabletLDynamicBottomSpacePercent = 2;
    float _tabletLCardPercent = 0.55f;

    float CardSize = 0;

    // The tablet layout on tablets, else the phone layout; CardSize is read
    // afterwards by the screen. Needs `_root` and `_cardsRoot`.
    void Configure();

    [[nodiscard]] bool IsLandscape() const { return _isLandscape; }

protected:
    void Awake() override;

private:
    void ConfigurePhone();
    void ConfigureTablet();

    bool _isLandscape = false;
};

}  // namespace LiveOps
