"""Runs the SVG sample program for both kinds of map and checks that each drawing parses as
XML and holds one share polyline per ingredient and one cost polyline, axis titles with units."""
import subprocess
import sys
import xml.dom.minidom

EXPECTED = {"price": ["Hay", "Maize", "Soya", "Lime"],
            "requirement": ["Hay & <straw>", 'Ma"i"ze', "So'ya?", "Lime?"]}

for kind, names in EXPECTED.items():
    svg = subprocess.run([sys.argv[1], kind], check=True, capture_output=True).stdout
    document = xml.dom.minidom.parseString(svg)
    lines = document.getElementsByTagName("polyline")
    shares = [l.getAttribute("data-name") for l in lines if l.getAttribute("class") == "share"]
    costs = [l for l in lines if l.getAttribute("class") == "cost"]
    texts = [t.firstChild.data for t in document.getElementsByTagName("text") if t.firstChild]
    assert shares == names, (kind, shares)
    assert len(costs) == 1, kind
    assert all(l.getAttribute("points") for l in lines), kind
    assert "Share (g/kg DM)" in texts and "Least cost (c/kg DM)" in texts, texts
    title = "Price of Soya ($/t fresh)" if kind == "price" else "CP requirement (g/kg DM)"
    assert title in texts, texts
print("both drawings parse, with one line per ingredient")
