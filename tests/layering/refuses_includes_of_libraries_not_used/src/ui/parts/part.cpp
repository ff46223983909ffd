#include "../ui.h"
#include "text/text.h"
