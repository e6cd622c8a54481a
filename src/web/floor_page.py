#!/usr/bin/python3
"""Builds the floor pages, the least a page can do to show the window.

    floor_page.py FONT OUTPUT PAGE MARKUP_OUTPUT COMMAND...

COMMAND (the floor's tables, run under node) prints as JSON the window's
client area, its caption and font (and the embedded font's family), and the
pixels of its wire segments, from
the layout tables. OUTPUT is one HTML file with one canvas of the window's size
that draws every wire and the caption in the embedded Thai font FONT (WOFF2,
inlined as a data: URL the way the page has it), and that sets the same
performance marks as the page, so that benchmarks/page.py measures both
alike. Not a program: only what the page's start-up cannot do without.

MARKUP_OUTPUT is the markup floor: the page PAGE (adder-sim.html) without its
program, that is its style and its static markup (the window's controls, the
touch bar, the credits box and the canvas's items for a screen reader) as the
first frame has them, with the same drawing in the window's own canvas in
place of the page's script, and without the help, which the page inserts
after its first frame. It is what any page that shows these controls must
read, style, lay out and paint, whatever program runs them.
"""

import json
import re
import subprocess
import sys

from inline_page import data_url, sha256  # the page's own, beside this file

PAGE = """<!DOCTYPE html>
<html lang="th">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="{policy}">
<title>adder-sim floor</title>
<style>{style}</style>
</head>
<body>
<canvas id="surface" width="{width}" height="{height}"></canvas>
<script>{script}</script>
</body>
</html>
"""

STYLE = """
@font-face {{ font-family: "{family}"; src: url("{font}") format("woff2"); font-display: block; }}
body {{ margin: 0; background: #dcdcdc; }}
canvas {{ display: block; margin: 16px auto; background: #fff; }}
"""

SCRIPT = """
"use strict";
performance.mark("adder-sim main");
const tables = {tables};
function start() {{
  performance.mark("adder-sim fonts ready");
  const canvas = document.getElementById("surface");
  const ratio = window.devicePixelRatio;
  canvas.style.width = tables.width + "px";
  canvas.style.height = tables.height + "px";
  canvas.width = Math.round(tables.width * ratio);
  canvas.height = Math.round(tables.height * ratio);
  const context = canvas.getContext("2d");
  context.scale(ratio, ratio);
  context.fillStyle = "#f00";
  for (const [x, y, width, height] of tables.runs)
    context.fillRect(x, y, width, height);
  context.fillStyle = "#000";
  context.font = tables.font;
  context.textBaseline = "top";
  context.fillText(tables.caption, 8, 4);
  performance.mark("adder-sim drawn");
  // As the page's: once the frame has been rendered, in a task that its
  // animation callback queues.
  requestAnimationFrame(() => {{
    const channel = new MessageChannel();
    channel.port1.onmessage = () => performance.mark("adder-sim shown");
    channel.port2.postMessage(null);
  }});
  document.documentElement.dataset.ready = "true";
}}
document.fonts.load(tables.font, "\\u0e01\\u0e02").then(start, start);
"""

# As the page's: its own script and style by their hashes, fonts of data: URLs.
POLICY = ("default-src 'none'; script-src '{script_hash}'; style-src '{style_hash}'; "
          "font-src data:")


def markup_floor(page, script):
    """The page PAGE with SCRIPT, under a policy that allows it, in place of the
    page's own script, and without the template that holds the help."""
    scripts = re.findall(r"<script>.*?</script>\n?", page, re.DOTALL)
    templates = re.findall(r"<template>.*?</template>\n?", page, re.DOTALL)
    if len(scripts) != 1 or len(templates) != 1 or page.count("</body>") != 1:
        sys.exit("the page must hold one script, one template and one body")
    page = page.replace(scripts[0], "").replace(templates[0], "")
    page, policies = re.subn(r"script-src '[^']*'", f"script-src '{sha256(script)}'", page)
    if policies != 1:
        sys.exit("the page's policy must allow its script by one hash")
    return page.replace("</body>", f"<script>{script}</script>\n</body>")


def main(font_path, output_path, page_path, markup_output_path, *command):
    tables = json.loads(subprocess.run(command, check=True, capture_output=True,
                                       text=True).stdout)
    style = STYLE.format(family=tables["embeddedFamily"], font=data_url(font_path, "font/woff2"))
    # ASCII, as the page's file is: a browser decodes that faster.
    script = SCRIPT.format(tables=json.dumps(tables).replace("</", "<\\/"))
    policy = POLICY.format(script_hash=sha256(script), style_hash=sha256(style))
    page = PAGE.format(policy=policy, style=style, script=script, width=tables["width"],
                       height=tables["height"])
    with open(page_path, encoding="utf-8") as f:
        floors = {output_path: page, markup_output_path: markup_floor(f.read(), script)}
    for path, floor in floors.items():
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(floor)


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
