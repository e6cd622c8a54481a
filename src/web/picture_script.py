#!/usr/bin/python3
"""Writes the window's pictures as drawing operations for the canvas's script.

    picture_script.py OUTPUT SVG...

OUTPUT is a script that defines canvasPictures: for each SVG file (by its
name without ".svg") its width and height and its shapes in document order,
each one path's data (SVG path syntax, which the script hands to Path2D) with
how it is filled and stroked. One SVG unit is one logical pixel, as the
pictures are drawn (assets/). A rect, circle or ellipse becomes path data; a
g passes its paint on to its children. Any element, attribute or value this
tool does not know fails the build: nothing is dropped silently.
"""

import json
import re
import sys
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"

# The attributes of the root element: its size, which is its viewBox too.
ROOT = {"version", "baseProfile", "width", "height", "viewBox"}

# What an element inherits from its g and may set itself, with the initial
# value of each.
PAINT = {"fill": "#000000", "stroke": "none", "stroke-width": "1", "stroke-linejoin": "miter",
         "stroke-linecap": "butt", "stroke-miterlimit": "4", "fill-rule": "nonzero"}

# Each shape's own attributes, which make its path.
SHAPES = {"rect": {"x", "y", "width", "height"}, "circle": {"cx", "cy", "r"},
          "ellipse": {"cx", "cy", "rx", "ry"}, "path": {"d"}}

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
COLOUR = re.compile(r"#(?:[0-9a-fA-F]{3}){1,2}")
KEYWORDS = {"stroke-linejoin": {"miter", "round", "bevel"},
            "stroke-linecap": {"butt", "round", "square"}, "fill-rule": {"nonzero", "evenodd"}}

# How many numbers each command of path data takes at a time.
ARGUMENTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7, "z": 0}


class Unknown(Exception):
    pass


def number(text, what):
    if not re.fullmatch(NUMBER, text.strip()):
        raise Unknown(f"{what} is {text!r}, not a plain number")
    return float(text)


def check_path(d):
    """Path data that Path2D reads as SVG does: every command with whole sets of
    numbers, starting with a move."""
    tokens = re.findall(rf"[A-Za-z]|{NUMBER}|[\s,]+|.", d)
    commands = []
    for token in tokens:
        if re.fullmatch(r"[\s,]+", token):
            continue
        if re.fullmatch(r"[A-Za-z]", token):
            if token.lower() not in ARGUMENTS:
                raise Unknown(f"path command {token!r} in {d!r}")
            commands.append([token])
        elif re.fullmatch(NUMBER, token) and commands:
            commands[-1].append(token)
        else:
            raise Unknown(f"{token!r} in path data {d!r}")
    if not commands or commands[0][0] not in "Mm":
        raise Unknown(f"path data {d!r} does not start with a move")
    for command, *numbers in commands:
        count = ARGUMENTS[command.lower()]
        if (count == 0 and numbers) or (count and (not numbers or len(numbers) % count)):
            raise Unknown(f"{command} with {len(numbers)} numbers in {d!r}")


def path_of(tag, attributes, where):
    """The path data of a shape."""
    def value(name):
        if name not in attributes:
            raise Unknown(f"{where}: a {tag} without {name}")
        return number(attributes[name], f"{where}: {name}")

    if tag == "path":
        check_path(attributes.get("d", ""))
        return attributes["d"]
    if tag == "rect":
        x, y, width, height = (value(n) for n in ("x", "y", "width", "height"))
        if width <= 0 or height <= 0:
            raise Unknown(f"{where}: an empty rect")
        return f"M{x:g} {y:g}H{x + width:g}V{y + height:g}H{x:g}Z"
    if tag == "circle":
        cx, cy, rx = value("cx"), value("cy"), value("r")
        ry = rx
    else:
        cx, cy, rx, ry = (value(n) for n in ("cx", "cy", "rx", "ry"))
    if rx <= 0 or ry <= 0:
        raise Unknown(f"{where}: a {tag} without a radius")
    # Two half arcs from the rightmost point, as SVG draws the shape.
    return (f"M{cx + rx:g} {cy:g}A{rx:g} {ry:g} 0 1 1 {cx - rx:g} {cy:g}"
            f"A{rx:g} {ry:g} 0 1 1 {cx + rx:g} {cy:g}Z")


def paint_of(name, text, where):
    if name in ("fill", "stroke"):
        if text != "none" and not COLOUR.fullmatch(text):
            raise Unknown(f"{where}: {name} {text!r} is neither none nor #rgb or #rrggbb")
    elif name in KEYWORDS:
        if text not in KEYWORDS[name]:
            raise Unknown(f"{where}: {name} {text!r}")
    elif number(text, f"{where}: {name}") <= 0:
        raise Unknown(f"{where}: {name} {text!r} is not positive")
    return text


def operations(element, paint, where):
    """The drawing operations of element's children, in order."""
    if (element.text or "").strip():
        raise Unknown(f"{where}: text {element.text.strip()!r}")
    drawn = []
    for child in element:
        if not isinstance(child.tag, str) or not child.tag.startswith(SVG):
            raise Unknown(f"{where}: an element {child.tag!r} outside SVG")
        tag = child.tag[len(SVG):]
        here = f"{where} > {tag}"
        if (child.tail or "").strip():
            raise Unknown(f"{here}: text {child.tail.strip()!r} after it")
        if tag != "g" and tag not in SHAPES:
            raise Unknown(f"{here}: the element {tag!r}")
        own = dict(paint)
        for name, text in child.attrib.items():
            if name in PAINT:
                own[name] = paint_of(name, text, here)
            elif name not in SHAPES.get(tag, ()):
                raise Unknown(f"{here}: the attribute {name!r}")
        if tag == "g":
            drawn += operations(child, own, here)
            continue
        if len(child) or (child.text or "").strip():
            raise Unknown(f"{here}: a {tag} with children")
        operation = {"d": path_of(tag, child.attrib, here)}
        if own["fill"] != "none":
            operation["fill"] = own["fill"].lower()
            operation["rule"] = own["fill-rule"]
        if own["stroke"] != "none":
            operation["stroke"] = own["stroke"].lower()
            operation["width"] = float(own["stroke-width"])
            operation["join"] = own["stroke-linejoin"]
            operation["cap"] = own["stroke-linecap"]
            operation["miter"] = float(own["stroke-miterlimit"])
        if len(operation) > 1:
            drawn.append(operation)
    return drawn


def picture(path):
    root = ElementTree.parse(path).getroot()
    if root.tag != SVG + "svg":
        raise Unknown(f"{path}: the root is {root.tag!r}, not an SVG element")
    for name in root.attrib:
        if name not in ROOT:
            raise Unknown(f"{path}: the attribute {name!r} of the root")
    width = number(root.get("width", ""), f"{path}: width")
    height = number(root.get("height", ""), f"{path}: height")
    if root.get("viewBox", "").split() != ["0", "0", f"{width:g}", f"{height:g}"]:
        raise Unknown(f"{path}: the viewBox is not 0 0 {width:g} {height:g}")
    return {"width": width, "height": height, "drawing": operations(root, PAINT, path)}


def main(output_path, *svg_paths):
    pictures = {}
    for path in svg_paths:
        name = re.sub(r"\.svg$", "", path.rsplit("/", 1)[-1])
        try:
            pictures[name] = picture(path)
        except (Unknown, ElementTree.ParseError) as error:
            sys.exit(f"picture_script.py: {error}")
    with open(output_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Written by the build from the pictures' SVG files (picture_script.py).\n")
        f.write("const canvasPictures = " + json.dumps(pictures, separators=(",", ":")) + ";\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
