#pragma once
// The CDN list: the body of the event service's CDN-list answer. Container 2,
// root class 1, strict second-generation rules (see master_config.h).

#include <optional>
#include <string>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Events::Core {

struct CdnContent {
    std::optional<Serializer::Array<std::string>> Api;  // CDN bases, in order of preference

    friend bool operator==(const CdnContent&, const CdnContent&) = default;
};
QUILL_CLASS(CdnContent, 2, QUILL_FIELD(1, Api));

// Content is written inline, so an answer without Content cannot be written.
struct CdnResponse {
    bool Success = false;
    std::optional<CdnContent> Content;
    std::optional<Serializer::Array<std::string>> Errors;

    friend bool operator==(const CdnResponse&, const CdnResponse&) = default;
};
QUILL_CONTAINER(CdnResponse, 2, 1, Generation::V2, QUILL_FIELD(1, Success), QUILL_FIELD(2, Content),
                QUILL_FIELD(3, Errors));

using CdnResponseGeneratedContainer = Serializer::GeneratedContainer<CdnResponse>;

}  // namespace Quillfern::Events::Core
