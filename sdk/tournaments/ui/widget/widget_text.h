#pragma once
// Text helpers of the widget's faces: texts by key through the host, plain
// replacement of placeholders and tags, and a label's reading direction.

#include <string>
#include <string_view>

namespace Engine::UI {
class Text;
}

namespace Quillfern::Tournaments {

class ITournamentsWidgetHost;

namespace WidgetText {

// The host's text of `key`; empty without a host or for an empty key.
[[nodiscard]] std::string Get(const ITournamentsWidgetHost* host, const std::string& key);
// Every `what` in `text` replaced by `with`.
[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
// Right-to-left paragraphs for Arabic texts; the alignment is kept.
void SetDirection(Engine::UI::Text& label, bool rightToLeft);

}  // namespace WidgetText

}  // namespace Quillfern::Tournaments
