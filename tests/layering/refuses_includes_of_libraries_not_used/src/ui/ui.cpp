#include "ui/ui.h"
#include "text/text.h"
#include "log/log.h"
#include "print/print.h"
