// Put at the start of the page's module. Its WebAssembly is inside the script as a data:
// address, which emscripten would fetch, a request like any other; with no fetch in sight it
// decodes the text itself and the page asks for nothing at all.
var fetch;
