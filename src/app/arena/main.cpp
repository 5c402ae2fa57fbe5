/*
 * Passes the arguments and standard streams to RunCommandLine, whose result becomes the exit code.
 */
#include <iostream>

#include "app/arena/CommandLine.h"

int main(int argc, char** argv) {
    return arena::RunCommandLine(argc, argv, std::cout, std::cerr);
}
