// Writes the script's constants of the drawing protocol (web/canvas_protocol.h)
// to the file named by its argument: "const canvasRecordSize = 12;" and so on.
#include "web/canvas_protocol.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: canvas_protocol_script OUTPUT.js\n");
        return 2;
    }
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Written by the build from web/canvas_protocol.h.\n");
#define ADDER_SIM_CANVAS_SCRIPT(name, value)                                                       \
    std::fprintf(out, "const canvas" #name " = %d;\n", value);
    ADDER_SIM_CANVAS_PROTOCOL(ADDER_SIM_CANVAS_SCRIPT)
#undef ADDER_SIM_CANVAS_SCRIPT
    return std::fclose(out) == 0 ? 0 : 1;
}
