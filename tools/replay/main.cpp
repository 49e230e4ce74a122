/*
 * Hands the arguments after the program's own name to ReplayMain with the standard streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/command_line.h"

int main(int argc, char** argv) {
  return replay::ReplayMain(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                            std::cerr);
}
