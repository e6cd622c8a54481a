#!/usr/bin/python3
"""Writes the page's style with the sizes of the layout tables.

    page_style.py STYLE OUTPUT COMMAND...

COMMAND (the page's sizes, run under node) prints CSS custom properties
--adder-sim-NAME of :root, in pixels, from the layout tables. OUTPUT is those
properties followed by the style sheet STYLE. The build fails where the two
disagree: a property STYLE asks for that COMMAND does not give (a misspelt
name falls back silently in a browser), one that STYLE never uses, or a size
that STYLE writes as a number of its own instead of asking for it.
"""

import re
import subprocess
import sys

# Set by the program while it runs, not by the tables.
RUN_TIME = {"--adder-sim-fonts"}


def main(style_path, output_path, *command):
    sizes = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    with open(style_path, encoding="utf-8") as f:
        style = f.read()

    given = dict(re.findall(r"(--adder-sim-[\w-]+):\s*([^;]+);", sizes))
    if not given:
        sys.exit(f"{command[-1]} printed no sizes")
    asked = set(re.findall(r"var\((--adder-sim-[\w-]+)", style)) - RUN_TIME
    errors = [f"{style_path} asks for {name}, which the tables do not give"
              for name in sorted(asked - given.keys())]
    errors += [f"{style_path} never uses {name}" for name in sorted(given.keys() - asked)]
    for name, value in sorted(given.items()):
        for line_number, line in enumerate(style.splitlines(), 1):
            if re.search(rf"(?<![\w.-]){re.escape(value)}(?![\w.])", line):
                errors.append(f"{style_path}:{line_number} writes {value}, the size "
                              f"{name} gives: use var({name}) there")
    if errors:
        sys.exit("\n".join(errors))

    with open(output_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(sizes + style)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
