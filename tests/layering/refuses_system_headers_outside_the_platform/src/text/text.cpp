#include "text/text.h"
#include <string>
#include <cstdio>
#include <unistd.h>
#include <stdio.h>
#include "sys/stat.h"
  #  include <fcntl.h>
%:include <poll.h>
/* before */ #include <termios.h>
#/* between */include <dirent.h>
#include \
  <signal.h>
#include_next <string.h>
#import <stdlib.h>
#include <string>  // after
const char* opener = "/*";
#include <sys/mman.h>
int pair = '/*';
#include <sys/wait.h>
// a line comment opens no /* block
#include <sys/ioctl.h>
