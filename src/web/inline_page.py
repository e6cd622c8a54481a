#!/usr/bin/python3
"""Builds the one offline HTML file of the page.

    inline_page.py TEMPLATE SCRIPT OUTPUT

Puts the JavaScript that emscripten wrote (SCRIPT, the wasm inlined as base64) into
TEMPLATE as an inline script, and writes a Content-Security-Policy that allows that
script alone, by its hash, and the compiling of its wasm: no request of any kind.
"""

import base64
import hashlib
import re
import sys

# Every fetch, image, font, style sheet, frame and so on falls under default-src; the
# base URL and form targets do not, so they are closed as well. 'wasm-unsafe-eval'
# lets WebAssembly.instantiate compile the inlined bytes, and nothing else. Trusted
# Types with no policy refuse every string given to innerHTML and the like: texts go
# into the document as textContent.
POLICY = ("default-src 'none'; script-src '{script_hash}' 'wasm-unsafe-eval'; "
          "base-uri 'none'; form-action 'none'; "
          "require-trusted-types-for 'script'; trusted-types 'none'")


def main(template_path, script_path, output_path):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()

    # Inside <script> these would end the element early or change how the rest is parsed.
    for pattern in (r"</script", r"<!--", r"<script"):
        if re.search(pattern, script, re.IGNORECASE):
            sys.exit(f"{script_path} contains {pattern!r}: it cannot be inlined as it is")

    digest = hashlib.sha256(script.encode("utf-8")).digest()
    script_hash = "sha256-" + base64.b64encode(digest).decode("ascii")
    policy = POLICY.format(script_hash=script_hash)

    for placeholder in ("@CONTENT_SECURITY_POLICY@", "@SCRIPT@"):
        if template.count(placeholder) != 1:
            sys.exit(f"{template_path} must hold {placeholder} exactly once")
    # The policy first: the script is not searched for placeholders.
    head, tail = template.split("@SCRIPT@")
    head = head.replace("@CONTENT_SECURITY_POLICY@", policy)
    tail = tail.replace("@CONTENT_SECURITY_POLICY@", policy)
    page = head + script + tail

    with open(output_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
