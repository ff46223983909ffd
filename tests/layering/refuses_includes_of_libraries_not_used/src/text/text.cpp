#include "text.h"
#include "log/log.h"
#include "../log/log.h"
#include <log/log.h>
