/*
 * Checks the decisions made before the main window can open: how the scale is found, which whole
 * factor a screen size gives, how much room the primary monitor leaves, and what to say when no
 * display opens. The environment, the monitors, the property numbers and the resource text are all
 * handed in as plain values, so the tables can describe setups the test machine does not have. The
 * pieces fit together as data: a work area rectangle and a dpi, each tested from its raw form, are
 * also what the free-area test puts into its screen description. The tests share no state and can
 * run in any order.
 */
#include "app/start.h"
#include "app/txbildschirm.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace kelvora {
namespace {

TEST(Massstab, WholeFactorThatFitsTheScreen)
{
    struct Fall
    {
        int breite, hoehe, k;
    };
    // Each row names its type because a braced list in a range-for has no type to deduce from
    // otherwise. The factor does not simply grow with the screen: 7680x4320 gets 3 just like
    // 3840x2160. It does not fall below 1 either, so 0x0 still gives a usable factor.
    for (const Fall f : {Fall {800, 600, 1}, Fall {1280, 1024, 1}, Fall {1366, 768, 1},
             Fall {1360, 1080, 2}, Fall {1920, 1080, 2}, Fall {2560, 1400, 2}, Fall {3840, 2160, 3},
             Fall {7680, 4320, 3}, Fall {300, 200, 1}, Fall {0, 0, 1}})
        EXPECT_EQ(massstabFuer(f.breite, f.hoehe), f.k) << f.breite << "x" << f.hoehe;
}

// The X server is asked only where Qt will open X and map the screen as the reader does;
// everywhere else Qt's own screen decides, and a user's scale always wins.
TEST(Massstab, AskedFromTheXServerOnlyWhereQtWillUseX)
{
    using W = TMassstabWeg;
    // The rows of a table share one expectation in one loop, so the text in "was" is the only
    // thing that tells which row failed.
    struct Fall
    {
        const char *was;
        TStartumgebung u;
        W weg;
    };
    // Fields a row does not name keep their defaults, and the designators must follow the order of
    // the members in TStartumgebung. Some rows differ in one field only: with both displays set,
    // waylandModul alone turns xServer into probestart, and naming xcb turns it back. Only the
    // bare name "xcb" does this; with options or in a list it leads to probestart.
    const Fall faelle[] = {
        {"X session", {.anzeige = ":0"}, W::xServer},
        {"xcb asked for", {.plattform = "xcb", .anzeige = ":0"}, W::xServer},
        {"user's scale", {.plattform = "xcb", .anzeige = ":0", .massstabGesetzt = true},
            W::vorgegeben},
        {"user's scale on Wayland", {.waylandAnzeige = "wayland-0", .massstabGesetzt = true},
            W::vorgegeben},
        {"Wayland with Qt's plugin",
            {.anzeige = ":0", .waylandAnzeige = "wayland-0", .waylandModul = true}, W::probestart},
        {"Wayland session type with the plugin",
            {.anzeige = ":0", .sitzungsart = "wayland", .waylandModul = true}, W::probestart},
        {"XWayland: Wayland without Qt's plugin", {.anzeige = ":0", .waylandAnzeige = "wayland-0"},
            W::xServer},
        {"xcb forced in a Wayland session",
            {.plattform = "xcb",
                .anzeige = ":0",
                .waylandAnzeige = "wayland-0",
                .waylandModul = true},
            W::xServer},
        {"xcb with options", {.plattform = "xcb:nograb", .anzeige = ":0"}, W::probestart},
        {"a list of platforms", {.plattform = "wayland;xcb", .anzeige = ":0"}, W::probestart},
        {"offscreen", {.plattform = "offscreen"}, W::probestart},
        {"screen factors", {.anzeige = ":0", .abbildungGesetzt = true}, W::probestart},
        {"-platform on the command line", {.anzeige = ":0", .plattformArgument = true},
            W::probestart},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(massstabWeg(f.u), f.weg) << f.was;
}

// Qt's free area of its primary screen, rebuilt from what the X server says.
TEST(XBildschirm, FreeAreaOfThePrimaryMonitorInLogicalPixels)
{
    using M = TXBildschirm::TMonitor;
    // The flag erzwingen goes into freieFlaeche; breite and hoehe are what must come out.
    struct Fall
    {
        const char *was;
        TXBildschirm b;
        bool erzwingen;
        int breite, hoehe;
    };
    const TRechteck voll {0, 0, 1920, 1080};
    // A 30 pixel bar at the top: the area starts at 30 and is 1080 - 30 = 1050 high.
    const TRechteck leiste {0, 30, 1920, 1050};
    // The free area is the monitor cut with the work area, then divided by dpi / 96. At 192 dpi
    // 1920x1050 becomes 960x525; at 144 dpi 1366 / 1.5 = 910.67 rounds to 911. Forced onto the
    // 1024 high monitor, the bar's area runs from 30 to 1024, which leaves 994. An empty monitor
    // list counts as "no size" only when the RandR flag is set; without the flag the X screen's
    // size is used.
    const Fall faelle[] = {
        {"no RandR: the X screen", {1920, 1080}, false, 1920, 1080},
        {"one monitor", {1920, 1080, true, {M {voll}}}, false, 1920, 1080},
        {"work area", {1920, 1080, true, {M {voll}}, leiste}, false, 1920, 1050},
        {"work area without RandR", {1920, 1080, false, {}, leiste}, false, 1920, 1050},
        {"empty work area ignored", {1920, 1080, true, {M {voll}}, TRechteck {}}, false, 1920,
            1080},
        {"Xft.dpi 192", {1920, 1080, true, {M {voll}}, leiste, 192}, false, 960, 525},
        {"Xft.dpi 144 rounds", {1366, 768, true, {M {{0, 0, 1366, 768}}}, {}, 144}, false, 911,
            512},
        {"Xft.dpi below 96 does not enlarge", {1366, 768, true, {M {{0, 0, 1366, 768}}}, {}, 72},
            false, 1366, 768},
        {"primary monitor",
            {3200, 1080, true, {M {{0, 0, 1280, 1024}}, M {{1280, 0, 1920, 1080}, true}}}, false,
            1920, 1080},
        {"no primary: the first",
            {3200, 1080, true, {M {{1280, 0, 1920, 1080}}, M {{0, 0, 1280, 1024}}}}, false, 1920,
            1080},
        {"several monitors: no work area",
            {3200, 1080, true, {M {{0, 0, 1280, 1024}, true}, M {{1280, 0, 1920, 1080}}},
                TRechteck {0, 30, 3200, 1050}},
            false, 1280, 1024},
        {"several monitors, work area forced",
            {3200, 1080, true, {M {{0, 0, 1280, 1024}, true}, M {{1280, 0, 1920, 1080}}},
                TRechteck {0, 30, 3200, 1050}},
            true, 1280, 994},
        {"every output off: no size", {1920, 1080, true, {}}, false, 0, 0},
        {"work area beside the monitor",
            {1920, 1080, true, {M {voll}}, TRechteck {2000, 0, 10, 10}}, false, 0, 0},
        // Its edge lies beyond what an int holds.
        {"huge work area", {1920, 1080, true, {M {voll}}, TRechteck {1, 0, INT_MAX, INT_MAX}},
            false, 1919, 1080},
        {"huge work area forced on the second monitor",
            {3200, 1080, true, {M {{0, 0, 1280, 1024}}, M {{1280, 0, 1920, 1080}, true}},
                TRechteck {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX}},
            true, 0, 0},
    };
    for (const Fall &f : faelle) {
        // Starting at -1 makes a call that leaves its outputs untouched fail even in the rows that
        // expect 0x0.
        int w = -1, h = -1;
        f.b.freieFlaeche(f.erzwingen, w, h);
        EXPECT_EQ(w, f.breite) << f.was;
        EXPECT_EQ(h, f.hoehe) << f.was;
    }
}

// _NET_WORKAREA as a window manager, or anybody on the display, may set it: Qt reads the four
// numbers as signed; edges beyond X's coordinates are cut to them.
TEST(XBildschirm, WorkAreaFromThePropertysNumbers)
{
    struct Fall
    {
        const char *was;
        std::array<std::uint32_t, 4> werte;
        TRechteck flaeche;
    };
    // Read as a signed number this is -1, so m - 9 is -10.
    constexpr std::uint32_t m = UINT32_MAX;
    // Edges are cut, not sizes, to the range from -32768 to 32767 + 65535 = 98302. From x = 10 the
    // width can thus be at most 98292. 0xffff0000 is -65536, so with a width of 65536 + 1920 the
    // right edge is 1920; cutting the left edge to -32768 leaves 32768 + 1920. An area wholly
    // outside ends up with size 0 on the nearest edge.
    const Fall faelle[] = {
        {"a panel on top", {0, 30, 1920, 1050}, {0, 30, 1920, 1050}},
        {"at the far edge of X's space", {32767, 0, 65535, 1}, {32767, 0, 65535, 1}},
        {"negative as Qt reads it", {m - 9, m, 100, 200}, {-10, -1, 100, 200}},
        {"negative sizes are empty", {0, 0, m, 0x80000000u}, {0, 0, 0, 0}},
        {"right edge past X's space", {10, 20, 0x7fffffff, 0x7fffffff}, {10, 20, 98292, 98282}},
        {"wholly past it", {0x7ffffff0, 0x7ffffff0, 0x7fffffff, 0x7fffffff}, {98302, 98302, 0, 0}},
        {"left edge before it, right edge on the screen", {0xffff0000u, 0, 65536 + 1920, 1080},
            {-32768, 0, 32768 + 1920, 1080}},
        {"left edge far before it", {0x80000000u, 0x80000000u, 100, 100}, {-32768, -32768, 0, 0}},
    };
    for (const Fall &f : faelle) {
        const TRechteck r = arbeitsflaecheAus(f.werte);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array {r.x, r.y, r.breite, r.hoehe}),
            (std::array {f.flaeche.x, f.flaeche.y, f.flaeche.breite, f.flaeche.hoehe}))
            << f.was;
    }
}

TEST(XBildschirm, XftDpiFromTheResourceText)
{
    struct Fall
    {
        const char *text;
        int dpi;
    };
    // A result of 0 means no usable value. The name must begin its line and be followed by a colon
    // and a tab; a space instead gives 0. When the entry occurs twice the last one wins, 143.6
    // rounds to 144, and 1e300 gives 0 as it does not fit an int.
    for (const Fall f : {Fall {"", 0}, Fall {"Xft.dpi:\t192\n", 192},
             Fall {"Xcursor.size:\t24\nXft.dpi:\t144\nXft.antialias:\t1\n", 144},
             Fall {"Xft.dpi:\t96\nXft.dpi:\t120", 120}, Fall {"Xft.dpi:\t143.6\n", 144},
             Fall {"Xft.dpi: 192\n", 0}, Fall {"Xft.dpi:\tviel\n", 0},
             Fall {"Xft.dpi:\t1e300\n", 0}, Fall {"xXft.dpi:\t192\n", 0}, Fall {"Xft.dpi:\t", 0}})
        EXPECT_EQ(xftDpiAus(f.text), f.dpi) << f.text;
}

// The message names the display or the platform, in German and in English.
TEST(Anzeige, MessagesNameWhatCannotBeOpened)
{
    // German comes first, hence starts_with here and a search for the English part.
    const std::string x = xServerFehlt({.anzeige = ":99"});
    EXPECT_TRUE(x.starts_with("Kelvora kann die Anzeige :99 nicht öffnen")) << x;
    EXPECT_NE(x.find("Kelvora cannot open the display :99"), std::string::npos) << x;

    // Without a display name there is nothing to quote, so the message gives the missing variable
    // as the reason.
    const std::string ohne = xServerFehlt({.plattform = "xcb"});
    EXPECT_NE(ohne.find("DISPLAY ist nicht gesetzt"), std::string::npos) << ohne;

    const std::string w = plattformFehlt({.plattform = "wayland", .waylandAnzeige = "wayland-1"});
    EXPECT_TRUE(w.starts_with("Kelvora kann die Anzeige wayland-1 nicht öffnen")) << w;
    EXPECT_NE(w.find("„wayland“"), std::string::npos) << w;
    EXPECT_NE(w.find("the Qt platform \"wayland\""), std::string::npos) << w;

    // Qt's X platform failing (its scale was set by the user, so no X server was asked).
    EXPECT_EQ(plattformFehlt({.anzeige = ":99", .massstabGesetzt = true}),
        xServerFehlt({.anzeige = ":99"}));
    // Naming xcb outright must lead to the same X message as leaving the platform open.
    EXPECT_EQ(plattformFehlt({.plattform = "xcb", .anzeige = ":98"}),
        xServerFehlt({.plattform = "xcb", .anzeige = ":98"}));
    // Both displays are set and no platform is named: with the plugin present the Wayland display
    // is the one reported, in line with massstabWeg, which does not ask the X server for such an
    // environment.
    EXPECT_NE(plattformFehlt({.anzeige = ":0", .waylandAnzeige = "wayland-2", .waylandModul = true})
                  .find("Anzeige wayland-2 nicht öffnen"),
        std::string::npos);

    // This platform has no display name to report, so the platform itself is named. The text is
    // kept to compare it with the one for the same platform with options.
    const std::string e = plattformFehlt({.plattform = "eglfs"});
    EXPECT_TRUE(e.starts_with("Kelvora kann die Anzeige nicht öffnen: Die Qt-Plattform „eglfs“"))
        << e;
    // The platform's options are not part of its name.
    EXPECT_EQ(plattformFehlt({.plattform = "eglfs:physicalwidth=300"}), e);

    // Compared in full to pin the layout as well: one line per language, each ending in a newline,
    // and only the part before the colon used as the name.
    EXPECT_EQ(bildschirmFehlt({.plattform = "linuxfb:fb=/dev/fb1"}),
        "Kelvora kann die Anzeige nicht öffnen: Die Qt-Plattform „linuxfb“ findet keinen "
        "Bildschirm.\nKelvora cannot open the display: the Qt platform \"linuxfb\" finds no "
        "screen.\n");
}

} // namespace
} // namespace kelvora
