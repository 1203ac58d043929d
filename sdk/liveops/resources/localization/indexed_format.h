#pragma once
// Masks from the texts use numbered places: "{0}", "{1}", ... Each place is
// replaced by the argument of that number; "{n:00}" pads a number argument to
// two digits. Places without an argument and stray braces stay as written.

#include <string>
#include <vector>

namespace LiveOps::Localization {

std::string FormatIndexed(const std::string& mask, const std::vector<std::string>& args);

}  // namespace LiveOps::Localization
