#include "text/text.h"
#include "logger/program.h"
