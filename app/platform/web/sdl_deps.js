// SDL's browser backend calls these page functions from its own code; Emscripten pulls them in
// only for its SDL port, which this build does not use.
mergeInto(LibraryManager.library, {
  haulroad_sdl_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  haulroad_sdl_deps: function () {},
});
