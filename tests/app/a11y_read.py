#!/usr/bin/python3
# Reads the running program the way a screen reader does, over AT-SPI: the question, the
# answer field, the message, the result in words, the score and the clock.
import subprocess
import sys
import time

import pyatspi

programm = sys.argv[1]
proc = subprocess.Popen([programm], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def fail(text):
    print("FAIL:", text)
    proc.kill()
    sys.exit(1)


def warte(bedingung, was, sekunden=15):
    ende = time.time() + sekunden
    while time.time() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.1)
    fail("timed out waiting for " + was)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name.lower().startswith("kelvora"):
            return a
    return None


def alle(knoten):
    yield knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def finde(wurzel, bedingung):
    for k in alle(wurzel):
        try:
            if bedingung(k):
                return k
        except Exception:
            pass
    return None


def text(k):
    t = k.queryText()
    return t.getText(0, t.characterCount)


def sichtbar(k):
    return k.getState().contains(pyatspi.STATE_SHOWING)


def aktion(k):
    k.queryAction().doAction(0)


a = warte(app, "the application on the bus")
fenster = warte(lambda: finde(a, lambda k: k.getRole() == pyatspi.ROLE_FRAME and k.name == "Kelvora"),
                "the main window")
memo = warte(lambda: finde(fenster, lambda k: k.name == "Aufgabe"), "the question pane")
edit = warte(lambda: finde(fenster, lambda k: k.name == "Antwort"), "the answer field")
punkte = warte(lambda: finde(fenster, lambda k: k.description == "Punktestand"), "the score")
zeit = warte(lambda: finde(fenster, lambda k: k.description == "Zeit"), "the clock")
licht = warte(lambda: finde(fenster, lambda k: k.name == "Ergebnis"), "the result light")
meldung = warte(lambda: finde(fenster, lambda k: k.description == "Meldung"), "the message label")
if punkte.name != "0:0" or zeit.name != "00:00":
    fail("start state reads %r / %r" % (punkte.name, zeit.name))

eintrag = warte(lambda: finde(fenster, lambda k: k.name == "5 Minuten"), "the menu entry 5 Minuten")
aktion(eintrag)
warte(lambda: text(memo).strip(), "a question in the question pane")
# Marking points is answered by clicks only and shows no solution text: take the next one.
weiter = finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "weiter")
uebersprungen = 0
while text(memo).startswith("Markiere"):
    alt = text(memo)
    aktion(weiter)
    uebersprungen += 1
    warte(lambda: text(memo) != alt or uebersprungen > 20, "the next question")
print("question:", text(memo).replace("\n", " / "))

edit.queryEditableText().setTextContents("1")
warte(lambda: text(edit) == "1", "the typed answer")
ok = finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "ok")
aktion(ok)
ergebnis = warte(lambda: licht.description or (sichtbar(meldung) and meldung.name), "the verdict")
print("after ok:", repr(licht.description), repr(meldung.name))
if licht.description not in ("richtig", "falsch") and not meldung.name:
    fail("no verdict in words")

vorher = meldung.name if sichtbar(meldung) else ""
loesen = finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "lösen")
aktion(loesen)
warte(lambda: sichtbar(meldung) and meldung.name and meldung.name != vorher, "the solution text")
if meldung.name in ("Es wurde nichts eingegeben", "Die Eingabe entspricht nicht der erwarteten Form."):
    fail("the message label still reads an error: %r" % meldung.name)
print("solution:", meldung.name)
gesamt = ":%d" % (uebersprungen + 1)
warte(lambda: punkte.name.endswith(gesamt), "the score after one scored exercise")
print("score:", punkte.name)
warte(lambda: zeit.name not in ("00:00", "0:0") and ":" in zeit.name, "the clock to run", 10)
print("clock:", zeit.name)


def im_hintergrund(name):
    """Chooses the menu entry `name` from another process: its handler runs a modal window,
    and the action's reply comes only when that window closes."""
    kind = r"""
import sys
import pyatspi
d = pyatspi.Registry.getDesktop(0)
for i in range(d.childCount):
    a = d.getChildAtIndex(i)
    if a is not None and a.name.lower().startswith("kelvora"):
        k = pyatspi.findDescendant(a, lambda k: k.getRole() == pyatspi.ROLE_MENU_ITEM and k.name == sys.argv[1])
        if k is not None:
            k.queryAction().doAction(0)
            sys.exit(0)
sys.exit(1)
"""
    return subprocess.Popen([sys.executable, "-c", kind, name])


def erwartetes_urteil():
    """The first row's verdict in words, from what was done above."""
    if uebersprungen:
        return "übersprungen"
    if licht.description in ("richtig", "falsch"):
        return licht.description + ", Lösung angesehen"
    return "Lösung angezeigt"


def lies_auswertung():
    """The review after the test: the header's score and one row's verdict, in words."""
    abbrechen = finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "abbrechen")
    aktion(abbrechen)
    eintrag = warte(lambda: finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_MENU_ITEM
                                  and k.name == "Auswertung"), "the menu entry Auswertung")
    warte(lambda: eintrag.getState().contains(pyatspi.STATE_ENABLED), "Auswertung enabled after the test")
    kind = im_hintergrund("Auswertung")
    dialog = warte(lambda: finde(a, lambda k: k.getRole() == pyatspi.ROLE_DIALOG and k.name == "Auswertung"
                                 and sichtbar(k)), "the review window")
    stand = warte(lambda: finde(dialog, lambda k: k.description == "Punktestand"), "the review's score")
    print("review score:", stand.name)
    if stand.name != punkte.name:
        fail("the review says %r, the main window %r" % (stand.name, punkte.name))
    liste = warte(lambda: finde(dialog, lambda k: k.name == "Aufgaben"), "the list of exercises")
    tabelle = liste.queryTable()
    spalte = next(i for i in range(tabelle.nColumns) if tabelle.getColumnDescription(i) == "Bewertung")
    urteil = tabelle.getAccessibleAt(0, spalte).name
    print("first row's verdict:", urteil)
    if urteil != erwartetes_urteil():
        fail("the first row reads %r, expected %r" % (urteil, erwartetes_urteil()))
    schliessen = finde(dialog, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "Schließen")
    aktion(schliessen)
    warte(lambda: kind.poll() is not None, "the review to close")


lies_auswertung()
proc.kill()
print("a11y ok")
