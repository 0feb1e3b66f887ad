// Run by node, the program reads node's environment (the locale, the user's folders, the
// temporary folder) as the desktop build reads its own, not emscripten's stand-in for it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
