#pragma once
// The app's drawing layers, shared by its scenes: the table's layers (its
// background, cards at rest, dragged and flying cards, hints, effects), then
// the windows ("UI"), a tablet's popups over them ("OverUI") and the daily
// calendar on top ("DC"). Each scene defines them when it is built, so that a
// window that sorts itself onto "UI" draws over the scene in any scene that
// comes first.

namespace Harrowdeck::App {

void DefineSceneSortingLayers();

}  // namespace Harrowdeck::App
