#include "app/txbildschirm.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kelvora {

namespace {

// xcb hands out replies from malloc.
struct TFrei
{
    void operator()(void *p) const { std::free(p); }
};
template<class T> using TAntwort = std::unique_ptr<T, TFrei>;

// The far edges are summed in a wider type: a rectangle may come from anybody on the display.
TRechteck schnitt(const TRechteck &a, const TRechteck &b)
{
    using L = long long;
    const L x1 = std::max(a.x, b.x);
    const L y1 = std::max(a.y, b.y);
    const L x2 = std::min(L {a.x} + a.breite, L {b.x} + b.breite);
    const L y2 = std::min(L {a.y} + a.hoehe, L {b.y} + b.hoehe);
    if (x2 <= x1 || y2 <= y1)
        return {};
    return {static_cast<int>(x1), static_cast<int>(y1),
        static_cast<int>(std::min<L>(x2 - x1, INT_MAX)),
        static_cast<int>(std::min<L>(y2 - y1, INT_MAX))};
}

// X places monitors with 16-bit signed positions and 16-bit sizes: every edge a monitor can
// have lies within these bounds.
constexpr long long xKanteMin = INT16_MIN;
constexpr long long xKanteMax = INT16_MAX + UINT16_MAX;

bool leer(const TRechteck &r)
{
    return r.breite <= 0 || r.hoehe <= 0;
}

// Qt rounds a size to whole logical pixels, halves up.
int logisch(int pixel, double faktor)
{
    return static_cast<int>(std::floor(pixel / faktor + 0.5));
}

bool ganzeZahl(std::string_view s, int &wert)
{
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc() && ende == s.data() + s.size();
}

} // namespace

void TXBildschirm::freieFlaeche(bool arbeitsflaecheErzwingen, int &w, int &h) const
{
    TRechteck g {0, 0, breite, hoehe};
    // A monitor list without a monitor (every output off) leaves Qt a screen of size 0.
    if (monitorliste && monitore.empty())
        g = {};
    if (!monitore.empty()) {
        auto m = std::find_if(
            monitore.begin(), monitore.end(), [](const TMonitor &m) { return m.primaer; });
        g = (m == monitore.end() ? monitore.front() : *m).flaeche;
        if (leer(g))
            g = {0, 0, breite, hoehe};
    }
    // With several monitors the work area covers them all, so Qt takes the monitor whole.
    TRechteck frei = g;
    if (arbeitsflaeche && !leer(*arbeitsflaeche)
        && (monitore.size() <= 1 || arbeitsflaecheErzwingen))
        frei = schnitt(g, *arbeitsflaeche);
    // Qt scales by the logical DPI, but never down.
    const double faktor = std::max(1.0, xftDpi / 96.0);
    w = logisch(frei.breite, faktor);
    h = logisch(frei.hoehe, faktor);
}

TRechteck arbeitsflaecheAus(const std::array<std::uint32_t, 4> &werte)
{
    // From one start and a size to the two edges, each cut to X's bounds.
    auto kanten = [](std::uint32_t start, std::uint32_t groesse, int &von, int &laenge) {
        const long long s = static_cast<std::int32_t>(start);
        const long long g = std::max(0, static_cast<std::int32_t>(groesse));
        const long long a = std::clamp(s, xKanteMin, xKanteMax);
        const long long b = std::clamp(s + g, xKanteMin, xKanteMax);
        von = static_cast<int>(a);
        laenge = static_cast<int>(b - a);
    };
    TRechteck r;
    kanten(werte[0], werte[2], r.x, r.breite);
    kanten(werte[1], werte[3], r.y, r.hoehe);
    return r;
}

int xftDpiAus(std::string_view ressourcen)
{
    // One resource a line, "Xft.dpi:\t192"; the last one counts. Some desktops write a fraction.
    constexpr std::string_view name = "Xft.dpi:\t";
    int dpi = 0;
    while (!ressourcen.empty()) {
        const std::size_t ende = std::min(ressourcen.find('\n'), ressourcen.size());
        std::string_view zeile = ressourcen.substr(0, ende);
        ressourcen.remove_prefix(std::min(ende + 1, ressourcen.size()));
        if (!zeile.starts_with(name))
            continue;
        zeile.remove_prefix(name.size());
        int ganz = 0;
        if (ganzeZahl(zeile, ganz)) {
            dpi = ganz;
        } else if (const auto punkt = zeile.find('.'); punkt != std::string_view::npos
                   && ganzeZahl(zeile.substr(0, punkt), ganz) && std::abs(ganz) < 1000000) {
            // "143.6", read by hand (not every standard library reads doubles with from_chars):
            // the first decimal decides the rounding, half away from zero.
            const std::string_view rest = zeile.substr(punkt + 1);
            if (!rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
                    return c >= '0' && c <= '9';
                }))
                dpi = ganz + (rest[0] >= '5' ? (zeile.starts_with('-') ? -1 : 1) : 0);
        }
    }
    return dpi;
}

TXAntwort frageXServer(TXBildschirm &b)
{
    int nummer = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(
        xcb_connect(nullptr, &nummer), xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return TXAntwort::unerreichbar;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c.get()));
    for (int i = 0; i < nummer && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return TXAntwort::unvollstaendig;
    const xcb_screen_t &schirm = *it.data;
    b.breite = schirm.width_in_pixels;
    b.hoehe = schirm.height_in_pixels;

    // Every request goes out before its answer is awaited: three round trips in all.
    xcb_prefetch_extension_data(c.get(), &xcb_randr_id);
    constexpr std::string_view arbeit = "_NET_WORKAREA";
    const auto atomFrage = xcb_intern_atom(c.get(), 1, arbeit.size(), arbeit.data());
    const auto ressourcenFrage = xcb_get_property(
        c.get(), 0, schirm.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c.get(), &xcb_randr_id);
    const TAntwort<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c.get(), atomFrage, nullptr));

    const bool mitRandr = randr && randr->present;
    xcb_randr_query_version_cookie_t versionFrage {};
    xcb_randr_get_monitors_cookie_t monitorFrage {};
    xcb_randr_get_output_primary_cookie_t primaerFrage {};
    if (mitRandr) {
        versionFrage = xcb_randr_query_version(c.get(), 1, 5);
        monitorFrage = xcb_randr_get_monitors(c.get(), schirm.root, 1);
        primaerFrage = xcb_randr_get_output_primary(c.get(), schirm.root);
    }
    xcb_get_property_cookie_t arbeitFrage {};
    if (atom && atom->atom != XCB_ATOM_NONE)
        arbeitFrage
            = xcb_get_property(c.get(), 0, schirm.root, atom->atom, XCB_ATOM_CARDINAL, 0, 1024);

    if (const TAntwort<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c.get(), ressourcenFrage, nullptr));
        r && r->format == 8 && r->type == XCB_ATOM_STRING) {
        b.xftDpi
            = xftDpiAus(std::string_view(static_cast<const char *>(xcb_get_property_value(r.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(r.get()))));
    }
    if (arbeitFrage.sequence) {
        const TAntwort<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c.get(), arbeitFrage, nullptr));
        if (r && r->type == XCB_ATOM_CARDINAL && r->format == 32 && r->value_len >= 4) {
            const auto *w = static_cast<const std::uint32_t *>(xcb_get_property_value(r.get()));
            b.arbeitsflaeche = arbeitsflaecheAus({w[0], w[1], w[2], w[3]});
        }
    }
    if (!mitRandr)
        return TXAntwort::gelesen; // Qt then shows one screen as large as the X screen

    const TAntwort<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(c.get(), versionFrage, nullptr));
    const TAntwort<xcb_randr_get_monitors_reply_t> monitore(
        xcb_randr_get_monitors_reply(c.get(), monitorFrage, nullptr));
    const TAntwort<xcb_randr_get_output_primary_reply_t> primaer(
        xcb_randr_get_output_primary_reply(c.get(), primaerFrage, nullptr));
    if (!version || version->major_version != 1)
        return TXAntwort::unvollstaendig;
    if (version->minor_version < 2)
        return TXAntwort::gelesen; // too old for Qt to use: one screen of the X screen's size
    // RandR 1.2 to 1.4 name no monitors; Qt then goes by outputs and CRTCs. Servers that old
    // are rare; Qt's own screen is asked instead.
    if (version->minor_version < 5 || !monitore)
        return TXAntwort::unvollstaendig;
    b.monitorliste = true;
    const xcb_randr_output_t primaerAusgang = primaer ? primaer->output : XCB_NONE;
    for (auto m = xcb_randr_get_monitors_monitors_iterator(monitore.get()); m.rem;
         xcb_randr_monitor_info_next(&m)) {
        const xcb_randr_output_t *ausgaenge = xcb_randr_monitor_info_outputs(m.data);
        const int n = xcb_randr_monitor_info_outputs_length(m.data);
        const bool zeigtPrimaeren = primaerAusgang != XCB_NONE
            && std::find(ausgaenge, ausgaenge + n, primaerAusgang) != ausgaenge + n;
        b.monitore.push_back({{m.data->x, m.data->y, m.data->width, m.data->height},
            m.data->primary != 0 || zeigtPrimaeren});
    }
    return TXAntwort::gelesen;
}

} // namespace kelvora
