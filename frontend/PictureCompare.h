#pragma once
// Two saved pictures compared pixel for pixel: the proof that something on screen held still.
#include <string>

namespace frontend {

// True when both files decode to pictures of the same size with the same pixels. Otherwise
// false, with `why` saying what differed (a size, how many pixels and the first one) or which
// file could not be read.
bool SamePicture(const std::string& a, const std::string& b, std::string& why);

}  // namespace frontend
