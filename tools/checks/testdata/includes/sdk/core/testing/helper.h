#pragma once
#include "engine/net/client.h"
