#pragma once
// An asset of the event's packages that checks its own content.

#include <string>

namespace Quillfern::Event::Preparation {

class IPreparationEventValidation {
public:
    virtual ~IPreparationEventValidation() = default;
    // False with every problem found, comma-joined.
    virtual bool IsDataValid(std::string& error) const = 0;
};

}  // namespace Quillfern::Event::Preparation
