#!/usr/bin/python3
"""The build's converter of the pictures' SVG files into the canvas's drawing
(src/web/picture_script.py), on small SVG files of its own: what it writes, and
that it stops the build at anything it does not know instead of dropping it."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "src" / "web"))
import picture_script  # noqa: E402

ROOT = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="20" height="10" viewBox="{view_box}"{root}>{body}</svg>')


class PictureScriptTest(unittest.TestCase):
    def convert(self, body, root="", view_box="0 0 20 10"):
        """The drawing written for an SVG file of BODY; SystemExit where it stops."""
        with tempfile.TemporaryDirectory(prefix="adder-sim-pictures-") as folder:
            svg = pathlib.Path(folder, "gate.svg")
            svg.write_text(ROOT.format(root=root, body=body, view_box=view_box),
                           encoding="utf-8")
            out = pathlib.Path(folder, "pictures.js")
            picture_script.main(str(out), str(svg))
            text = out.read_text(encoding="utf-8")
        prefix = "const canvasPictures = "
        line = next(line for line in text.splitlines() if line.startswith(prefix))
        return json.loads(line[len(prefix):].rstrip(";"))["gate"]

    def test_shapes_become_paths_in_order_with_their_paint(self):
        picture = self.convert(
            '<rect x="0" y="0" width="20" height="10" fill="#FFFFFF"/>'
            '<g fill="none" stroke="#000000" stroke-width="3" stroke-linejoin="round">'
            '<path d="M0 5H20"/><circle cx="10" cy="5" r="2" fill="#F00"/></g>'
            '<ellipse cx="4" cy="5" rx="3" ry="1.5"/>')
        self.assertEqual((picture["width"], picture["height"]), (20, 10))
        self.assertEqual(picture["drawing"], [
            {"d": "M0 0H20V10H0Z", "fill": "#ffffff", "rule": "nonzero"},
            # The g's paint, inherited: stroked, not filled.
            {"d": "M0 5H20", "stroke": "#000000", "width": 3, "join": "round", "cap": "butt",
             "miter": 4},
            # Its own fill over the g's none, the g's stroke kept.
            {"d": "M12 5A2 2 0 1 1 8 5A2 2 0 1 1 12 5Z", "fill": "#f00", "rule": "nonzero",
             "stroke": "#000000", "width": 3, "join": "round", "cap": "butt", "miter": 4},
            # SVG's own defaults outside the g: filled black, not stroked.
            {"d": "M7 5A3 1.5 0 1 1 1 5A3 1.5 0 1 1 7 5Z", "fill": "#000000", "rule": "nonzero"},
        ])

    def test_what_it_does_not_know_stops_the_build(self):
        cases = [
            ('<text x="0" y="5">1</text>', "", "'text'"),
            ('<linearGradient id="g"/>', "", "'linearGradient'"),
            ('<polygon points="0,0 1,1 0,1"/>', "", "'polygon'"),
            ('<rect x="0" y="0" width="2" height="2" rx="1"/>', "", "'rx'"),
            ('<path d="M0 0H2" transform="scale(2)"/>', "", "'transform'"),
            ('<path d="M0 0H2" opacity="0.5"/>', "", "'opacity'"),
            ('<path d="M0 0H2" style="fill: red"/>', "", "'style'"),
            ('<g clip-path="url(#c)"><path d="M0 0H2"/></g>', "", "'clip-path'"),
            ('<path d="M0 0H2" fill="red"/>', "", "fill 'red'"),
            ('<path d="M0 0H2" stroke="#000" stroke-width="2px"/>', "", "'2px'"),
            ('<path d="M0 0H2" stroke-linejoin="arcs"/>', "", "'arcs'"),
            ('<path d="M0 0L2"/>', "", "L with 1 numbers"),
            ('<path d="M0 0H2R4"/>', "", "'R'"),
            ('<path d="H2"/>', "", "does not start with a move"),
            ('<rect x="0" y="0" width="0" height="2"/>', "", "empty rect"),
            ('<circle cx="1" cy="1"/>', "", "without r"),
            ("<g>a label</g>", "", "'a label'"),
            ('<path d="M0 0H2"><path d="M0 1H2"/></path>', "", "with children"),
            ('<path d="M0 0H2">a label</path>', "", "with children"),
            ("", ' preserveAspectRatio="none"', "'preserveAspectRatio'"),
        ]
        for body, root, said in cases:
            with self.subTest(svg=body or root):
                with self.assertRaises(SystemExit) as stopped:
                    self.convert(body, root)
                self.assertIn(said, str(stopped.exception))

    def test_a_view_box_other_than_its_size_stops_the_build(self):
        # One SVG unit is one logical pixel: a picture scaled by its viewBox is not.
        self.assertTrue(self.convert('<path d="M0 0H2"/>')["drawing"])
        for view_box in ("0 0 10 5", "1 0 20 10"):
            with self.subTest(view_box=view_box):
                with self.assertRaises(SystemExit) as stopped:
                    self.convert('<path d="M0 0H2"/>', view_box=view_box)
                self.assertIn("viewBox", str(stopped.exception))


if __name__ == "__main__":
    unittest.main()
