// The page's own gzip unpacking, on inputs packed by node's zlib.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import vm from 'node:vm';
import zlib from 'node:zlib';

const context = {Module: {}, Uint8Array, Uint16Array, Error};
vm.runInNewContext(
  readFileSync(new URL('../../src/web/instantiate.js', import.meta.url), 'utf8'), context);
const gunzip = context.adderSimGunzip;

const text = new TextEncoder().encode('4-bit adder of AND, OR and NOT gates. '.repeat(200));
const noise = Uint8Array.from({length: 70000}, (_, i) => (i * 2654435761) >>> 24);
const far = new Uint8Array(70000);
far.set(noise.subarray(0, 1000), 0);
far.set(noise.subarray(0, 1000), 33000);

test('unpacks what zlib packed', () => {
  for (const [name, bytes, options] of [
         ['empty', new Uint8Array(0), {}],
         ['stored blocks', noise, {level: 0}],
         ['fixed Huffman', new TextEncoder().encode('abcabcabc'), {strategy: zlib.constants.Z_FIXED}],
         ['dynamic Huffman', text, {level: 9}],
         ['runs far back', far, {level: 9}],
       ]) {
    const out = gunzip(new Uint8Array(zlib.gzipSync(bytes, options)));
    assert.deepEqual(Buffer.from(out), Buffer.from(bytes), name);
  }
});

test('damaged data is refused', () => {
  const packed = new Uint8Array(zlib.gzipSync(text, {level: 9}));
  for (const [name, change] of [
         ['cut short', (p) => p.subarray(0, p.length - 20)],
         ['a changed byte', (p) => { p[40] ^= 0x10; return p; }],
         ['a wrong CRC-32', (p) => { p[p.length - 8] ^= 1; return p; }],
         ['a wrong size', (p) => { p[p.length - 4] ^= 1; return p; }],
         ['not gzip', (p) => { p[0] = 0; return p; }],
       ])
    assert.throws(() => gunzip(change(packed.slice())), /gzip/, name);
});
