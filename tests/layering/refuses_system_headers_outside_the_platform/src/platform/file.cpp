#include "platform/file.h"
#include <unistd.h>
#include <string>
