"""A fluid's Helmholtz-energy equation of state, evaluated from its published terms.

The reduced Helmholtz energy alpha = a / (R T) = alpha0(tau, delta) + alphar(tau, delta), with
tau = Tr / T and delta = rho / rhor, is the sum of the terms listed in the fluid's file, each
evaluated from its `type`. Every term is written once, for complex arguments: first derivatives
come from the complex step (exact to rounding), second derivatives from a central difference of
the complex step. Properties are in SI units, molar inside, mass-based at the surface.
"""

import json
import math
import os

import numpy as np

STEP = 1e-100  # the complex step
DIFF = 1e-5  # relative step of the central difference for second derivatives


def _arr(term, key):
    return np.asarray(term[key], dtype=float)


class _Term:
    """One term of alpha0 or alphar: a function f(tau, delta) for complex tau and delta."""

    def __init__(self, term, Tr):
        self.kind = term["type"]
        self.t = term
        self.Tr = Tr
        k = self.kind
        if k in ("ResidualHelmholtzPower", "ResidualHelmholtzLemmon2005"):
            self.n, self.d, self.tt = _arr(term, "n"), _arr(term, "d"), _arr(term, "t")
            self.l = _arr(term, "l")
            self.m = _arr(term, "m") if "m" in term else np.zeros_like(self.n)
        elif k == "ResidualHelmholtzGaussian":
            self.n, self.d, self.tt = _arr(term, "n"), _arr(term, "d"), _arr(term, "t")
            self.eta, self.eps = _arr(term, "eta"), _arr(term, "epsilon")
            self.beta, self.gamma = _arr(term, "beta"), _arr(term, "gamma")
        elif k == "ResidualHelmholtzGaoB":
            self.n, self.d, self.tt = _arr(term, "n"), _arr(term, "d"), _arr(term, "t")
            self.eta, self.eps = _arr(term, "eta"), _arr(term, "epsilon")
            self.beta, self.gamma, self.b = _arr(term, "beta"), _arr(term, "gamma"), _arr(term, "b")
        elif k == "ResidualHelmholtzNonAnalytic":
            for key in ("n", "a", "b", "beta", "A", "B", "C", "D"):
                setattr(self, "na_" + key, _arr(term, key))
        elif k not in (
            "IdealGasHelmholtzLead",
            "IdealGasHelmholtzLogTau",
            "IdealGasHelmholtzPlanckEinstein",
            "IdealGasHelmholtzEnthalpyEntropyOffset",
            "IdealGasHelmholtzPower",
            "IdealGasHelmholtzCP0PolyT",
            "IdealGasHelmholtzCP0Constant",
        ):
            raise ValueError("term of unknown form: " + k)

    def __call__(self, tau, delta):
        k, t = self.kind, self.t
        if k == "IdealGasHelmholtzLead":
            return np.log(delta) + t["a1"] + t["a2"] * tau
        if k == "IdealGasHelmholtzEnthalpyEntropyOffset":
            return t["a1"] + t["a2"] * tau
        if k == "IdealGasHelmholtzLogTau":
            return t["a"] * np.log(tau)
        if k == "IdealGasHelmholtzPlanckEinstein":
            n, th = _arr(t, "n"), _arr(t, "t")
            return np.sum(n * np.log(1 - np.exp(-th * tau)))
        if k == "IdealGasHelmholtzPower":
            return np.sum(_arr(t, "n") * tau ** _arr(t, "t"))
        if k in ("IdealGasHelmholtzCP0PolyT", "IdealGasHelmholtzCP0Constant"):
            # cp0/R = sum c T^t: alpha0 gains (1/T) int cp0/R dT - int cp0/(R T) dT from T0.
            if k == "IdealGasHelmholtzCP0Constant":
                cs, ts = [t["cp_over_R"]], [0.0]
            else:
                cs, ts = t["c"], t["t"]
            T0, Tc = t["T0"], t["Tc"]
            T = Tc / tau
            out = 0
            for c, e in zip(cs, ts):
                if e == -1:
                    h = c * np.log(T / T0)
                else:
                    h = c * (T ** (e + 1) - T0 ** (e + 1)) / (e + 1)
                if e == 0:
                    s = c * np.log(T / T0)
                else:
                    s = c * (T**e - T0**e) / e
                out = out + h / T - s
            return out
        if k in ("ResidualHelmholtzPower", "ResidualHelmholtzLemmon2005"):
            v = self.n * delta**self.d * tau**self.tt
            v = v * np.where(self.l > 0, np.exp(-(delta ** self.l)), 1)
            v = v * np.where(self.m > 0, np.exp(-(tau ** self.m)), 1)
            return np.sum(v)
        if k == "ResidualHelmholtzGaussian":
            return np.sum(
                self.n
                * delta**self.d
                * tau**self.tt
                * np.exp(-self.eta * (delta - self.eps) ** 2 - self.beta * (tau - self.gamma) ** 2)
            )
        if k == "ResidualHelmholtzGaoB":
            return np.sum(
                self.n
                * delta**self.d
                * tau**self.tt
                * np.exp(
                    self.eta * (delta - self.eps) ** 2
                    + 1 / (self.beta * (tau - self.gamma) ** 2 + self.b)
                )
            )
        if k == "ResidualHelmholtzNonAnalytic":
            d2 = (delta - 1) ** 2
            theta = (1 - tau) + self.na_A * d2 ** (1 / (2 * self.na_beta))
            Delta = theta**2 + self.na_B * d2**self.na_a
            psi = np.exp(-self.na_C * d2 - self.na_D * (tau - 1) ** 2)
            return np.sum(self.na_n * Delta**self.na_b * delta * psi)
        raise AssertionError(k)


def _d1(f, tau, delta, wrt):
    """First derivative of f by the complex step."""
    if wrt == "t":
        return f(tau + 1j * STEP, delta).imag / STEP
    return f(tau, delta + 1j * STEP).imag / STEP


def _d2(f, tau, delta, a, b):
    """Second derivative d2f/(da db) as a central difference (in b) of the complex step (in a)."""
    if b == "t":
        h = DIFF * tau
        return (_d1(f, tau + h, delta, a) - _d1(f, tau - h, delta, a)) / (2 * h)
    h = DIFF * delta
    return (_d1(f, tau, delta + h, a) - _d1(f, tau, delta - h, a)) / (2 * h)


class Fluid:
    """One fluid of the reference data: its equation of state and ancillary equations."""

    def __init__(self, path):
        with open(path) as f:
            self.data = json.load(f)
        self.file = os.path.basename(path)
        self.data_dir = os.path.dirname(os.path.dirname(path))
        eos = self.data["EOS"][0]
        self.eos = eos
        self.M = eos["molar_mass"]  # kg/mol
        self.Ru = eos["gas_constant"]  # J/(mol K)
        self.R = self.Ru / self.M  # J/(kg K)
        red = eos["STATES"]["reducing"]
        self.Tr, self.rhor = red["T"], red["rhomolar"]
        crit = self.data["STATES"]["critical"]
        self.Tc, self.pc, self.rhoc_molar = crit["T"], crit["p"], crit["rhomolar"]
        self.rhoc = self.rhoc_molar * self.M
        self.acentric = eos["acentric"]
        self.pseudo_pure = bool(eos.get("pseudo_pure", False))
        self.Ttriple = eos.get("Ttriple", self.data["STATES"]["triple_liquid"]["T"])
        self.alpha0_terms = [_Term(t, self.Tr) for t in eos["alpha0"]]
        self.alphar_terms = [_Term(t, self.Tr) for t in eos["alphar"]]
        self.anc = self.data["ANCILLARIES"]
        self.h_offset = 0.0  # J/kg, added to every enthalpy (the reference state)
        self.s_offset = 0.0  # J/(kg K)

    # The two parts of the reduced Helmholtz energy.
    def alpha0(self, tau, delta):
        return sum(t(tau, delta) for t in self.alpha0_terms)

    def alphar(self, tau, delta):
        return sum(t(tau, delta) for t in self.alphar_terms)

    def state(self, T, rho):
        """Every property at T (K) and mass density rho (kg/m3), as a dict (SI, mass units)."""
        tau, delta = self.Tr / T, rho / self.M / self.rhor
        a0, ar = self.alpha0(tau, delta), self.alphar(tau, delta)
        a0_t = _d1(self.alpha0, tau, delta, "t")
        a0_tt = _d2(self.alpha0, tau, delta, "t", "t")
        ar_t = _d1(self.alphar, tau, delta, "t")
        ar_d = _d1(self.alphar, tau, delta, "d")
        ar_tt = _d2(self.alphar, tau, delta, "t", "t")
        ar_dd = _d2(self.alphar, tau, delta, "d", "d")
        ar_dt = _d2(self.alphar, tau, delta, "d", "t")
        R = self.R
        dZ = 1 + delta * ar_d
        cv = -(tau**2) * (a0_tt + ar_tt) * R
        num = (1 + delta * ar_d - delta * tau * ar_dt) ** 2
        den = 1 + 2 * delta * ar_d + delta**2 * ar_dd
        cp = cv + R * num / den
        w2 = R * T * (den - num / (tau**2 * (a0_tt + ar_tt)))
        return {
            "T": T,
            "rho": rho,
            "p": rho * R * T * dZ,
            "Z": dZ,
            "h": R * T * (tau * (a0_t + ar_t) + dZ) + self.h_offset,
            "s": R * (tau * (a0_t + ar_t) - a0 - ar) + self.s_offset,
            "cv": cv,
            "cp": cp,
            "w": math.sqrt(w2) if w2 > 0 else float("nan"),
            "g": R * T * (1 + a0 + ar + delta * ar_d) + self.h_offset - T * self.s_offset,
            "dpdrho": R * T * den,
            "sr": R * (tau * ar_t - ar),  # residual entropy, J/(kg K)
        }

    def cp0(self, T):
        """Ideal-gas specific heat, J/(kg K)."""
        tau = self.Tr / T
        return self.R * (1 - tau**2 * _d2(self.alpha0, tau, 1.0, "t", "t"))

    def pressure(self, T, rho):
        tau, delta = self.Tr / T, rho / self.M / self.rhor
        return rho * self.R * T * (1 + delta * _d1(self.alphar, tau, delta, "d"))

    # Ancillary equations of the fluid's file: pressures in Pa, densities in kg/m3.
    def ancillary(self, name, T):
        a = self.anc[name]
        n, t = np.asarray(a["n"]), np.asarray(a["t"])
        Tr = a["T_r"]
        theta = 1 - T / Tr
        s = float(np.sum(n * theta**t))
        if a.get("using_tau_r"):
            s *= Tr / T
        kind = a["type"]
        if kind == "rhoLnoexp":
            v = a["reducing_value"] * (1 + s)
        else:
            v = a["reducing_value"] * math.exp(s)
        return v * self.M if name.startswith("rho") else v

    def p_bubble_anc(self, T):
        return self.ancillary("pL" if "pL" in self.anc else "pS", T)

    def p_dew_anc(self, T):
        return self.ancillary("pV" if "pV" in self.anc else "pS", T)

    def density_at(self, T, p, rho0):
        """The density at T and p by Newton's method from rho0 (liquid or vapour side)."""
        rho = rho0
        for _ in range(100):
            st = self.state(T, rho)
            step = (st["p"] - p) / st["dpdrho"]
            if st["dpdrho"] <= 0:
                step = math.copysign(0.02 * rho, st["p"] - p)
            new = rho - step
            if new <= 0:
                new = rho / 2
            if abs(new - rho) < 1e-12 * rho:
                return new
            rho = new
        raise RuntimeError(f"{self.file}: no density at T={T} p={p}")

    def saturation(self, T):
        """Saturated liquid and vapour states at T (K): (liquid, vapour).

        A pure fluid: equal pressure and Gibbs energy, by Newton's method on the two densities
        started from the ancillary densities. A pseudo-pure blend: its equation gives no glide,
        so the bubble and dew pressures are its published bubble and dew equations, and each
        phase is the equation's state at its pressure.
        """
        if self.pseudo_pure:
            pl, pv = self.p_bubble_anc(T), self.p_dew_anc(T)
            rl = self.density_at(T, pl, self.ancillary("rhoL", T))
            rv = self.density_at(T, pv, self.ancillary("rhoV", T))
            return self.state(T, rl), self.state(T, rv)
        rl, rv = self.ancillary("rhoL", T), self.ancillary("rhoV", T)
        for _ in range(60):
            L, V = self.state(T, rl), self.state(T, rv)
            # Residuals: p_L - p_V and g_L - g_V; dg/drho = (dp/drho) / rho at constant T.
            f1, f2 = L["p"] - V["p"], L["g"] - V["g"]
            J = np.array(
                [[L["dpdrho"], -V["dpdrho"]], [L["dpdrho"] / rl, -V["dpdrho"] / rv]]
            )
            drl, drv = np.linalg.solve(J, [-f1, -f2])
            scale = 1.0
            while rl + scale * drl <= rv + scale * drv or rv + scale * drv <= 0:
                scale /= 2
            rl, rv = rl + scale * drl, rv + scale * drv
            if abs(drl) < 1e-11 * rl and abs(drv) < 1e-11 * rv:
                break
        else:
            raise RuntimeError(f"{self.file}: saturation did not converge at T={T}")
        return self.state(T, rl), self.state(T, rv)

    def set_iir_reference(self):
        """The reference state of refrigeration engineering (IIR): saturated (bubble) liquid at
        0 degC has h = 200 kJ/kg and s = 1 kJ/(kg K)."""
        self.h_offset = self.s_offset = 0.0
        L, _ = self.saturation(273.15)
        self.h_offset = 200e3 - L["h"]
        self.s_offset = 1e3 - L["s"]


DATA_DIR = os.environ.get(
    "TARROW_REFRIGERANT_DATA",
    os.path.normpath(
        os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "shared", "refrigerant-data")
    ),
)


def load(file_name, data_dir=None):
    return Fluid(os.path.join(data_dir or DATA_DIR, "fluids", file_name))
