// An alias of the container made in a header, used by the files that include it.
#include "game/menus/no_such_header.h"
using Locator = Quillfern::Core::ProjectContext;
