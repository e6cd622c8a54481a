// Runs before emscripten's start-up code. The wasm is inlined as a base64 data: URL
// (SINGLE_FILE); emscripten 3.1.6 would fetch() that URL in a browser, which the page's
// policy forbids (it allows no connect-src), and only then decode it. This compiles the
// decoded bytes straight away instead: no request of any kind. A browser that decodes
// base64 itself (Uint8Array.fromBase64) does it in a fraction of the time of
// emscripten's loop over atob's characters, which the others keep.
function adderSimWasmBytes() {
  if (typeof Uint8Array.fromBase64 === 'function' && wasmBinaryFile.startsWith(dataURIPrefix))
    return Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length));
  return getBinary(wasmBinaryFile);
}

Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiate(adderSimWasmBytes(), imports).then(
    function (output) {
      receiveInstance(output['instance']);
    },
    function (reason) {
      err('the wasm did not compile: ' + reason);
    });
  return {};
};
