// Defines one global integer, likewise without any include of its own.
int text;
