#include "sdk/core/own.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/base.h"
#include "engine/core/internal/detail.h"
#include "engine/net/client.h"
#include "generated/not_in_the_tree.h"
