// Defines one global integer, zero at start, and includes nothing.
int loose;
