#pragma once
// The kit's template builders as tests use them.

#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::UI::Testing {
using namespace Quillfern::UI::Templates;
}  // namespace Quillfern::UI::Testing
