"""The program's refrigerant correlations, read from its C++ coefficient files and evaluated
exactly as model/properties/refrigerant_state.cpp evaluates them."""

import math
import re

ZERO_C = 273.15
POLY_FIELDS = (
    "hLiq", "ZVap", "RhoLiq", "CpLiq", "CpVap", "sLiq", "MuLiq", "MuVap", "kLiq", "kVap",
)
SCALARS = ("Rgas", "Tcrit", "RhoCrit", "hfgRef", "WatsonN", "TRef")

_NUM = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"


def read_coefficients(path):
    """{name: {field: value}} for every `constexpr RefrigerantCoeffs kNAME{...};` in the file."""
    with open(path) as f:
        text = f.read()
    out = {}
    for m in re.finditer(r"RefrigerantCoeffs\s+k(\w+)\s*\{(.*?)\n\};", text, re.S):
        name, body = m.group(1), re.sub(r"//[^\n]*", "", m.group(2))
        row = {}
        for f in re.finditer(r"\.(\w+)\s*=\s*(\{[^}]*\}|[^,]+),", body):
            key, val = f.group(1), f.group(2)
            nums = [float(x) for x in re.findall(_NUM, val)]
            row[key] = nums if val.startswith("{") else nums[0]
        out[name] = row
    return out


def poly(a, x):
    return a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * a[4])))


def psat(c, T):
    """kPa at T in K."""
    return math.exp(c[0] + c[1] / T + c[2] * math.log(T) + c[3] * T * T)


def evaluate(r, t):
    """The program's saturated properties at t degC (SI-like units as the program uses)."""
    T = t + ZERO_C
    tc = r["Tcrit"] - ZERO_C
    hfg = r["hfgRef"] * max(0.0, (tc - t) / (tc - r["TRef"])) ** r["WatsonN"]
    pb, pd = psat(r["PsatBubble"], T), psat(r["PsatDew"], T)
    z = poly(r["ZVap"], t)
    hl = poly(r["hLiq"], t)
    sl = poly(r["sLiq"], t)
    return {
        "PsatBubble": pb,  # kPa
        "PsatDew": pd,
        "hLiq": hl,  # kJ/kg
        "hfg": hfg,
        "hVap": hl + hfg,
        "sLiq": sl,  # kJ/(kg K)
        "sVap": sl + hfg / T,
        "RhoLiq": r["RhoCrit"] * poly(r["RhoLiq"], (1 - T / r["Tcrit"]) ** (1 / 3)),
        "RhoVap": 1000 * pd / (z * r["Rgas"] * T),
        "ZVap": z,
        "CpLiq": poly(r["CpLiq"], t),
        "CpVap": poly(r["CpVap"], t),
    } | {  # transport: viscosity 1e-6 Pa s, conductivity W/(m K)
        q: poly(r[q], t) for q in ("MuLiq", "MuVap", "kLiq", "kVap") if q in r
    }
