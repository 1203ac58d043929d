#pragma once
#include "engine/net/client.h"
#include "sdk/core/own.h"
