// #include <unistd.h>
// a comment that goes on \
#include <unistd.h>
/* a comment
#include <unistd.h>
*/
#include <string>  /* a comment
#include <unistd.h> */
const char* text = "#include <unistd.h>";
const char* raw = R"x(
)"
#include <unistd.h>
)x";
const char* wide = u8R"(
#include <unistd.h>
)";
int thousand = 1'0 /* a digit separator opens no character '
#include <unistd.h> */;
#define TEXT "#include <unistd.h>"
#include <vector>
