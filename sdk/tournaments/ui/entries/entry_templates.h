#pragma once
// The leaderboard row and its small templates built in code: the row (place
// badge, name, score, highlighter, divider), the star icon beside the score,
// and the default avatar view a host may hand in as its avatar template.

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments {

class LeaderboardPlayerEntryView;

namespace EntryTemplates {

inline constexpr float RowHeight = 56;
inline constexpr float AvatarSize = 40;
inline constexpr float StarSize = 18;

// A row of `RowHeight` under `parent` (anchored across its top), with the
// star icon and gift templates given (either may be null).
std::shared_ptr<LeaderboardPlayerEntryView> BuildRow(Engine::GameObject& parent, const std::string& name,
                                                     std::shared_ptr<Engine::GameObject> starTemplate,
                                                     std::shared_ptr<Engine::GameObject> giftTemplate);
// The star icon under `parent` (a template holder).
std::shared_ptr<Engine::GameObject> BuildStarIcon(Engine::GameObject& parent);
// A PlayerAvatarViewDefault under `parent` (a template holder).
std::shared_ptr<Engine::GameObject> BuildAvatarView(Engine::GameObject& parent);

}  // namespace EntryTemplates
}  // namespace Quillfern::Tournaments
