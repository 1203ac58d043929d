#pragma once
// The framework services the event screens' components take from the
// events controller (its Instance): null without a root or when the root
// runs other sub-controllers than the framework's own.

namespace Quillfern::Events::Core {

class SubControllerThemes;
class SubControllerLocalization;

[[nodiscard]] SubControllerThemes* RootEventThemes();
[[nodiscard]] SubControllerLocalization* RootEventTexts();

}  // namespace Quillfern::Events::Core
