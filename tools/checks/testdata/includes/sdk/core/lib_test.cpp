#include <nlohmann/json.hpp>

#include "engine/net/client.h"
#include "sdk/core/sub/sub.h"
