#!/usr/bin/python3
"""Builds the one offline HTML file of the page.

    inline_page.py TEMPLATE SCRIPT WASM STYLE FONT LICENCES MARKUP OUTPUT PICTURE...

Puts into TEMPLATE the JavaScript that emscripten wrote (SCRIPT) as an inline
script, after the wasm WASM packed with gzip and written in base64 in
adderSimPackedWasm, which the script unpacks (instantiate.js); the style sheet
STYLE with an @font-face of FONT (the embedded Thai font as WOFF2, of the
family that the environment's ADDER_SIM_THAI_FONT_FAMILY names) as a data:
URL; the
licence texts of the files LICENCES (separated by ":"), which travel with
the program and its font; and MARKUP, the page's static markup (which
page_markup writes as JSON), in its places (@MARKUP_NAME@ for its piece
"name"), the rules that place its elements at the end of the style sheet, and
each picture "{{picture:NAME}}" in it or in those rules as a data: URL of the
file NAME.svg among the PICTURE files. It writes a Content-Security-Policy that allows that
script and that style alone, by their hashes, the compiling of the script's wasm, and images and fonts of
data: URLs: no request of any kind. The file is ASCII: each other character of
the markup is a character reference.
"""

import base64
import gzip
import hashlib
import html
import json
import os
import re
import sys

# The variable that names the embedded font's family, the last of the families the
# page asks for: the name under which ThaiFont.cmake builds the font.
FONT_FAMILY_VARIABLE = "ADDER_SIM_THAI_FONT_FAMILY"

# Every fetch, image, font, style sheet, frame and so on falls under default-src; the
# base URL and form targets do not, so they are closed as well. 'wasm-unsafe-eval'
# lets WebAssembly.instantiate compile the inlined bytes, and nothing else. Images and
# fonts come only from data: URLs, which are part of the file. Trusted Types with no
# policy refuse every string given to innerHTML and the like: texts go into the
# document as textContent.
POLICY = ("default-src 'none'; script-src '{script_hash}' 'wasm-unsafe-eval'; "
          "style-src '{style_hash}'; img-src data:; font-src data:; "
          "base-uri 'none'; form-action 'none'; "
          "require-trusted-types-for 'script'; trusted-types 'none'")


def sha256(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "sha256-" + base64.b64encode(digest).decode("ascii")


def data_url(path, mime):
    with open(path, "rb") as f:
        return f"data:{mime};base64," + base64.b64encode(f.read()).decode("ascii")


def markup_parts(markup_path, picture_paths):
    """The placeholders of the markup in MARKUP_PATH and what goes in them, and
    the style rules that come with it."""
    with open(markup_path, encoding="utf-8") as f:
        markup = json.load(f)
    sources = {os.path.splitext(os.path.basename(path))[0]: path for path in picture_paths}

    def picture(match):
        if match.group(1) not in sources:
            sys.exit(f"{markup_path}: no picture {match.group(1)!r} among the pictures given")
        return data_url(sources[match.group(1)], "image/svg+xml")

    style = markup.pop("style")
    if re.search(r"</style", style, re.IGNORECASE):
        sys.exit(f"{markup_path}'s style contains </style: it cannot be inlined as it is")
    pictures = {name: re.sub(r"\{\{picture:([\w-]+)\}\}", picture, piece)
                for name, piece in markup.items()}
    return ({f"@MARKUP_{name.upper()}@": piece for name, piece in pictures.items()},
            re.sub(r"\{\{picture:([\w-]+)\}\}", picture, style))


def ascii_only(page):
    """PAGE with each character beyond ASCII written as a character reference.
    A browser decodes a file of ASCII alone several times faster than one with
    Thai in it, and keeps its script and style one byte a character. A
    reference means nothing inside <script> or <style>: they must be ASCII
    already."""
    out, at = [], 0
    for element in re.finditer(r"<(script|style)\b[^>]*>.*?</\1>", page, re.DOTALL | re.IGNORECASE):
        if not element.group(0).isascii():
            sys.exit(f"a <{element.group(1)}> of the page holds a character beyond ASCII")
        out.append(page[at:element.start()])
        out.append(element.group(0))
        at = element.end()
    out.append(page[at:])
    return "".join(piece if i % 2 else
                   "".join(c if c.isascii() else f"&#{ord(c)};" for c in piece)
                   for i, piece in enumerate(out))


def main(template_path, script_path, wasm_path, style_path, font_path, licence_paths, markup_path,
         output_path, *picture_paths):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    with open(wasm_path, "rb") as f:
        # The same bytes for the same wasm: no time or name in the gzip header.
        packed = gzip.compress(f.read(), compresslevel=9, mtime=0)
    script = (f'var adderSimPackedWasm = "{base64.b64encode(packed).decode("ascii")}";\n'
              + script)
    with open(style_path, encoding="utf-8") as f:
        style = f.read()

    # Inside <script> these would end the element early or change how the rest is parsed.
    for pattern in (r"</script", r"<!--", r"<script"):
        if re.search(pattern, script, re.IGNORECASE):
            sys.exit(f"{script_path} contains {pattern!r}: it cannot be inlined as it is")
    if re.search(r"</style", style, re.IGNORECASE):
        sys.exit(f"{style_path} contains </style: it cannot be inlined as it is")

    markup, markup_style = markup_parts(markup_path, picture_paths)
    family = os.environ.get(FONT_FAMILY_VARIABLE)
    if not family:
        sys.exit(f"{FONT_FAMILY_VARIABLE}, the family of {font_path}, is not set")
    style = (f'@font-face {{ font-family: "{family}"; '
             f'src: url("{data_url(font_path, "font/woff2")}") format("woff2"); '
             'font-display: block; }\n' + style + markup_style)

    licences = []
    for path in licence_paths.split(":"):
        with open(path, encoding="utf-8") as f:
            licences.append(html.escape(f.read().strip()))
    rule = "\n\n" + "-" * 72 + "\n\n"

    policy = POLICY.format(script_hash=sha256(script), style_hash=sha256(style))
    parts = {"@CONTENT_SECURITY_POLICY@": policy, "@STYLE@": style,
             "@LICENCES@": rule.join(licences), "@SCRIPT@": script, **markup}
    for placeholder in parts:
        if template.count(placeholder) != 1:
            sys.exit(f"{template_path} must hold {placeholder} exactly once")
    # One pass over the template: what is put in is not searched for placeholders.
    page = re.sub("|".join(map(re.escape, parts)), lambda m: parts[m.group(0)], template)

    with open(output_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(ascii_only(page))


if __name__ == "__main__":
    if len(sys.argv) < 10:
        sys.exit(__doc__)
    main(*sys.argv[1:])
