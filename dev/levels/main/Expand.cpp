// What the build runs to write the level files. It is apart from vireo-levels, which links the whole game, so that a
// change to the game does not write 5000 files again.

#include "levels/LevelSet.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw vireo::Error("usage: vireo-expand-levels SOURCE_DIR OUT_DIR");
    vireo::levels::LevelSet(argv[1]).WriteFiles(argv[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "vireo-expand-levels: {}\n", error.what());
    return EXIT_FAILURE;
}
