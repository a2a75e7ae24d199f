#pragma once
// The platform's picture decoder for downloads: a picture counts as downloaded only when the
// images library that draws it can read it.
#include "engine/Runtime.h"

namespace frontend {

// Installs the decoder into rt.State<engine::PictureDecoding>().
void InstallPictureDecoder(engine::Runtime& rt);

// Whether `bytes` decode as a picture; `error` says why not.
bool DecodesAsPicture(const std::string& bytes, std::string& error);

}  // namespace frontend
