#pragma once

#include <filesystem>

namespace engine {

// The folder of the running program, read from the system; empty where the system does not say.
std::filesystem::path ProgramFolder();

// Where a file the game ships with is: `share/idle-industry/<relative>` beside the program's folder,
// one folder above it or two (an install's bin/ under its prefix, the build tree, a test program in the
// build tree's tests/<folder>/). Empty when none of them has it.
std::filesystem::path FindShippedFile(const std::filesystem::path& relative);

}  // namespace engine
