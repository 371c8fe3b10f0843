#!/usr/bin/python3
# Reads the running program the way a screen reader does, over AT-SPI: the question, the
# answer field, the message, the result in words, the score and the clock; the review and a
# practice round started from it; then the graph of an ordering and of a marking exercise and
# the question and solution of a vertex exercise in words, chosen in the exercise-type dialog.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


def hoere(ereignis, merkmal):
    """Keeps `merkmal` of the source of each such event, as a screen reader hears of it;
    listening before the program starts, so that it knows of the listener from the beginning."""
    gehoert = []

    def merke(e):
        try:
            gehoert.append(getattr(e.source, merkmal))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(merke, ereignis)
    return gehoert


# Whose description changed, by name; whose name changed, by description (the message label).
beschreibungen = hoere("object:property-change:accessible-description", "name")
namen = hoere("object:property-change:accessible-name", "description")

programm = sys.argv[1]
proc = subprocess.Popen([programm], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def fail(text):
    print("FAIL:", text)
    proc.kill()
    sys.exit(1)


def warte(bedingung, was, sekunden=15):
    ende = time.time() + sekunden
    while time.time() < ende:
        # Deliver the events that have arrived meanwhile.
        while GLib.MainContext.default().iteration(False):
            pass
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


def aktion_modal(k):
    # The entry's handler runs the dialog modally: its reply comes only when the dialog
    # closes, so do not wait for it.
    Atspi.set_timeout(300, 300)
    try:
        aktion(k)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(800, 15000)


def nur_auswaehlen(box_name):
    """Ticks only one box in the exercise-type dialog, as a student would, between tests."""
    # A running test is ended first; after the review none runs.
    abbrechen = finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "abbrechen"
                      and k.getState().contains(pyatspi.STATE_ENABLED))
    if abbrechen is not None:
        aktion(abbrechen)
    menue = warte(lambda: finde(a, lambda k: k.name == "Aufgabentypen"
                                and k.getRole() == pyatspi.ROLE_MENU_ITEM
                                and k.getState().contains(pyatspi.STATE_ENABLED)),
                  "the menu entry Aufgabentypen enabled")
    aktion_modal(menue)
    dialog = warte(lambda: finde(a, lambda k: k.getRole() == pyatspi.ROLE_DIALOG
                                 and k.name == "Aufgabentypen" and sichtbar(k)), "the dialog")
    leeren = finde(dialog, lambda k: k.description == "alle Felder leeren")
    aktion(leeren)
    # The hints are a setting, not an exercise type: "C" leaves them on.
    boxen = [k for k in alle(dialog) if k.getRole() == pyatspi.ROLE_CHECK_BOX
             and k.name != "Fehlerhinweise zeigen"]
    warte(lambda: not any(k.getState().contains(pyatspi.STATE_CHECKED) for k in boxen),
          "every exercise box cleared")
    hinweise = finde(dialog, lambda k: k.getRole() == pyatspi.ROLE_CHECK_BOX
                     and k.name == "Fehlerhinweise zeigen")
    if hinweise is None or not hinweise.getState().contains(pyatspi.STATE_CHECKED):
        fail("the box Fehlerhinweise zeigen should be there and ticked")
    box = next(k for k in boxen if k.name == box_name)
    aktion(box)
    warte(lambda: box.getState().contains(pyatspi.STATE_CHECKED), box_name + " ticked")
    aktion(finde(dialog, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "OK"))
    warte(lambda: not sichtbar(dialog), "the dialog to close")
    # Something was scored before, so the new test shows itself by the score set back; the
    # question alone may read as the last one did.
    if punkte.name == "0:0":
        fail("a new test must follow a scored exercise here")
    aktion(eintrag)
    warte(lambda: punkte.name == "0:0" and text(memo).strip(), "a new test")


def ereignisse_lesen():
    while GLib.MainContext.default().iteration(False):
        pass


def barriere():
    """Waits until the program has handled all that was asked of it before, and its events
    have arrived: they come in order, before the answer to a later request."""
    zeichen = "b%d" % (len(namen) + len(beschreibungen))
    edit.queryEditableText().setTextContents(zeichen)
    warte(lambda: text(edit) == zeichen, "the program to catch up")
    ereignisse_lesen()


HYPHEN = re.compile(r"(?<=[A-Za-zÄÖÜäöüß])-(?=[A-Za-zÄÖÜäöüß])")


def gesprochen_pruefen(sichtbar, gesprochen, was):
    """The spoken form says every minus and square of the visible text as a word and holds no
    notation a speech synthesizer would misread."""
    zeichen = HYPHEN.sub("", gesprochen)
    for z in ("-", "−", "²", "|", "·"):
        if z in zeichen:
            fail("%s: %r holds %r" % (was, gesprochen, z))
    if re.search(r"\d\s*/|/\s*\d", gesprochen):
        fail("%s: %r holds a fraction sign" % (was, gesprochen))
    minus = len(re.findall(r"-", HYPHEN.sub("", sichtbar))) + sichtbar.count("−")
    for wort, anzahl in (("minus", minus), ("Quadrat", sichtbar.count("²"))):
        if len(re.findall(r"\b%s\b" % wort, gesprochen)) != anzahl:
            fail("%s: %r says %r not %d times, as %r has it" % (was, gesprochen, wort, anzahl, sichtbar))
    if gesprochen.count("\n") != sichtbar.count("\n"):
        fail("%s: %r has other lines than %r" % (was, gesprochen, sichtbar))


def gehoerter_punkt(name):
    """The point in "Punkt minus 1,00 und 2,50", as a listener takes it down."""
    m = re.fullmatch(r"Punkt (minus )?(\d+,\d+) und (minus )?(\d+,\d+)", name)
    if not m:
        fail("not a point in words: %r" % name)
    zahl = lambda minus, ziffern: (-1 if minus else 1) * float(ziffern.replace(",", "."))
    return (zahl(m.group(1), m.group(2)), zahl(m.group(3), m.group(4)))


def scheitel_von(gleichung):
    """The vertex of the parabola a visible equation such as "y = 2(x+1)(x-2)" describes."""
    rechts = gleichung.split("=", 1)[1].replace("²", "**2").replace(",", ".")
    rechts = re.sub(r"(?<=[\dx)])\s*(?=[x(])", "*", rechts)
    f = lambda x: eval(rechts, {"x": x})
    a = (f(1) + f(-1) - 2 * f(0)) / 2
    b = (f(1) - f(-1)) / 2
    sx = -b / (2 * a)
    return (sx, f(sx))


def grafik():
    return warte(lambda: finde(fenster, lambda k: k.name == "Grafik" and sichtbar(k)), "the graph")


# A vertex form as a screen reader says it: "y gleich minus 2 mal Klammer auf x plus 5 Klammer
# zu Quadrat minus 1".
SPARABEL = re.compile(r"y gleich (?:minus )?(?:(?:\d+ )?x|(?:\d+ mal )?Klammer auf x (plus|minus) "
                      r"(\d+) Klammer zu) Quadrat(?: (plus|minus) (\d+))?$")


def scheitel(gleichung):
    m = SPARABEL.match(gleichung)
    if not m:
        fail("not a vertex form as posed: %r" % gleichung)
    d = int(m.group(2) or 0) * (-1 if m.group(1) == "minus" else 1)
    e = int(m.group(4) or 0) * (-1 if m.group(3) == "minus" else 1)
    return (-d, e)


def reihenfolge_lesen():
    """A fresh ordering exercise and the order asked for, from the four equations as the
    graph's description reads them."""
    nur_auswaehlen("Parabeln nach ihrem Scheitelpunkt sortieren")
    frage = text(memo)
    if not frage.startswith("Ordne die Parabeln"):
        fail("not an ordering exercise: %r" % frage)
    beschreibung = grafik().description
    print("ordering graph:", beschreibung)
    kaesten = dict(teil.split(": ", 1) for teil in beschreibung.split("; "))
    if sorted(kaesten) != ["A", "B", "C", "D"]:
        fail("four boxes A to D expected: %r" % beschreibung)
    # The order asked for, from the equations as read: solving it proves they are the posed ones.
    schluessel = {"links nach rechts!": lambda s: s[0], "rechts nach links!": lambda s: -s[0],
                  "unten nach oben!": lambda s: s[1], "oben nach unten!": lambda s: -s[1]}
    richtung = next(r for r in schluessel if frage.split("\n")[0].endswith(r))
    return richtung, sorted(kaesten, key=lambda b: schluessel[richtung](scheitel(kaesten[b])))


def anordnen_lesen():
    """The four equations, drawn in boxes only, read from the graph's description."""
    richtung, folge = reihenfolge_lesen()
    edit.queryEditableText().setTextContents(" ".join(folge))
    aktion(ok)
    warte(lambda: licht.description, "the verdict")
    if licht.description != "richtig":
        fail("ordering by the description was judged %r" % licht.description)
    print("ordered", richtung, " ".join(folge), "->", licht.description)


def hinweis_lesen():
    """The order reversed: the hint after the wrong answer is read like any other message."""
    _, folge = reihenfolge_lesen()
    edit.queryEditableText().setTextContents(" ".join(reversed(folge)))
    aktion(ok)
    warte(lambda: licht.description == "falsch", "the verdict falsch")
    warte(lambda: sichtbar(meldung) and meldung.name == "Reihenfolge umgekehrt?", "the hint read")
    print("reversed order ->", licht.description, repr(meldung.name))


def markieren_lesen():
    """The marking cursor moved by keys, as the description reads and announces it."""
    nur_auswaehlen("Parabelpunkte markieren")
    if not text(memo).startswith("Markiere"):
        fail("not a marking exercise: %r" % text(memo))
    bild = grafik()
    print("marking graph:", bild.getRoleName(), bild.description)
    if bild.getRole() != pyatspi.ROLE_IMAGE or not bild.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the graph should be a focusable image, is %s" % bild.getRoleName())
    bereich = "Koordinatensystem von x gleich minus 5 bis 5 und y gleich minus 5 bis 5; "
    if bild.description != bereich + "Cursor bei Punkt 0 und 0; markiert: keine":
        fail("the marking graph reads %r" % bild.description)
    # Keys from the X keyboard, into the window that has the input focus.
    fenster_ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kelvora$"],
                                 capture_output=True, text=True).stdout.split()
    if not fenster_ids:
        fail("no X window Kelvora")
    subprocess.run(["xdotool", "windowfocus", "--sync", fenster_ids[0]], check=True)
    warte(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), "the answer field focused")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    warte(lambda: bild.getState().contains(pyatspi.STATE_FOCUSED), "the graph focused")
    vorher = len(beschreibungen)
    for taste in ["Right", "Up", "space"]:
        subprocess.run(["xdotool", "key", taste], check=True)
    erwartet = bereich + "Cursor bei Punkt 0,5 und 0,5; markiert: Punkt 0,5 und 0,5"
    warte(lambda: bild.description == erwartet, "the description after Right, Up, Space")
    print("after Right, Up, Space:", bild.description)
    warte(lambda: beschreibungen[vorher:].count("Grafik") >= 3, "three changes announced")
    print("announced changes of the graph:", beschreibungen[vorher:].count("Grafik"))


def loesung_lesen():
    """A vertex exercise: the question pane's description and the solution's name in words,
    each change announced once; a message after it carries no name of the solution."""
    nur_auswaehlen("Scheitelpunkt bestimmen")
    if not text(memo).startswith("Bestimme den Scheitelpunkt"):
        fail("not a vertex exercise: %r" % text(memo))
    # A fresh question: the pane is described once, when it is complete.
    alt = memo.description
    vorher = len(beschreibungen)
    # A button pressed through the bus clicks a moment later; the skipped one is counted then.
    aktion(weiter)
    warte(lambda: punkte.name == "0:1", "the next vertex question")
    barriere()
    angekuendigt = beschreibungen[vorher:].count("Aufgabe")
    print("question:", text(memo).replace("\n", " / "))
    print("question pane's description:", memo.description.replace("\n", " / "))
    print("announced changes of the question pane:", angekuendigt)
    if angekuendigt != (1 if memo.description != alt else 0):
        fail("a new question was announced %d times" % angekuendigt)
    gesprochen_pruefen(text(memo), memo.description, "the question pane")

    vorher = len(namen)
    aktion(loesen)
    warte(lambda: sichtbar(meldung) and meldung.name.startswith("Punkt"), "the solution in words")
    # Only the name reaches the bus: what it says must be the vertex of the question's parabola.
    gleichung = text(memo).split("\n")[-1]
    sx, sy = scheitel_von(gleichung)
    hx, hy = gehoerter_punkt(meldung.name)
    print("solution named: %r, vertex of %r: (%g|%g)" % (meldung.name, gleichung, sx, sy))
    if abs(hx - sx) > 0.006 or abs(hy - sy) > 0.006:
        fail("the solution %r is not the vertex of %r" % (meldung.name, gleichung))
    if meldung.description != "Meldung":
        fail("the message label is described %r" % meldung.description)
    barriere()
    angekuendigt = namen[vorher:].count("Meldung")
    print("announced changes of the message:", angekuendigt)
    if angekuendigt != 1:
        fail("the solution was announced %d times" % angekuendigt)

    # "ok" is back with the next exercise.
    aktion(weiter)
    warte(lambda: ok.getState().contains(pyatspi.STATE_ENABLED), "the next exercise")
    edit.queryEditableText().setTextContents("")
    warte(lambda: text(edit) == "", "the empty answer field")
    aktion(ok)
    warte(lambda: sichtbar(meldung) and "Punkt" not in meldung.name, "the input error")
    print("after ok with nothing typed:", repr(meldung.name))
    if meldung.name != "Es wurde nichts eingegeben":
        fail("the message reads %r" % meldung.name)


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
    ueben = finde(dialog, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "Fehler üben")
    if ueben is None:
        fail("no button Fehler üben in the review")
    alles_richtig = licht.description == "richtig" and not uebersprungen
    if ueben.getState().contains(pyatspi.STATE_ENABLED) == alles_richtig:
        fail("Fehler üben is %s after a first row %r" % (
            "enabled" if not alles_richtig else "disabled", urteil))
    if alles_richtig:
        schliessen = finde(dialog, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "Schließen")
        aktion(schliessen)
        warte(lambda: kind.poll() is not None, "the review to close")
        return
    test_punkte, test_zeit = punkte.name, zeit.name
    aktion(ueben)
    warte(lambda: kind.poll() is not None, "the review to close")
    lies_uebung(test_punkte, test_zeit)


def lies_uebung(test_punkte, test_zeit):
    """A practice round as a screen reader hears it: "Übung" where the clock stands, the
    round's own score, and the test's back when "abbrechen" ends it."""
    warte(lambda: zeit.name == "Übung", "Übung where the clock stands")
    warte(lambda: punkte.description == "Punktestand der Übung" and punkte.name == "0:0",
          "the round's score")
    warte(lambda: text(memo).strip(), "a practice question")
    print("practice round:", zeit.name, "/", punkte.description, punkte.name, "/",
          text(memo).replace("\n", " / "))
    aktion(loesen)
    warte(lambda: punkte.name == "0:1", "the round's score after lösen")
    abbrechen = finde(fenster, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "abbrechen")
    aktion(abbrechen)
    warte(lambda: punkte.description == "Punktestand" and punkte.name == test_punkte
          and zeit.name == test_zeit, "the test's score and time back")
    print("after the round:", punkte.name, zeit.name)


def mit_code():
    """A test with a code, as a blind student starts it: the dialog's lengths, the field named
    "Code", "Starten"; then the main window's name carries the code."""
    code = "322G-UTNZ-6SEZ"
    kind = im_hintergrund("Test mit Code…")
    # The test of the graph runs still: a new one is asked for first, as a question with its
    # answers read out.
    frage = warte(lambda: finde(a, lambda k: k.getRole() == pyatspi.ROLE_ALERT and sichtbar(k)),
                  "the question on a new test")
    if not finde(frage, lambda k: k.name == "Der Test läuft noch. Trotzdem einen neuen Test beginnen?"):
        fail("the question reads otherwise")
    knoepfe = [k.name for k in alle(frage) if k.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if sorted(knoepfe) != ["Ja", "Nein"]:
        fail("the question's answers read %r" % knoepfe)
    aktion_modal(finde(frage, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "Ja"))
    print("asked before a new test; answered Ja")
    dialog = warte(lambda: finde(a, lambda k: k.getRole() == pyatspi.ROLE_DIALOG
                                 and k.name == "Test mit Code" and sichtbar(k)), "the code dialog")
    laengen = [k for k in alle(dialog) if k.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    namen = [k.name for k in laengen]
    if namen != ["5 Minuten", "10 Minuten", "30 Minuten"]:
        fail("the lengths read %r" % namen)
    gewaehlt = [k.name for k in laengen if k.getState().contains(pyatspi.STATE_CHECKED)]
    if gewaehlt != ["10 Minuten"]:
        fail("preselected reads %r" % gewaehlt)
    feld = warte(lambda: finde(dialog, lambda k: k.name == "Code"), "the field Code")
    feld.queryEditableText().setTextContents(code.lower())
    warte(lambda: text(feld) == code.lower(), "the typed code")
    aktion(finde(dialog, lambda k: k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "Starten"))
    warte(lambda: kind.poll() is not None, "the dialog to close")
    warte(lambda: fenster.name == "Kelvora – Test " + code, "the code in the window's name")
    print("window:", fenster.name)
    warte(lambda: text(memo).startswith("Ordne die Parabeln"), "the code's first exercise")
    print("first exercise of the code:", text(memo).replace("\n", " / "))


# The review first, of the test played above; then the graph's readings in fresh tests; then a
# test with a code.
lies_auswertung()
anordnen_lesen()
hinweis_lesen()
loesung_lesen()
markieren_lesen()
mit_code()
proc.kill()
print("a11y ok")
