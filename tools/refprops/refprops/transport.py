"""Viscosity and thermal conductivity, in Pa s and W/(m K), at T (K) and mass density rho.

A fluid's own model is evaluated where its form is one of those written here:
  viscosity: dilute gas `collision_integral`, `powers_of_T` or `kinetic_theory` (Chapman-Enskog
  with Neufeld's collision integral), `Rainwater-Friend` initial-density
  term, `modified_Batschinski_Hildebrand` higher-order term;
  conductivity: dilute gas `ratio_of_polynomials`, residual `polynomial`, critical enhancement
  `simplified_Olchowy_Sengers` (a model that names a hard-coded critical term gets none).
Otherwise the extended corresponding-states method (ECS) of Huber, Laesecke and Perkins (2003)
maps the fluid's state onto a reference fluid's by the exact conformal solution (equal residual
Helmholtz energy and compressibility factor): with the fluid's own ECS parameters where its file
gives them, else "predictive" (no density correction, f_int = 1.32e-3, the Lennard-Jones
parameters of its file) with propane as the reference.
"""

import math

import numpy as np

from refprops import eos

KB = 1.380649e-23  # J/K
NA = 6.02214076e23  # 1/mol


def _field(model, key):
    v = model.get(key)
    return v if isinstance(v, dict) and "hardcoded" not in v else None


# The dilute-gas viscosity forms evaluated: the fluid's own fitted collision integral, powers of
# T, or the kinetic theory with Neufeld's collision integral.
DILUTE_VISCOSITY_FORMS = ("collision_integral", "powers_of_T", "kinetic_theory")


def own_form(fluid, which):
    """The fluid's own model of `which` ('viscosity' or 'conductivity') if its form is one this
    module evaluates, else None."""
    m = fluid.data["TRANSPORT"][which]
    if isinstance(m, list):
        m = [x for x in m if x.get("type") != "rhosr-CS"][-1]
    if m.get("type") == "ECS":
        return None
    if which == "viscosity":
        dil = _field(m, "dilute")
        if dil is None or dil.get("type") not in DILUTE_VISCOSITY_FORMS:
            return None
        ho = _field(m, "higher_order")
        if ho is not None and ho.get("type") != "modified_Batschinski_Hildebrand":
            return None
        if ho is None and "higher_order" in m:
            return None
        return m
    dil = _field(m, "dilute")
    if dil is None or dil.get("type") != "ratio_of_polynomials":
        return None
    res = _field(m, "residual")
    if res is None or res.get("type") != "polynomial":
        return None
    return m


def ecs_form(fluid, which):
    m = fluid.data["TRANSPORT"][which]
    if isinstance(m, list):
        m = [x for x in m if x.get("type") == "ECS"]
        m = m[0] if m else None
    return m if m and m.get("type") == "ECS" else None


# --- the fluid's own models ---------------------------------------------------------------


def dilute_viscosity(fluid, model, T):
    d = model["dilute"]
    if d["type"] == "kinetic_theory":
        return chapman_enskog(fluid.M, model["sigma_eta"], model["epsilon_over_k"], T)
    if d["type"] == "powers_of_T":
        return float(sum(a * T**t for a, t in zip(d["a"], d["t"])))
    Ts = T / model["epsilon_over_k"]
    lnS = sum(a * math.log(Ts) ** t for a, t in zip(d["a"], d["t"]))
    sigma_nm = model["sigma_eta"] * 1e9
    return d["C"] * math.sqrt(1000 * d["molar_mass"] * T) / (sigma_nm**2 * math.exp(lnS))


def own_viscosity(fluid, model, T, rho):
    eta0 = dilute_viscosity(fluid, model, T)
    eta = eta0
    rho_molar = rho / fluid.M
    init = _field(model, "initial_density")
    if init is not None:
        Ts = T / model["epsilon_over_k"]
        Bs = sum(b * Ts**t for b, t in zip(init["b"], init["t"]))
        B = NA * model["sigma_eta"] ** 3 * Bs  # m3/mol
        eta += eta0 * B * rho_molar
    ho = _field(model, "higher_order")
    if ho is not None:
        tau = ho["T_reduce"] / T
        delta = rho_molar / ho["rhomolar_reduce"]
        s = 0.0
        for a, d1, t1, g, l in zip(ho["a"], ho["d1"], ho["t1"], ho["gamma"], ho["l"]):
            s += a * delta**d1 * tau**t1 * math.exp(g * delta**l)
        # The close-packed density delta0(tau) = sum g tau^h / sum p tau^q.
        delta0 = sum(g * tau**h for g, h in zip(ho["g"], ho["h"])) / sum(
            p * tau**q for p, q in zip(ho["p"], ho["q"])
        )
        for f, d2, t2 in zip(ho["f"], ho["d2"], ho["t2"]):
            s += f * delta**d2 * tau**t2 * (1 / (delta0 - delta) - 1 / delta0)
        eta += s
    return eta


def olchowy_sengers(fluid, crit, T, rho, eta, st):
    """The critical enhancement of conductivity, simplified Olchowy-Sengers form."""
    Tref = crit.get("T_ref", 1.5 * fluid.Tc)
    nu, gamma = crit.get("nu", 0.63), crit["gamma"]
    drho_dp = 1 / st["dpdrho"]
    drho_dp_ref = 1 / fluid.state(Tref, rho)["dpdrho"]
    dchi = fluid.pc * rho / fluid.rhoc**2 * (drho_dp - Tref / T * drho_dp_ref)
    if dchi <= 0:
        return 0.0
    xi = crit["zeta0"] * (dchi / crit["GAMMA"]) ** (nu / gamma)
    qx = crit["qD"] * xi
    cp, cv = st["cp"], st["cv"]
    omega = 2 / math.pi * ((cp - cv) / cp * math.atan(qx) + cv / cp * qx)
    omega0 = 2 / math.pi * (1 - math.exp(-1 / (1 / qx + (qx * fluid.rhoc / rho) ** 2 / 3)))
    return rho * cp * crit["R0"] * KB * T / (6 * math.pi * eta * xi) * (omega - omega0)


def own_conductivity(fluid, model, T, rho, eta, st):
    d = model["dilute"]
    Tr = T / d["T_reducing"]
    lam = sum(a * Tr**n for a, n in zip(d["A"], d["n"])) / sum(
        b * Tr**m for b, m in zip(d["B"], d["m"])
    )
    r = model["residual"]
    tau, delta = r["T_reducing"] / T, rho / r["rhomass_reducing"]
    lam += sum(b * tau**t * delta**dd for b, t, dd in zip(r["B"], r["t"], r["d"]))
    crit = _field(model, "critical")
    if crit is not None and crit.get("type") == "simplified_Olchowy_Sengers":
        lam += olchowy_sengers(fluid, crit, T, rho, eta, st)
    return lam


# --- extended corresponding states ---------------------------------------------------------


def chapman_enskog(M, sigma, eps_k, T):
    """Dilute-gas viscosity, Pa s, with Neufeld's collision integral (M kg/mol, sigma m)."""
    Ts = T / eps_k
    omega = 1.16145 * Ts**-0.14874 + 0.52487 * math.exp(-0.77320 * Ts) + 2.16178 * math.exp(
        -2.43787 * Ts
    )
    return 26.692e-7 * math.sqrt(1000 * M * T) / ((sigma * 1e10) ** 2 * omega)


FALLBACKS = {"count": 0}


def chung_dilute(fluid, T):
    """Dilute-gas viscosity, Pa s, by the corresponding-states method of Chung et al. (1988)
    from the critical temperature and volume and the acentric factor alone (no dipole term):
    for a fluid whose file gives no Lennard-Jones parameters of Neufeld's collision integral."""
    Vc = 1e6 / fluid.rhoc_molar  # cm3/mol
    Ts = 1.2593 * T / fluid.Tc
    omega = 1.16145 * Ts**-0.14874 + 0.52487 * math.exp(-0.77320 * Ts) + 2.16178 * math.exp(
        -2.43787 * Ts
    )
    Fc = 1 - 0.2756 * fluid.acentric
    return 40.785e-7 * Fc * math.sqrt(1000 * fluid.M * T) / (Vc ** (2 / 3) * omega)


def conformal_state(fluid, ref, T, rho):
    """The reference fluid's (T0, rho0 molar) with the same residual Helmholtz energy and
    compressibility factor as the fluid at (T, rho). In dilute vapour the two conditions nearly
    coincide; where Newton's method finds no solution the critical-point ratios are taken
    (T0 = T Tc0/Tc, rho0 = rho rhoc0/rhoc), where the residual part matters least."""
    tau, delta = fluid.Tr / T, rho / fluid.M / fluid.rhor
    ar = fluid.alphar(tau, delta)
    zr = delta * eos._d1(fluid.alphar, tau, delta, "d")  # Z - 1
    x0 = np.array(
        [math.log(T * ref.Tc / fluid.Tc), math.log(rho / fluid.M * ref.rhoc_molar / fluid.rhoc_molar)]
    )

    def resid(x):
        t0, d0 = ref.Tr / math.exp(x[0]), math.exp(x[1]) / ref.rhor
        return np.array(
            [ref.alphar(t0, d0) / ar - 1, d0 * eos._d1(ref.alphar, t0, d0, "d") / zr - 1]
        )

    x = x0.copy()
    try:
        for _ in range(60):
            f = resid(x)
            J = np.empty((2, 2))
            for j in range(2):
                h = np.zeros(2)
                h[j] = 1e-6
                J[:, j] = (resid(x + h) - resid(x - h)) / 2e-6
            dx = np.clip(np.linalg.solve(J, -f), -0.2, 0.2)
            x = x + dx
            if np.max(np.abs(dx)) < 1e-10:
                return math.exp(x[0]), math.exp(x[1])
    except (np.linalg.LinAlgError, OverflowError, ValueError, ZeroDivisionError):
        pass
    FALLBACKS["count"] += 1
    return math.exp(x0[0]), math.exp(x0[1])


def _psi(p, rho_molar):
    if p is None:
        return 1.0
    rr = rho_molar / p["rhomolar_reducing"]
    return sum(a * rr**t for a, t in zip(p["a"], p["t"]))


class Transport:
    """Viscosity and conductivity of one fluid, by its own models or by ECS."""

    def __init__(self, fluid, predictive_reference="n-Propane.json", force_ecs=False):
        self.fluid = fluid
        self.visc_own = None if force_ecs else own_form(fluid, "viscosity")
        self.cond_own = None if force_ecs else own_form(fluid, "conductivity")
        ev, ec = ecs_form(fluid, "viscosity"), ecs_form(fluid, "conductivity")
        if force_ecs:
            ev = ec = None
        self.ecs_v, self.ecs_c = ev, ec
        need_ecs = self.visc_own is None or self.cond_own is None
        self.ref = self.ref_tr = None
        if need_ecs:
            name = (ev or ec or {}).get("reference_fluid")
            file = {"Propane": "n-Propane.json", "R134a": "R134a.json"}.get(name, predictive_reference)
            self.ref = eos.load(file, _data_dir(fluid))
            self.ref_tr = Transport(self.ref)
        # Lennard-Jones parameters for Neufeld's collision integral: the ECS entry's only (an
        # own model's belong to its own collision integral).
        self.sigma = ev["sigma_eta"] if ev else None
        self.eps_k = ev["epsilon_over_k"] if ev else None

    def method(self):
        v = "own" if self.visc_own else ("ECS" if self.ecs_v else "ECS, predictive")
        c = "own" if self.cond_own else ("ECS" if self.ecs_c else "ECS, predictive")
        return v, c

    def eta_dilute(self, T):
        if self.visc_own is not None:
            return dilute_viscosity(self.fluid, self.visc_own, T)
        if self.sigma is None:
            return chung_dilute(self.fluid, T)
        return chapman_enskog(self.fluid.M, self.sigma, self.eps_k, T)

    def viscosity(self, T, rho):
        F = self.fluid
        if self.visc_own is not None:
            return own_viscosity(F, self.visc_own, T, rho)
        T0, rho0 = conformal_state(F, self.ref, T, rho)
        rho0 *= _psi(self.ecs_v.get("psi") if self.ecs_v else None, rho / F.M)
        f, h = T / T0, rho0 / (rho / F.M)
        Fe = math.sqrt(f * F.M / self.ref.M) * h ** (-2 / 3)
        r_mass = rho0 * self.ref.M
        d_ref = self.ref_tr.viscosity(T0, r_mass) - self.ref_tr.eta_dilute(T0)
        return self.eta_dilute(T) + d_ref * Fe

    def conductivity(self, T, rho, st=None):
        F = self.fluid
        st = st or F.state(T, rho)
        eta = self.viscosity(T, rho)
        if self.cond_own is not None:
            return own_conductivity(F, self.cond_own, T, rho, eta, st)
        ec = self.ecs_c or {}
        Ru = F.Ru
        eta0 = self.eta_dilute(T)
        fi = ec.get("f_int")
        f_int = sum(a * (T / fi["T_reducing"]) ** t for a, t in zip(fi["a"], fi["t"])) if fi else 1.32e-3
        cp0 = F.cp0(T) * F.M  # J/(mol K)
        lam0 = 15 / 4 * Ru * eta0 / F.M + f_int * eta0 * (cp0 - 2.5 * Ru) / F.M * 1000
        T0, rho0 = conformal_state(F, self.ref, T, rho)
        rho0 *= _psi(ec.get("psi"), rho / F.M)
        f, h = T / T0, rho0 / (rho / F.M)
        Fl = math.sqrt(f * self.ref.M / F.M) * h ** (-2 / 3)
        r_mass = rho0 * self.ref.M
        rst = self.ref.state(T0, r_mass)
        rm = self.ref_tr.cond_own["residual"]
        tau, delta = rm["T_reducing"] / T0, r_mass / rm["rhomass_reducing"]
        lam_r = sum(b * tau**t * delta**dd for b, t, dd in zip(rm["B"], rm["t"], rm["d"]))
        del rst
        crit = {"GAMMA": 0.0496, "R0": 1.03, "gamma": 1.239, "zeta0": 1.94e-10,
                "qD": ec.get("q_D", 2e9)}
        return lam0 + lam_r * Fl + olchowy_sengers(F, crit, T, rho, eta, st)

    def saturated(self, T, liquid, vapour):
        """Viscosity (Pa s) and conductivity (W/(m K)) of the saturated liquid and vapour
        states at T: {'MuLiq', 'MuVap', 'kLiq', 'kVap'}."""
        return {
            "MuLiq": self.viscosity(T, liquid["rho"]),
            "MuVap": self.viscosity(T, vapour["rho"]),
            "kLiq": self.conductivity(T, liquid["rho"], liquid),
            "kVap": self.conductivity(T, vapour["rho"], vapour),
        }


def _data_dir(fluid):
    return fluid.data_dir
