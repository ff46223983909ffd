// The six foreign formats: how each one's import differs from the others.
#pragma once

#include "tools/import_frame.h"

namespace kotra::tools {

extern const ImportFormat HamAsciiFormat;
extern const ImportFormat ResultFormat;
extern const ImportFormat ContestTextFormat;
extern const ImportFormat DbaseFormat;
extern const ImportFormat LokiLokiFormat;
extern const ImportFormat VhfTestFormat;

}  // namespace kotra::tools
