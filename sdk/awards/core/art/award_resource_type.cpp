#include "sdk/awards/core/art/award_resource_type.h"

namespace Quillfern::Awards {

const std::map<AwardResourceType, std::string>& AwardResourceTypes() {
    static const std::map<AwardResourceType, std::string> types{{AwardResourceType::Thumbnail, "thumbnail"},
                                                                {AwardResourceType::Fullscreen, "full_screen"}};
    return types;
}

const std::map<AwardResourceType, int>& AwardResourceCrcIndex() {
    static const std::map<AwardResourceType, int> indexes{{AwardResourceType::Thumbnail, 0},
                                                          {AwardResourceType::Fullscreen, 1}};
    return indexes;
}

}  // namespace Quillfern::Awards
