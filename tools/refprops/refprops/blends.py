"""The blends' nominal compositions, and the mixture model checked on the blends that also have a
pseudo-pure equation of state in the reference data (R404A, R407C, R507A), and against the
program's own rows where it has them.

A blend's composition is given by mass (its ASHRAE designation); the model works in mole
fractions, x_i = (w_i / M_i) / sum_j (w_j / M_j) with the components' molar masses."""

import numpy as np

from refprops import blend_fluid, blend_transport, eos, mixture, program, transport

ZERO_C = 273.15
# Nominal compositions, mass fractions, by ASHRAE designation.
NOMINAL = {
    "R404A": {"R125": 0.44, "R143a": 0.52, "R134a": 0.04},
    "R407C": {"R32": 0.23, "R125": 0.25, "R134a": 0.52},
    "R507A": {"R125": 0.50, "R143a": 0.50},
    "R448A": {"R32": 0.26, "R125": 0.26, "R1234yf": 0.20, "R134a": 0.21, "R1234ze(E)": 0.07},
    "R449A": {"R32": 0.243, "R125": 0.247, "R1234yf": 0.253, "R134a": 0.257},
    "R452A": {"R32": 0.11, "R125": 0.59, "R1234yf": 0.30},
    "R454C": {"R32": 0.215, "R1234yf": 0.785},
    "R513A": {"R1234yf": 0.56, "R134a": 0.44},
}
# The blends that also have a pseudo-pure equation of state of their own, checked against it.
CHECKED = ("R404A", "R407C", "R507A")
# The blends fitted from the mixture model: no equation of their own in the data.
FITTED = ("R448A", "R449A", "R452A", "R454C", "R513A")
T_FROM, T_TO = -50, 40  # degC, the range of the check


def fluid(name, data_dir=None):
    """The blend of nominal composition as a fluid to fit (blend_fluid.BlendFluid)."""
    mix, x, _ = blend(name, data_dir)
    return blend_fluid.BlendFluid(mix, x)


def blend(name, data_dir=None):
    """(Mixture, mole fractions) from the nominal mass composition, and the mole fractions of
    predefined_mixtures.json for the same blend, in the same component order."""
    w = NOMINAL[name]
    mix = mixture.Mixture(list(w), data_dir)
    x = mixture.mole_fractions(list(w.values()), mix.M)
    ref_mix, ref_x = mixture.predefined(name, data_dir)
    order = [[c.file for c in ref_mix.comps].index(c.file) for c in mix.comps]
    return mix, x, ref_x[order]


def compare(name, program_rows, data_dir=None, step=5):
    """Per saturation temperature from T_FROM to T_TO (degC): the mixture model's bubble and
    dew pressures (kPa), bubble liquid enthalpy (kJ/kg, IIR reference) and dew vapour density
    (kg/m3), with the same from the pseudo-pure equation and from the program's row (None
    where the program has no row)."""
    mix, x, _ = blend(name, data_dir)
    B = mix.at(x)
    B.set_iir_reference()
    P = eos.load(name + ".json", data_dir)
    P.set_iir_reference()
    row = program_rows.get(name)
    out = []
    for t in range(T_FROM, T_TO + 1, step):
        T = t + ZERO_C
        L, V = B.saturation(T)
        PL, PV = P.saturation(T)
        r = {
            "t": t,
            "model": (L["p"] / 1e3, V["p"] / 1e3, L["h"] / 1e3, V["rho"]),
            "pseudo": (PL["p"] / 1e3, PV["p"] / 1e3, PL["h"] / 1e3, PV["rho"]),
            "program": None,
            # The other saturated properties the program's correlations take.
            "model_more": tuple(_more(L, V)),
            "pseudo_more": tuple(_more(PL, PV)),
        }
        if row is not None:
            e = program.evaluate(row, t)
            r["program"] = (e["PsatBubble"], e["PsatDew"], e["hLiq"], e["RhoVap"])
        out.append(r)
    return out


MORE = (  # (heading, relative: % of the model's value, else the difference in the unit)
    ("vapour h (kJ/kg)", False),
    ("liquid s (J/(kg K))", False),
    ("liquid density (%)", True),
    ("liquid cp (%)", True),
    ("vapour cp (%)", True),
)


def _more(L, V):
    return V["h"] / 1e3, L["s"], L["rho"], L["cp"], V["cp"]


def deviations(rows, against):
    """Largest deviations of `against` ('pseudo' or 'program') from the model over the rows:
    % for pressures and vapour density, kJ/kg for the liquid enthalpy; each (signed, t)."""
    out = []
    for k in range(4):
        devs = []
        for r in rows:
            if r[against] is None:
                return None
            m, o = r["model"][k], r[against][k]
            devs.append((o - m if k == 2 else 100 * (o / m - 1), r["t"]))
        out.append(max(devs, key=lambda d: abs(d[0])))
    return out


def composition_table(data_dir=None):
    lines = [
        "| Blend | components | mass fractions | mole fractions | largest difference from "
        "the data's mole fractions |",
        "|---|---|---|---|---|",
    ]
    for name, w in NOMINAL.items():
        mix, x, ref = blend(name, data_dir)
        lines.append(
            f"| {name} | {' / '.join(w)} | {' / '.join(f'{v:g}' for v in w.values())} | "
            f"{' / '.join(f'{v:.5f}' for v in x)} | {np.max(np.abs(x - ref)):.1e} |"
        )
    return "\n".join(lines)


def summary_table(results):
    """One row per blend and reference: the largest deviation of each quantity."""
    lines = [
        "| Blend | against | bubble p (%) | dew p (%) | liquid h (kJ/kg) | vapour density (%) |",
        "|---|---|---|---|---|---|",
    ]
    for name, rows in results:
        for against, words in (("pseudo", "pseudo-pure equation"), ("program", "program's row")):
            d = deviations(rows, against)
            if d is None:
                cells = ["no row in the program"] + ["-"] * 3
            else:
                cells = [f"{v:+.3f} at {t}" if k != 2 else f"{v:+.2f} at {t}"
                         for k, (v, t) in enumerate(d)]
            lines.append(f"| {name} | {words} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def detail_table(name, rows, every=10):
    """The model's values every `every` K beside the pseudo-pure equation's and the program's."""
    has_prog = rows[0]["program"] is not None
    head = ("| t (degC) | bubble p, model (kPa) | pseudo-pure | program | dew p, model (kPa) | "
            "pseudo-pure | program | liquid h, model (kJ/kg) | pseudo-pure | program | "
            "vapour density, model (kg/m3) | pseudo-pure | program |")
    lines = [f"**{name}**", "", head, "|---" * 13 + "|"]
    fmt = ("{:.2f}", "{:.2f}", "{:.2f}", "{:.3f}")
    for r in rows:
        if r["t"] % every:
            continue
        cells = [str(r["t"])]
        for k in range(4):
            cells.append(fmt[k].format(r["model"][k]))
            cells.append(fmt[k].format(r["pseudo"][k]))
            cells.append(fmt[k].format(r["program"][k]) if has_prog else "-")
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def more_table(results):
    """The pseudo-pure equation's other saturated properties against the model's: largest
    deviation over the rows, signed, with the temperature."""
    lines = ["| Blend | " + " | ".join(h for h, _ in MORE) + " |", "|---" * (len(MORE) + 1) + "|"]
    for name, rows in results:
        cells = []
        for k, (_, rel) in enumerate(MORE):
            devs = []
            for r in rows:
                m, o = r["model_more"][k], r["pseudo_more"][k]
                devs.append((100 * (o / m - 1) if rel else o - m, r["t"]))
            v, t = max(devs, key=lambda d: abs(d[0]))
            cells.append(f"{v:+.3f} at {t}" if rel or k == 0 else f"{v:+.2f} at {t}")
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


TRANSPORT = ("MuLiq", "MuVap", "kLiq", "kVap")


def transport_deviations(name, data_dir=None, step=10):
    """Largest deviation (%, signed, with its temperature) of the mixing rules
    (`blend_transport`) from the pseudo-pure blend's own transport models, over the saturated
    liquid and vapour from T_FROM to T_TO."""
    mix, x, _ = blend(name, data_dir)
    bt = blend_transport.BlendTransport(mix, x)
    P = eos.load(name + ".json", data_dir)
    tp = transport.Transport(P)
    devs = {q: [] for q in TRANSPORT}
    for t in range(T_FROM, T_TO + 1, step):
        T = t + ZERO_C
        L, V = P.saturation(T)
        ref = tp.saturated(T, L, V)
        got = bt.saturated(T)
        for q in TRANSPORT:
            devs[q].append((100 * (got[q] / ref[q] - 1), t))
    return {q: max(d, key=lambda v: abs(v[0])) for q, d in devs.items()}, bt.methods()


def transport_table(data_dir=None):
    lines = [
        "| Blend | liquid viscosity | vapour viscosity | liquid conductivity | "
        "vapour conductivity | components' methods (viscosity / conductivity) |",
        "|---|---|---|---|---|---|",
    ]
    for name in CHECKED:
        dev, methods = transport_deviations(name, data_dir)
        cells = [f"{dev[q][0]:+.1f} at {dev[q][1]}" for q in TRANSPORT]
        lines.append(f"| {name} | " + " | ".join(cells) + f" | {methods} |")
    return "\n".join(lines)
