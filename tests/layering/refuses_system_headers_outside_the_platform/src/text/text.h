#pragma once
#include "platform/file.h"
