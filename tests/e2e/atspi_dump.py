#!/usr/bin/python3
"""What the program with process id PID offers on the accessibility bus, as
a screen reader reads it through AT-SPI: one line for each object, its role
name, its name and its text (or "-" when it has no text), separated by tabs.

    atspi_dump.py PID

Runs with Debian's python3-pyatspi in the session of the program."""

import sys

import pyatspi


def clean(text):
    return text.replace("\t", " ").replace("\n", " ")


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return "-"
    return text.getText(0, -1)


def walk(accessible, out, depth=0):
    out.append("\t".join(clean(s) for s in (accessible.getRoleName(), accessible.name or "",
                                             text_of(accessible))))
    if depth > 8:
        return
    for child in accessible:
        if child is not None:
            walk(child, out, depth + 1)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            out = []
            for child in app:
                walk(child, out)
            print("\n".join(out))
            return
    sys.exit(f"no application of process {pid} on the accessibility bus")


if __name__ == "__main__":
    main()
