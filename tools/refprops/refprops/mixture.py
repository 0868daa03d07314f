"""A refrigerant blend by the multi-fluid Helmholtz-energy mixture model, from its components'
equations of state.

For mole fractions x at temperature T and molar density rho, the reduced Helmholtz energy is

    alpha = sum_i x_i [alpha0_i(Tr_i / T, rho / rhor_i) + ln x_i]                 (ideal gas)
          + sum_i x_i alphar_i(tau, delta)                                      (components)
          + sum_i sum_j>i x_i x_j F_ij alphar_ij(tau, delta)                    (departure)

with tau = Tr(x) / T and delta = rho / rhor(x), the mixture's reducing temperature and density:

    Tr(x)     = sum_i x_i^2 Tr_i + sum_i sum_j>i 2 x_i x_j betaT gammaT
                (x_i + x_j) / (betaT^2 x_i + x_j) sqrt(Tr_i Tr_j)
    1/rhor(x) = sum_i x_i^2 / rhor_i + sum_i sum_j>i 2 x_i x_j betaV gammaV
                (x_i + x_j) / (betaV^2 x_i + x_j) (rhor_i^(-1/3) + rhor_j^(-1/3))^3 / 8

(Tr_i, rhor_i: each component's reducing state). The hydrofluorocarbon pairs of the data give
the older linear form instead, Tr = sum x_i Tr_i + sum_{i<j} x_i x_j xi_ij (xi in K) and
1/rhor = sum x_i / rhor_i + sum_{i<j} x_i x_j zeta_ij (zeta in m3/mol); because the mole
fractions add to one, that form is the one above with betaT = betaV = 1 and
gammaT = (Tr_i + Tr_j + xi) / (2 sqrt(Tr_i Tr_j)),
gammaV = 4 (1/rhor_i + 1/rhor_j + zeta) / (rhor_i^(-1/3) + rhor_j^(-1/3))^3, exactly.

At a fixed composition the blend is a fluid of (tau, delta) like a pure one, so its properties
come from `eos.Fluid`'s own formulas (`Blend` below lends them). Fugacity coefficients are the
analytic derivative ln phi_i = d(n alphar)/dn_i at constant T, V and n_j (j != i), less ln Z,
taken by the complex step in the mole number n_i: every term is written for complex
arguments, so the derivative is exact to rounding, with no step size to choose.
"""

import json
import math
import os

import numpy as np

from refprops import eos

STEP = 1e-100  # the complex step in a mole number
ZERO_C = 273.15


def mole_fractions(mass_fractions, molar_masses):
    """Mole fractions from mass fractions: x_i = (w_i / M_i) / sum_j (w_j / M_j)."""
    n = np.asarray(mass_fractions, dtype=float) / np.asarray(molar_masses, dtype=float)
    return n / n.sum()


def mass_fractions(mole_fractions_, molar_masses):
    m = np.asarray(mole_fractions_, dtype=float) * np.asarray(molar_masses, dtype=float)
    return m / m.sum()


class NoPhase(RuntimeError):
    """No density of the wanted phase (liquid or vapour) at the given T and p."""

    def __init__(self, phase, message):
        super().__init__(message)
        self.phase = phase


class _Departure:
    """A binary departure function alphar_ij(tau, delta) of the `Exponential` form:
    sum n delta^d tau^t exp(-delta^l), the exponential absent where l = 0."""

    def __init__(self, data):
        if data["type"] != "Exponential":
            raise ValueError("departure function of unknown form: " + data["type"])
        self.n, self.t = np.asarray(data["n"], float), np.asarray(data["t"], float)
        self.d, self.l = np.asarray(data["d"], float), np.asarray(data["l"], float)

    def __call__(self, tau, delta):
        v = self.n * delta**self.d * tau**self.t
        return np.sum(v * np.where(self.l > 0, np.exp(-(delta**self.l)), 1))


class _Pair:
    """The interaction of components i < j: reducing-function parameters and departure."""

    def __init__(self, data, Fi, Fj, departures):
        if "betaT" in data:
            self.betaT, self.gammaT = data["betaT"], data["gammaT"]
            self.betaV, self.gammaV = data["betaV"], data["gammaV"]
        else:  # the linear form: see the module's note
            vi, vj = 1 / Fi.rhor, 1 / Fj.rhor
            self.betaT = self.betaV = 1.0
            self.gammaT = (Fi.Tr + Fj.Tr + data["xi"]) / (2 * math.sqrt(Fi.Tr * Fj.Tr))
            self.gammaV = 4 * (vi + vj + data["zeta"]) / (vi ** (1 / 3) + vj ** (1 / 3)) ** 3
        self.F = data.get("F", 0.0)
        self.departure = _Departure(departures[data["function"]]) if self.F != 0 else None


def _combine(beta, gamma, xi, xj, Yij):
    s = xi + xj
    if s == 0:
        return 0
    return 2 * xi * xj * beta * gamma * s / (beta**2 * xi + xj) * Yij


def _find(names_or_cas, fluids):
    key = names_or_cas.upper()
    for F in fluids:
        info = F.data["INFO"]
        names = [info["NAME"], info["CAS"], info.get("REFPROP_NAME", "")] + info.get("ALIASES", [])
        if key in (n.upper() for n in names):
            return F
    raise KeyError("no fluid in the reference data named " + names_or_cas)


class Mixture:
    """The components of a blend and their binary interactions (composition not fixed)."""

    def __init__(self, components, data_dir=None):
        """components: Fluid objects, or names of fluids of the reference data."""
        data_dir = data_dir or eos.DATA_DIR
        if any(isinstance(c, str) for c in components):
            folder = os.path.join(data_dir, "fluids")
            pool = [eos.load(f, data_dir) for f in sorted(os.listdir(folder)) if f.endswith(".json")]
            components = [c if not isinstance(c, str) else _find(c, pool) for c in components]
        self.comps = list(components)
        mix_dir = os.path.join(data_dir, "mixtures")
        with open(os.path.join(mix_dir, "mixture_departure_functions.json")) as f:
            departures = {d["Name"]: d for d in json.load(f)}
        with open(os.path.join(mix_dir, "mixture_binary_pairs.json")) as f:
            pairs = json.load(f)
        cas = [c.data["INFO"]["CAS"] for c in self.comps]
        self.pairs = {}
        for i in range(len(cas)):
            for j in range(i + 1, len(cas)):
                self.pairs[i, j] = self._pair(i, j, cas, pairs, departures)
        self.M = np.array([c.M for c in self.comps])
        self.Ru = np.array([c.Ru for c in self.comps])
        self.Tr = np.array([c.Tr for c in self.comps])
        self.rhor = np.array([c.rhor for c in self.comps])

    def _pair(self, i, j, cas, pairs, departures):
        Fi, Fj = self.comps[i], self.comps[j]
        for p in pairs:
            if (p["CAS1"], p["CAS2"]) == (cas[i], cas[j]):
                return _Pair(p, Fi, Fj, departures)
            if (p["CAS1"], p["CAS2"]) == (cas[j], cas[i]):
                # The pair is given the other way round: Y_ji = Y_ij with beta -> 1 / beta.
                q = _Pair(p, Fj, Fi, departures)
                q.betaT, q.betaV = 1 / q.betaT, 1 / q.betaV
                return q
        raise KeyError(f"no binary parameters for {Fi.file} and {Fj.file}")

    # The model, for any composition (complex mole fractions allowed, for the complex step).
    def reducing(self, x):
        """The mixture's reducing temperature (K) and molar density (mol/m3)."""
        Tr = sum(x[i] ** 2 * self.Tr[i] for i in range(len(x)))
        vr = sum(x[i] ** 2 / self.rhor[i] for i in range(len(x)))
        for (i, j), p in self.pairs.items():
            Tij = math.sqrt(self.Tr[i] * self.Tr[j])
            vij = (self.rhor[i] ** (-1 / 3) + self.rhor[j] ** (-1 / 3)) ** 3 / 8
            Tr = Tr + _combine(p.betaT, p.gammaT, x[i], x[j], Tij)
            vr = vr + _combine(p.betaV, p.gammaV, x[i], x[j], vij)
        return Tr, 1 / vr

    def alphar(self, tau, delta, x):
        out = sum(x[i] * self.comps[i].alphar(tau, delta) for i in range(len(x)) if x[i] != 0)
        for (i, j), p in self.pairs.items():
            if p.departure is not None:
                out = out + x[i] * x[j] * p.F * p.departure(tau, delta)
        return out

    def ln_phi(self, T, rho, x):
        """Fugacity coefficients' logarithms at T (K), molar density rho (mol/m3) and mole
        fractions x: d(n alphar)/dn_i at constant T and V by the complex step, less ln Z."""
        x = np.asarray(x, dtype=float)
        Tr, rhor = self.reducing(x)
        tau, delta = Tr / T, rho / rhor
        Z = 1 + delta * eos._d1(lambda t, d: self.alphar(t, d, x), tau, delta, "d")
        out = np.empty(len(x))
        for i in range(len(x)):
            n = x.astype(complex)
            n[i] += 1j * STEP
            N = n.sum()
            xn = n / N
            Trn, rhorn = self.reducing(xn)
            # V is held at 1 / rho (for one mole), so the molar density is N rho.
            out[i] = (N * self.alphar(Trn / T, N * rho / rhorn, xn)).imag / STEP
        return out - math.log(Z)

    def at(self, x):
        return Blend(self, x)

    # Phase equilibrium.
    def wilson(self, T):
        """Wilson's estimate K_i p (Pa): the K-value is this over the pressure."""
        return np.array([
            c.pc * math.exp(5.373 * (1 + c.acentric) * (1 - c.Tc / T)) for c in self.comps
        ])

    def _phases(self, T, p, x, y, guess):
        """ln phi of liquid x and vapour y at T and p, and the two molar densities."""
        rl = self.at(x).density_molar(T, p, "liquid", guess[0])
        rv = self.at(y).density_molar(T, p, "vapour", guess[1])
        return self.ln_phi(T, rl, x), self.ln_phi(T, rv, y), (rl, rv)

    def saturation(self, T, z, kind):
        """The bubble point ('bubble': z is the liquid) or dew point ('dew': z is the vapour)
        of a blend of mole fractions z at T (K).

        Returns (p in Pa, liquid mole fractions, vapour mole fractions, liquid and vapour molar
        densities). Successive substitution from Wilson's K-values, then Newton's method on
        ln K_i and ln p with a finite-difference Jacobian; the incipient phase is normalised.
        """
        z = np.asarray(z, dtype=float) / np.sum(z)
        k = self.wilson(T)
        p = float(z @ k) if kind == "bubble" else float(1 / np.sum(z / k))
        lnK = np.log(k / p)
        guess = (None, None)

        def split(lnK):
            w = z * np.exp(lnK) if kind == "bubble" else z / np.exp(lnK)
            return w, w / w.sum()

        def residual(lnK, lnp):
            w, wn = split(lnK)
            x, y = (z, wn) if kind == "bubble" else (wn, z)
            fl, fv, dens = self._phases(T, math.exp(lnp), x, y, guess)
            return np.append(lnK + fv - fl, math.log(w.sum())), dens

        # Successive substitution: K from the fugacity coefficients, p from the incipient
        # phase's mole fractions adding to one (K is nearly inversely proportional to p).
        p_prev = None
        for _ in range(200):
            w, wn = split(lnK)
            x, y = (z, wn) if kind == "bubble" else (wn, z)
            try:
                fl, fv, guess = self._phases(T, p, x, y, guess)
            except NoPhase as e:
                # Near the critical point Wilson's pressure, or a step, can overshoot to where
                # one phase has no density: step back halfway, or 3 % towards that phase.
                if p_prev is not None:
                    p = 0.5 * (p_prev + p)
                else:
                    p *= 0.97 if e.phase == "vapour" else 1.03
                continue
            lnK_new = fl - fv
            w, _ = split(lnK_new)
            p_prev = p
            p = p * w.sum() if kind == "bubble" else p / w.sum()
            step = np.max(np.abs(lnK_new - lnK))
            lnK = lnK_new
            if step < 1e-6 and abs(w.sum() - 1) < 1e-6:
                break
        else:
            raise RuntimeError(f"{kind} point at T={T}: successive substitution did not settle")

        u = np.append(lnK, math.log(p))
        for _ in range(20):
            f, guess = residual(u[:-1], u[-1])
            # Rounding in the density solutions leaves some 1e-12 in ln f: 1e-10 is converged.
            if np.max(np.abs(f)) < 1e-10:
                break
            J = np.empty((len(u), len(u)))
            for m in range(len(u)):
                h = 1e-7
                du = u.copy()
                du[m] += h
                J[:, m] = (residual(du[:-1], du[-1])[0] - f) / h
            u = u - np.linalg.solve(J, f)
        else:
            raise RuntimeError(f"{kind} point at T={T}: Newton's method did not converge")
        w, wn = split(u[:-1])
        x, y = (z, wn) if kind == "bubble" else (wn, z)
        return math.exp(u[-1]), x, y, guess

    def bubble(self, T, x):
        return self.saturation(T, x, "bubble")

    def dew(self, T, y):
        return self.saturation(T, y, "dew")


class Blend:
    """The mixture at one composition: a fluid of (tau, delta) with eos.Fluid's properties
    (mass-based, with the reference-state offsets of this composition)."""

    state = eos.Fluid.state
    pressure = eos.Fluid.pressure
    density_at = eos.Fluid.density_at

    def __init__(self, mix, x):
        self.mix = mix
        self.x = np.asarray(x, dtype=float) / np.sum(x)
        self.Tr, self.rhor = mix.reducing(self.x)
        self.M = float(self.x @ mix.M)  # kg/mol
        self.Ru = float(self.x @ mix.Ru)  # J/(mol K): the components' own, mole-weighted
        self.R = self.Ru / self.M
        self.file = "blend of " + ", ".join(c.file for c in mix.comps)
        self.h_offset = 0.0
        self.s_offset = 0.0

    def alpha0(self, tau, delta):
        # Each component's ideal gas at the blend's T and density, plus the entropy of mixing.
        out = 0
        for xi, c in zip(self.x, self.mix.comps):
            if xi > 0:
                out = out + xi * (
                    c.alpha0(c.Tr * tau / self.Tr, delta * self.rhor / c.rhor) + math.log(xi)
                )
        return out

    def alphar(self, tau, delta):
        return self.mix.alphar(tau, delta, self.x)

    def _p_dp(self, T, rho):
        """Pressure (Pa) and dp/drho (Pa m3/mol) at molar density rho."""
        tau, delta = self.Tr / T, rho / self.rhor
        ar_d = eos._d1(self.alphar, tau, delta, "d")
        ar_dd = eos._d2(self.alphar, tau, delta, "d", "d")
        RT = self.Ru * T
        return rho * RT * (1 + delta * ar_d), RT * (1 + 2 * delta * ar_d + delta**2 * ar_dd)

    def density_molar(self, T, p, phase, guess=None):
        """Molar density (mol/m3) of the liquid or vapour at T and p: Newton's method from the
        ideal gas (vapour) or three times the reducing density (liquid), or from guess, kept
        inside a bracket of the wanted root. The vapour root is the lowest density where the
        pressure rises to p, the liquid root the highest: a density past the vapour's
        spinodal (dp/drho <= 0) or above p on the vapour branch bounds the vapour root from
        above; one past the liquid's spinodal or below p bounds the liquid root from below."""
        rho = guess or (p / (self.Ru * T) if phase == "vapour" else 3.0 * self.rhor)
        lo, hi = 0.0, math.inf
        for _ in range(200):
            pp, dp = self._p_dp(T, rho)
            stable = dp > 0
            if phase == "vapour":
                if stable and pp < p:
                    lo = rho
                else:
                    hi = rho
            elif stable and pp > p:
                hi = rho
            else:
                lo = rho
            new = rho - (pp - p) / dp if stable else None
            if new is not None and abs(new - rho) <= 1e-12 * rho:
                rho = new
                break
            if new is None or not lo < new < hi:
                new = 0.5 * (lo + hi) if hi < math.inf else 1.5 * rho
            rho = new
        else:
            raise NoPhase(phase, f"{self.file}: no {phase} density at T={T} p={p}")
        delta = rho / self.rhor
        if (phase == "liquid") != (delta > 1):
            raise NoPhase(phase, f"{self.file}: {phase} density at T={T} p={p} on the wrong side")
        return rho

    def state_tp(self, T, p, phase, guess=None):
        return self.state(T, self.density_molar(T, p, phase, guess) * self.M)

    def saturation(self, T):
        """The saturated states the program's correlations take at T (K), as eos.Fluid's:
        (bubble liquid, dew vapour), both of this composition, each at its own pressure."""
        _, _, _, (rl, _) = self.mix.bubble(T, self.x)
        _, _, _, (_, rv) = self.mix.dew(T, self.x)
        return self.state(T, rl * self.M), self.state(T, rv * self.M)

    def set_iir_reference(self):
        """h = 200 kJ/kg and s = 1 kJ/(kg K) for the bubble liquid of this composition at
        0 degC (the program's reference state)."""
        self.h_offset = self.s_offset = 0.0
        _, _, _, (rl, _) = self.mix.bubble(ZERO_C, self.x)
        L = self.state(ZERO_C, rl * self.M)
        self.h_offset = 200e3 - L["h"]
        self.s_offset = 1e3 - L["s"]


def predefined(name, data_dir=None):
    """(Mixture, mole fractions) of a blend of predefined_mixtures.json by its number."""
    data_dir = data_dir or eos.DATA_DIR
    with open(os.path.join(data_dir, "mixtures", "predefined_mixtures.json")) as f:
        for m in json.load(f):
            if m["name"] == name:
                return Mixture(m["fluids"], data_dir), np.asarray(m["mole_fractions"], float)
    raise KeyError("no predefined blend " + name)
