#include "log.h"
#include "../text/text.h"
#include <text/text.h>
