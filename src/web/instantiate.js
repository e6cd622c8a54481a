// Runs before emscripten's start-up code. The wasm comes inlined in the page, packed
// with gzip and written in base64 (adderSimPackedWasm, which inline_page.py puts
// before this script): a third of the text the browser would otherwise read and
// parse as script. This unpacks it with the browser's own gzip (DecompressionStream)
// and compiles it: no request of any kind, which the page's policy forbids anyway.
// A browser that decodes base64 itself (Uint8Array.fromBase64) does it in a fraction
// of the time of a loop over atob's characters, which the others keep.
function adderSimPackedBytes() {
  if (typeof Uint8Array.fromBase64 === 'function')
    return Uint8Array.fromBase64(adderSimPackedWasm);
  const text = atob(adderSimPackedWasm);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i)
    bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The wasm is compiled as it is unpacked, off the page's own thread.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  const unpacked = new Response(adderSimPackedBytes()).body.pipeThrough(
    new DecompressionStream('gzip'));
  WebAssembly.instantiateStreaming(
    new Response(unpacked, {headers: {'Content-Type': 'application/wasm'}}), imports)
    .then(
      function (output) {
        receiveInstance(output['instance']);
      },
      function (reason) {
        err('the wasm did not compile: ' + reason);
      });
  return {};
};
