#pragma once
// The header to include for ComponentExt::Download: the class with the HTTP
// client's types complete. The definition is in this folder's target,
// sdk_core_download, which links the HTTP client (engine_net).

#include "engine/net/http_client.h"
#include "sdk/core/extensions/component_ext.h"
