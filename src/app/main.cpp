/*
 * Hands the process arguments to RunProgram and returns its exit code.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
