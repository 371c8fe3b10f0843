#!/usr/bin/python3
# Where the accessibility bus says a window and its buttons are, beside the size the X server
# gives the window: run inside tests/app/a11y_session.sh, with QT_SCALE_FACTOR set or not.
#   a11y_ausdehnung.py PROGRAM NAME...
import subprocess
import sys
import time

import pyatspi

programm, namen = sys.argv[1], sys.argv[2:]
kind = subprocess.Popen([programm], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def finde(knoten, bedingung):
    if bedingung(knoten):
        return knoten
    for i in range(knoten.childCount):
        k = knoten.getChildAtIndex(i)
        if k is not None:
            gefunden = finde(k, bedingung)
            if gefunden is not None:
                return gefunden
    return None


anwendung = None
frist = time.time() + 20
while anwendung is None and time.time() < frist:
    d = pyatspi.Registry.getDesktop(0)
    for i in range(d.childCount):
        a = d.getChildAtIndex(i)
        if a is not None and a.name and a.name.split()[0].lower() in (n.lower() for n in namen):
            anwendung = a
    time.sleep(0.2)
if anwendung is None:
    kind.kill()
    sys.exit("no application on the bus")
time.sleep(1)
for name in namen:
    k = finde(anwendung, lambda k: k.name == name and k.getRole() != pyatspi.ROLE_APPLICATION)
    if k is None:
        print("%-10s not found" % name)
        continue
    e = k.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("%-10s %-12s bus: %dx%d at %d,%d" % (name, k.getRoleName(), e.width, e.height, e.x, e.y))
baum = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
for zeile in baum.splitlines():
    if any('"%s"' % n in zeile for n in namen) and "1x1+" not in zeile:
        print("X server:", zeile.strip())
kind.kill()
