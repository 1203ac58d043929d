/*
 * Looks up the two header buttons in Awake; Setup then switches one on and the other off, and does
 * nothing before Awake.
 */
#include "sdk/awards/ui/screen/awards_header_panel.h"

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void AwardsHeaderPanel::Awake() {
    _backButton = UI::FindObject(*this, BackButtonName);
    _doneButton = UI::FindObject(*this, DoneButtonName);
}

void AwardsHeaderPanel::Setup(bool useBackButton) {
    if (_backButton) _backButton->SetActive(useBackButton);
    if (_doneButton) _doneButton->SetActive(!useBackButton);
}

}  // namespace Quillfern::Awards
