#pragma once
// The compact amount formatter belongs to the UI elements, whose booster
// button formats its counts with it; the standard windows and the features
// that include it from here keep this path.

#include "sdk/ui/elements/amount_formatter.h"
