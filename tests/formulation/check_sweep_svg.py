"""Runs the SVG sample program for both kinds of map and checks what a reader of the picture
relies on: it parses as XML and renders (rsvg-convert); the title names what moves and the
ration's files; only the feeds that enter the ration somewhere are drawn and in the legend,
each in a colour and dash of its own; every breakpoint is labelled with its value; today's
value is marked; the axes carry their units."""
import subprocess
import sys
import xml.dom.minidom

DRAWN = {"price": ["Hay", "Maize", "Soya", "Lime"],  # not Caviar, too dear anywhere
         "requirement": ["Hay & <straw>", 'Ma"i"ze', "So'ya?", "Lime?"]}
TITLE = {"price": "Least-cost ration as the price of Soya moves",
         "requirement": "Least-cost ration as the requirement of CP moves"}
AXIS = {"price": "Price of Soya ($/t fresh)", "requirement": "CP requirement (g/kg DM)"}
TODAY = {"price": "today 360", "requirement": "today 130"}


def texts_of(document, cls=None):
    return [t.firstChild.data for t in document.getElementsByTagName("text")
            if t.firstChild and (cls is None or t.getAttribute("class") == cls)]


for kind, names in DRAWN.items():
    svg = subprocess.run([sys.argv[1], kind], check=True, capture_output=True).stdout
    document = xml.dom.minidom.parseString(svg)
    lines = document.getElementsByTagName("polyline")
    shares = [l for l in lines if l.getAttribute("class") == "share"]
    assert [l.getAttribute("data-name") for l in shares] == names, (kind, shares)
    assert len([l for l in lines if l.getAttribute("class") == "cost"]) == 1, kind
    assert all(l.getAttribute("points") for l in shares), kind
    looks = {(l.getAttribute("stroke"), l.getAttribute("stroke-dasharray")) for l in shares}
    assert len(looks) == len(shares), (kind, looks)
    assert len({l.getAttribute("stroke-dasharray") for l in shares}) == len(shares), kind

    legend = texts_of(document, "legend")
    assert legend == ["Least cost"] + names, (kind, legend)
    assert texts_of(document, "title") == [TITLE[kind]], kind
    assert texts_of(document, "subtitle") == ["Ration of HERD.NGR and STEER.req"], kind
    texts = texts_of(document)
    assert "Share (g/kg DM)" in texts and "Least cost (c/kg DM)" in texts, texts
    assert AXIS[kind] in texts, texts

    dotted = [l for l in document.getElementsByTagName("line")
              if l.getAttribute("stroke-dasharray") == "1 3"]
    labels = [float(t) for t in texts_of(document, "breakpoint")]
    assert dotted and len(labels) == len(dotted), (kind, labels)
    assert labels == sorted(labels) and 0 < labels[0] and labels[-1] < (400 if kind == "price" else 600)
    today = [t for t in texts_of(document, "today") if t.startswith("today ")]
    assert today == [TODAY[kind]], (kind, today)
    assert document.getElementsByTagName("circle"), kind

    png = subprocess.run(["rsvg-convert", "--format", "png"], input=svg, check=True,
                         capture_output=True).stdout
    assert png.startswith(b"\x89PNG") and len(png) > 10000, (kind, len(png))
print("both drawings parse, render, and label what they show")
