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

// Unpacks gzip (a header, DEFLATE blocks, CRC-32 and size) for a browser without
// DecompressionStream (Safari before 16.4). Throws on data that is not whole and sound.
function adderSimGunzip(data) {
  let at = 10, bit = 0, bits = 0;
  const fail = function (what) {
    throw new Error('gzip: ' + what);
  };
  if (data.length < 18 || data[0] !== 31 || data[1] !== 139 || data[2] !== 8)
    fail('not gzip');
  const flags = data[3];
  if (flags & 4)
    at += 2 + (data[10] | data[11] << 8);
  for (const flag of [8, 16])
    if (flags & flag) {
      while (at < data.length && data[at]) ++at;
      ++at;
    }
  if (flags & 2)
    at += 2;
  const end = data.length - 8;
  const need = function (n) {
    while (bits < n) {
      if (at >= end)
        fail('cut short');
      bit |= data[at++] << bits;
      bits += 8;
    }
  };
  const take = function (n) {
    need(n);
    const v = bit & ((1 << n) - 1);
    bit >>>= n;
    bits -= n;
    return v;
  };
  // A canonical Huffman code from its code lengths: counts per length and the
  // symbols in code order, decoded a bit at a time.
  const code = function (lengths) {
    const count = new Uint16Array(16), symbols = new Uint16Array(lengths.length);
    for (const l of lengths) ++count[l];
    count[0] = 0;
    const offset = new Uint16Array(16);
    for (let l = 1; l < 15; ++l) offset[l + 1] = offset[l] + count[l];
    lengths.forEach(function (l, s) {
      if (l) symbols[offset[l]++] = s;
    });
    return {count: count, symbols: symbols};
  };
  const decode = function (h) {
    let c = 0, first = 0, index = 0;
    for (let l = 1; l < 16; ++l) {
      c |= take(1);
      const n = h.count[l];
      if (c - first < n)
        return h.symbols[index + c - first];
      index += n;
      first = (first + n) << 1;
      c <<= 1;
    }
    fail('bad code');
  };
  const LBASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                 67, 83, 99, 115, 131, 163, 195, 227, 258];
  const LEXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                  5, 5, 5, 5, 0];
  const DBASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513,
                 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const size = (data[end + 4] | data[end + 5] << 8 | data[end + 6] << 16 | data[end + 7] << 24) >>> 0;
  const out = new Uint8Array(size);
  let n = 0;
  let last;
  do {
    last = take(1);
    const type = take(2);
    if (type === 0) {
      bit = bits = 0;
      if (at + 4 > end)
        fail('cut short');
      const len = data[at] | data[at + 1] << 8;
      if ((len ^ (data[at + 2] | data[at + 3] << 8)) !== 0xffff)
        fail('bad stored block');
      at += 4;
      if (at + len > end || n + len > size)
        fail('bad stored block');
      out.set(data.subarray(at, at + len), n);
      at += len;
      n += len;
      continue;
    }
    let lit, dist;
    if (type === 1) {
      const l = new Uint8Array(288);
      l.fill(8, 0, 144);
      l.fill(9, 144, 256);
      l.fill(7, 256, 280);
      l.fill(8, 280, 288);
      lit = code(l);
      dist = code(new Uint8Array(30).fill(5));
    } else if (type === 2) {
      const nlit = take(5) + 257, ndist = take(5) + 1, nlen = take(4) + 4;
      const order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
      const cl = new Uint8Array(19);
      for (let i = 0; i < nlen; ++i) cl[order[i]] = take(3);
      const clcode = code(cl);
      const lengths = new Uint8Array(nlit + ndist);
      for (let i = 0; i < lengths.length;) {
        const s = decode(clcode);
        if (s < 16) {
          lengths[i++] = s;
          continue;
        }
        let repeat, value = 0;
        if (s === 16) {
          if (!i)
            fail('bad lengths');
          value = lengths[i - 1];
          repeat = 3 + take(2);
        } else {
          repeat = s === 17 ? 3 + take(3) : 11 + take(7);
        }
        if (i + repeat > lengths.length)
          fail('bad lengths');
        lengths.fill(value, i, i + repeat);
        i += repeat;
      }
      lit = code(lengths.subarray(0, nlit));
      dist = code(lengths.subarray(nlit));
    } else {
      fail('bad block type');
    }
    for (;;) {
      let s = decode(lit);
      if (s < 256) {
        if (n >= size)
          fail('too long');
        out[n++] = s;
      } else if (s === 256) {
        break;
      } else {
        s -= 257;
        if (s >= 29)
          fail('bad length');
        const len = LBASE[s] + take(LEXTRA[s]);
        const d = decode(dist);
        if (d >= 30)
          fail('bad distance');
        const back = DBASE[d] + take(d < 4 ? 0 : (d >> 1) - 1);
        if (back > n || n + len > size)
          fail('bad distance');
        for (let i = 0; i < len; ++i, ++n) out[n] = out[n - back];
      }
    }
  } while (!last);
  if (n !== size)
    fail('wrong size');
  let crc = -1;
  for (let i = 0; i < n; ++i) {
    crc ^= out[i];
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  if (((crc ^ -1) >>> 0) !== ((data[end] | data[end + 1] << 8 | data[end + 2] << 16 |
                               data[end + 3] << 24) >>> 0))
    fail('wrong CRC-32');
  return out;
}

// What the first frame does not need waits in the page's template: the help
// below the window. It goes into the template's place, once.
function adderSimInsertLater() {
  for (const later of document.querySelectorAll('template'))
    later.replaceWith(later.content);
}

// In the window's place, a notice that this browser cannot run the program,
// once the page has been read (this script comes before the window's markup).
function adderSimCannotStart() {
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', adderSimCannotStart);
    return;
  }
  const notice = document.getElementById('cannot-start');
  if (!notice)
    return;
  document.getElementById('stage').style.display = 'none';
  notice.hidden = false;
  adderSimInsertLater();
}

if (typeof WebAssembly !== 'object')
  adderSimCannotStart();

// The wasm is compiled as it is unpacked, off the page's own thread; a browser
// without the streams or streaming compile unpacks it here and compiles the bytes.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  const failed = function (reason) {
    err('the wasm did not compile: ' + reason);
    adderSimCannotStart();
  };
  const done = function (output) {
    receiveInstance(output['instance']);
  };
  if (typeof WebAssembly !== 'object') {
    failed('no WebAssembly');
    return {};
  }
  try {
    if (typeof DecompressionStream === 'function' &&
        typeof WebAssembly.instantiateStreaming === 'function' &&
        typeof ReadableStream === 'function' && 'pipeThrough' in ReadableStream.prototype) {
      const unpacked = new Response(adderSimPackedBytes()).body.pipeThrough(
        new DecompressionStream('gzip'));
      WebAssembly.instantiateStreaming(
        new Response(unpacked, {headers: {'Content-Type': 'application/wasm'}}), imports)
        .then(done, failed);
    } else {
      WebAssembly.instantiate(adderSimGunzip(adderSimPackedBytes()), imports).then(done, failed);
    }
  } catch (reason) {
    failed(reason);
  }
  return {};
};
Module['onAbort'] = adderSimCannotStart;
