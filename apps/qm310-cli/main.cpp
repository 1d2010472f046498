// qm310-cli: the profile tool for the terminal; every command lives in src/cli.
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
    return qm310::cli::runCli(argc, argv, std::cout, std::cerr);
}
