// Runs before emscripten's start-up code. The wasm is inlined as a base64 data: URL
// (SINGLE_FILE); emscripten 3.1.6 would fetch() that URL in a browser, which the page's
// policy forbids (it allows no connect-src), and only then decode it. This compiles the
// decoded bytes straight away instead: no request of any kind.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiate(getBinary(wasmBinaryFile), imports).then(
    function (output) {
      receiveInstance(output['instance']);
    },
    function (reason) {
      err('the wasm did not compile: ' + reason);
    });
  return {};
};
