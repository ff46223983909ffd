#define HEADER "text/text.h"
#include HEADER
#include
#include /* a comment that runs on
  past the line */ "text/text.h"
# /* a comment that runs on
  past the line */ include "text/text.h"
#include <text/text.h
#include "text/text.h"
