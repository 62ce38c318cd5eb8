// Marrowick: a point-and-click game for young children.
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return oppelby::RunProgram(argc > 0 ? argv[0] : "marrowick", arguments);
}
