"""Saturation tables from the equation of state, the program's correlation forms fitted to them,
and the largest deviations of any correlation set (fitted or the program's own) from them."""


import math

import numpy as np

from refprops import program

ZERO_C = 273.15
T_LOW = -50.0  # degC, the lowest evaporating temperature the program uses
CUTOUT_MARGIN = 5.0  # K, the condenser cut-out below the critical temperature
T_REF = -40.0  # degC, reference temperature of the latent heat (as the program's fits)


def temperature_range(F, step=1.0):
    """Saturation temperatures in degC from -50 to the cut-out, Tcrit - 5."""
    top = F.Tc - ZERO_C - CUTOUT_MARGIN
    ts = list(np.arange(T_LOW, top, step))
    if top - ts[-1] > 1e-9:
        ts.append(top)
    return np.asarray(ts)


def saturation_table(F, ts, tr=None):
    """The equation of state's saturated properties at each t (degC), in the program's units.

    The liquid is at its bubble point and the vapour at its dew point, both at t: for a blend
    with glide the latent heat is the dew vapour's enthalpy less the bubble liquid's at the same
    temperature, as the program's blend fits take it."""
    rows = []
    for t in ts:
        T = t + ZERO_C
        L, V = F.saturation(T)
        extra = {}
        if tr is not None:
            extra = tr.saturated(T, L, V)
            extra["MuLiq"] *= 1e6  # 1e-6 Pa s
            extra["MuVap"] *= 1e6
        rows.append(
            extra
            | {
                "t": t,
                "PsatBubble": L["p"] / 1e3,
                "PsatDew": V["p"] / 1e3,
                "hLiq": L["h"] / 1e3,
                "hVap": V["h"] / 1e3,
                "hfg": (V["h"] - L["h"]) / 1e3,
                "sLiq": L["s"] / 1e3,
                "sVap": V["s"] / 1e3,
                "RhoLiq": L["rho"],
                "RhoVap": V["rho"],
                "ZVap": V["p"] / (V["rho"] * F.R * T),
                "CpLiq": L["cp"] / 1e3,
                "CpVap": V["cp"] / 1e3,
            }
        )
    return {k: np.array([r[k] for r in rows]) for k in rows[0]}


def _lsq(A, y, w):
    coef, *_ = np.linalg.lstsq(A * w[:, None], y * w, rcond=None)
    return coef


def _minimax(A, y, w, rounds=40):
    """Weighted least squares reweighted towards the largest residuals (Lawson's method), so
    the largest deviation over the range is small rather than the mean square."""
    u = np.ones_like(y)
    coef = _lsq(A, y, w)
    best = (np.max(np.abs((A @ coef - y) * w)), coef)
    for _ in range(rounds):
        r = np.abs((A @ coef - y) * w)
        u = u * (r + 1e-300)
        u /= u.sum()
        coef = _lsq(A, y, w * np.sqrt(u))
        err = np.max(np.abs((A @ coef - y) * w))
        if err < best[0]:
            best = (err, coef)
    return best[1]


def fit_psat(ts, p):
    """A, B, C, D of ln p = A + B/T + C ln T + D T^2 (p in kPa), for the smallest relative
    deviation."""
    T = ts + ZERO_C
    A = np.column_stack([np.ones_like(T), 1 / T, np.log(T), T * T])
    # Columns scaled for conditioning; the coefficients are scaled back.
    s = np.abs(A).max(axis=0)
    c = _minimax(A / s, np.log(p), np.ones_like(T))
    return list(c / s)


def fit_poly(x, y, relative=True, weight=None):
    """a0..a4 of the quartic in x, for the smallest relative (or absolute) deviation, each
    point's deviation scaled by its weight."""
    A = np.column_stack([x**k for k in range(5)])
    s = np.maximum(np.abs(A).max(axis=0), 1e-300)
    w = 1 / np.abs(y) if relative else np.ones_like(y)
    if weight is not None:
        w = w * weight
    return list(_minimax(A / s, y, w) / s)


def cp_weight(ts, tc):
    """Weights of the specific heat and conductivity fits. The saturated cp (and with it the
    conductivity, by its critical enhancement) rises without bound towards the
    critical point, which a quartic in t cannot follow: the fit holds the range up to 30 K
    below the critical temperature (every evaporator, and condensers to the usual 40-60 degC)
    and lets the last 25 K before the cut-out go, their weight falling to 0.1."""
    return np.clip(1 - 0.9 * (ts - (tc - 30)) / 25, 0.1, 1)


def fit_fluid(F, tab):
    """The program's correlation set for fluid F from its saturation table."""
    ts = tab["t"]
    T = ts + ZERO_C
    tc = F.Tc - ZERO_C
    h_liq = fit_poly(ts, tab["hLiq"], relative=False)
    # Watson: hfg = hfgRef ((tc - t) / (tc - TRef))^n. The program's vapour enthalpy is the
    # liquid fit plus this latent heat, so hfgRef and n are fitted to what the vapour enthalpy
    # needs on top of the liquid fit, for the smallest deviation in kJ/kg (each point of the fit
    # in ln hfg weighted by hfg).
    need = tab["hVap"] - np.array([program.poly(h_liq, t) for t in ts])
    x = np.log((tc - ts) / (tc - T_REF))
    A = np.column_stack([np.ones_like(x), x])
    a, n = (float(v) for v in _minimax(A, np.log(need), need))
    hfg_ref = math.exp(a)
    tau = (1 - T / F.Tc) ** (1 / 3)
    coeffs = {
        "PsatBubble": fit_psat(ts, tab["PsatBubble"]),
        "PsatDew": fit_psat(ts, tab["PsatDew"]),
        # Enthalpy and entropy absolute: their zero is the reference state's, not physical.
        "hLiq": h_liq,
        "ZVap": fit_poly(ts, tab["ZVap"]),
        "RhoLiq": fit_poly(tau, tab["RhoLiq"] / F.rhoc),
        "CpLiq": fit_poly(ts, tab["CpLiq"], weight=cp_weight(ts, tc)),
        "CpVap": fit_poly(ts, tab["CpVap"], weight=cp_weight(ts, tc)),
        "sLiq": fit_poly(ts, tab["sLiq"], relative=False),
        "MuLiq": fit_poly(ts, tab["MuLiq"]),
        "MuVap": fit_poly(ts, tab["MuVap"]),
        "kLiq": fit_poly(ts, tab["kLiq"], weight=cp_weight(ts, tc)),
        "kVap": fit_poly(ts, tab["kVap"], weight=cp_weight(ts, tc)),
        "Rgas": F.R,
        "Tcrit": F.Tc,
        "RhoCrit": F.rhoc,
        "hfgRef": hfg_ref,
        "WatsonN": n,
        "TRef": T_REF,
    }
    if not F.pseudo_pure:
        # One curve for a fluid that boils at one temperature: the program then evaluates it once.
        coeffs["PsatDew"] = coeffs["PsatBubble"]
    return coeffs


# Quantities compared, with how a deviation is measured: "%" relative to the equation's value,
# or an absolute difference in the quantity's unit.
QUANTITIES = [
    ("PsatBubble", "%", "bubble pressure"),
    ("PsatDew", "%", "dew pressure"),
    ("hLiq", "kJ/kg", "liquid enthalpy"),
    ("hfg", "%", "latent heat"),
    ("hVap", "kJ/kg", "vapour enthalpy"),
    ("sLiq", "J/(kg K)", "liquid entropy"),
    ("sVap", "J/(kg K)", "vapour entropy"),
    ("RhoLiq", "%", "liquid density"),
    ("RhoVap", "%", "vapour density"),
    ("CpLiq", "%", "liquid cp"),
    ("CpVap", "%", "vapour cp"),
    ("MuLiq", "%", "liquid viscosity"),
    ("MuVap", "%", "vapour viscosity"),
    ("kLiq", "%", "liquid conductivity"),
    ("kVap", "%", "vapour conductivity"),
]


def deviations(coeffs, tab):
    """{quantity: (largest deviation, t where it occurs, signed value)} of a correlation set
    against the saturation table, the correlation evaluated as the program evaluates it."""
    out = {}
    prog = [program.evaluate(coeffs, t) for t in tab["t"]]
    for q, unit, _ in QUANTITIES:
        fit = np.array([p[q] for p in prog])
        ref = tab[q]
        if unit == "%":
            d = 100 * (fit - ref) / ref
        elif unit == "J/(kg K)":
            d = 1000 * (fit - ref)
        else:
            d = fit - ref
        i = int(np.argmax(np.abs(d)))
        out[q] = (abs(float(d[i])), float(tab["t"][i]), float(d[i]))
    return out


def deviation_at(coeffs, tab, q, t):
    """The signed deviation of quantity q at the table's temperature t."""
    i = int(np.argmin(np.abs(tab["t"] - t)))
    unit = dict((a, b) for a, b, _ in QUANTITIES)[q]
    fit = program.evaluate(coeffs, float(tab["t"][i]))[q]
    ref = tab[q][i]
    if unit == "%":
        return 100 * (fit - ref) / ref
    return (1000 if unit == "J/(kg K)" else 1) * (fit - ref)


def check_source(F):
    """The equation of state against the values its source gives: critical pressure at the
    critical temperature and density, the normal boiling point, and the ancillary pressure and
    densities over the program's range against their stated largest deviation."""
    out = {"pc": 100 * (F.pressure(F.Tc, F.rhoc) / F.pc - 1)}
    # Normal boiling point: the bubble temperature at 101.325 kPa, by the secant method.
    Tb, Tb0 = 240.0, 250.0
    fb = F.saturation(Tb)[0]["p"] - 101325
    fb0 = F.saturation(Tb0)[0]["p"] - 101325
    for _ in range(50):
        Tn = Tb - fb * (Tb - Tb0) / (fb - fb0)
        Tb0, fb0, Tb = Tb, fb, Tn
        fb = F.saturation(Tb)[0]["p"] - 101325
        if abs(Tb - Tb0) < 1e-7:
            break
    # A fluid whose triple point is above 101.325 kPa (CO2) has no normal boiling point.
    out["Tnbp"] = Tb if Tb > F.Ttriple else None
    ts = temperature_range(F, 2.0)
    for name, phase, key in (
        ("pS", 0, "p"), ("pL", 0, "p"), ("pV", 1, "p"), ("rhoL", 0, "rho"), ("rhoV", 1, "rho"),
    ):
        if name not in F.anc:
            continue
        worst = 0.0
        for t in ts:
            T = t + ZERO_C
            st = F.saturation(T)[phase if name != "pS" else 0]
            d = 100 * (F.ancillary(name, T) / st[key] - 1)
            worst = max(worst, abs(d))
        stated = F.anc[name].get("max_abserror_percentage")
        out[name] = (worst, stated)
    return out
