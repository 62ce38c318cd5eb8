// marrowick_picmaker SOURCE.pic OUTPUT.bmp: draws one picture source of the
// title into its 24-bit bitmap. Mistakes in the source are printed as
// "file:line: message" and nothing is written.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "PictureSource.h"
#include "platform/TextStream.h"
#include "platform/WholeFile.h"

int main(int argc, char** argv) {
    using namespace oppelby;
    if (argc != 3) {
        std::cerr << "usage: marrowick_picmaker SOURCE.pic OUTPUT.bmp\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::filesystem::path output = argv[2];
    const auto lines = ReadTextLines(source);
    if (!lines) {
        std::cerr << source << ":1: cannot read the source\n";
        return 1;
    }
    maker::PictureSource reader;
    const maker::PictureResult result = reader.Draw(*lines);
    if (!result.canvas) {
        maker::PrintProblems(source, result.problems);
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(output.parent_path(), ignored);
    std::string error;
    if (!ReplaceWholeFile(output, result.canvas->EncodeBitmap(), &error)) {
        std::cerr << output.string() << ": cannot write the picture: " << error << '\n';
        return 1;
    }
    return 0;
}
