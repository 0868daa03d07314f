"""Quick checks of the equation-of-state evaluation, the transport models and the fitter."""

import math
import os
import unittest

import numpy as np

from refprops import blend_fluid, blend_transport, blends, eos, fit, mixture, program, transport

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


class EquationOfState(unittest.TestCase):
    def test_reproduces_published_fixed_points(self):
        # Normal boiling points (K) of the equations' sources and the critical pressure at the
        # critical temperature and density, for a fluid of every residual term form.
        cases = [
            ("n-Propane.json", 231.036),  # power and Gaussian terms
            ("Ammonia.json", 239.834),  # Gao's extra terms
            ("R125.json", 225.06),  # Lemmon's 2005 terms
            ("R22.json", 232.340),  # ideal-gas cp polynomial
        ]
        for file, Tb in cases:
            with self.subTest(file):
                F = eos.load(file)
                self.assertAlmostEqual(F.saturation(Tb)[0]["p"] / 101325, 1, delta=2e-4)
                self.assertAlmostEqual(F.pressure(F.Tc, F.rhoc) / F.pc, 1, delta=3e-4)
        co2 = eos.load("CarbonDioxide.json")  # non-analytic terms near the critical point
        self.assertAlmostEqual(co2.saturation(273.15)[0]["p"] / 3.48514e6, 1, delta=1e-5)

    def test_saturation_has_equal_pressure_and_gibbs_energy(self):
        F = eos.load("R32.json")
        for T in (223.15, 300.0, F.Tc - 5):
            L, V = F.saturation(T)
            self.assertAlmostEqual(L["p"] / V["p"], 1, delta=1e-9)
            self.assertAlmostEqual((L["g"] - V["g"]) / (F.R * T), 0, delta=1e-9)
            self.assertGreater(L["rho"], 1.5 * V["rho"])

    def test_ideal_gas_limit_and_reference_state(self):
        F = eos.load("R134a.json")
        st = F.state(400.0, 1e-4)
        self.assertAlmostEqual(st["Z"], 1, delta=1e-6)
        self.assertAlmostEqual((st["cp"] - st["cv"]) / F.R, 1, delta=1e-5)
        self.assertAlmostEqual(st["w"], math.sqrt(st["cp"] / st["cv"] * F.R * 400), delta=1e-3)
        F.set_iir_reference()
        L, _ = F.saturation(273.15)
        self.assertAlmostEqual(L["h"], 200e3, delta=1e-6)
        self.assertAlmostEqual(L["s"], 1e3, delta=1e-9)


class Transport(unittest.TestCase):
    def test_saturated_values_at_zero_celsius(self):
        # (file, liquid viscosity 1e-6 Pa s, vapour viscosity, liquid k, vapour k): R134a's and
        # R717's as the program's rows give them at 0 degC (fitted to the same models), R32's
        # from its corresponding-states entry.
        cases = [
            ("R134a.json", 271.1, 10.73, 0.0920, 0.0115),
            ("Ammonia.json", 169.9, 9.06, 0.559, 0.0234),
            ("R32.json", 157.3, 11.67, 0.148, 0.0120),
        ]
        for file, muL, muV, kL, kV in cases:
            with self.subTest(file):
                F = eos.load(file)
                tr = transport.Transport(F)
                L, V = F.saturation(273.15)
                self.assertAlmostEqual(tr.viscosity(273.15, L["rho"]) * 1e6 / muL, 1, delta=0.02)
                self.assertAlmostEqual(tr.viscosity(273.15, V["rho"]) * 1e6 / muV, 1, delta=0.02)
                self.assertAlmostEqual(tr.conductivity(273.15, L["rho"]) / kL, 1, delta=0.02)
                self.assertAlmostEqual(tr.conductivity(273.15, V["rho"]) / kV, 1, delta=0.02)


class Fitter(unittest.TestCase):
    def test_program_rows_are_read_and_evaluated_as_the_program_does(self):
        rows = program.read_coefficients(
            os.path.join(ROOT, "model", "properties", "refrigerant_coefficients.cpp")
        )
        self.assertEqual(set(rows), {"R404A", "R407C", "R717", "R134a", "R22"})
        r22 = program.evaluate(rows["R22"], 0)
        # The program's own test values for R22 at 0 degC.
        self.assertAlmostEqual(r22["PsatBubble"], 498.3, delta=0.05)
        self.assertAlmostEqual(r22["hVap"], 404.4, delta=0.05)
        self.assertAlmostEqual(r22["RhoVap"], 21.24, delta=0.005)

    def test_forms_reproduce_data_of_their_own_shape(self):
        ts = np.arange(-50.0, 60.0, 1.0)
        a = [1.2, 3e-3, -2e-5, 4e-7, -1e-9]
        got = fit.fit_poly(ts, np.polyval(a[::-1], ts))
        np.testing.assert_allclose(got, a, rtol=1e-6, atol=1e-14)
        c = [15.0, -2400.0, 0.004, -8e-7]
        T = ts + 273.15
        p = np.exp(c[0] + c[1] / T + c[2] * np.log(T) + c[3] * T * T)
        back = fit.fit_psat(ts, p)
        fitted = np.exp(back[0] + back[1] / T + back[2] * np.log(T) + back[3] * T * T)
        np.testing.assert_allclose(fitted, p, rtol=1e-9)


class Mixture(unittest.TestCase):
    def test_one_component_reproduces_its_own_equation(self):
        # A "blend" of R134a alone, and R32 with no R125 in it: the reducing state, residual
        # Helmholtz energy, saturation pressure and (reference-state) enthalpy and entropy are
        # the pure fluid's.
        cases = [(["R134a"], [1.0], "R134a.json"), (["R32", "R125"], [1.0, 0.0], "R32.json")]
        for names, x, file in cases:
            with self.subTest(names=names):
                F = eos.load(file)
                F.set_iir_reference()
                mix = mixture.Mixture(names)
                Tr, rhor = mix.reducing(np.array(x))
                self.assertAlmostEqual(Tr / F.Tr, 1, delta=1e-14)
                self.assertAlmostEqual(rhor / F.rhor, 1, delta=1e-14)
                self.assertAlmostEqual(mix.alphar(0.9, 1.7, x), F.alphar(0.9, 1.7), delta=1e-13)
                B = mix.at(x)
                B.set_iir_reference()
                for T in (233.15, 313.15):
                    L, V = F.saturation(T)
                    pb, _, _, (rl, _) = mix.bubble(T, x)
                    pd, _, _, (_, rv) = mix.dew(T, x)
                    self.assertAlmostEqual(pb / L["p"], 1, delta=1e-8)
                    self.assertAlmostEqual(pd / L["p"], 1, delta=1e-8)
                    mL, mV = B.state(T, rl * B.M), B.state(T, rv * B.M)
                    self.assertAlmostEqual(mL["h"], L["h"], delta=1e-3)
                    self.assertAlmostEqual(mV["s"], V["s"], delta=1e-5)
                    self.assertAlmostEqual(mV["rho"] / V["rho"], 1, delta=1e-8)

    def test_pair_given_the_other_way_round_is_the_same_blend(self):
        # R32/R1234yf has asymmetric reducing parameters (betaT, betaV not 1): naming the
        # components in the other order than the data must give the same bubble point.
        a = mixture.Mixture(["R32", "R1234yf"])
        b = mixture.Mixture(["R1234yf", "R32"])
        for T in (243.15, 303.15):
            pa, _, ya, _ = a.bubble(T, [0.375, 0.625])
            pb, _, yb, _ = b.bubble(T, [0.625, 0.375])
            self.assertAlmostEqual(pa / pb, 1, delta=1e-9)
            self.assertAlmostEqual(ya[0], yb[1], delta=1e-9)

    def test_fugacity_coefficients_are_the_mole_number_derivative(self):
        # Against the Gibbs energy identity sum x_i ln phi_i = alphar + Z - 1 - ln Z and a
        # central difference of n alphar in each mole number, in a liquid and a vapour state.
        mix, x, _ = blends.blend("R407C")
        B = mix.at(x)
        T = 263.15
        for phase in ("liquid", "vapour"):
            with self.subTest(phase):
                p = 150e3 if phase == "vapour" else 2e6
                rho = B.density_molar(T, p, phase)
                tau, delta = B.Tr / T, rho / B.rhor
                Z = p / (rho * B.Ru * T)
                got = mix.ln_phi(T, rho, x)
                self.assertAlmostEqual(
                    x @ got, mix.alphar(tau, delta, x) + Z - 1 - math.log(Z), delta=1e-10
                )

                def n_alphar(n):
                    xn = n / n.sum()
                    Tr, rhor = mix.reducing(xn)
                    return n.sum() * mix.alphar(Tr / T, n.sum() * rho / rhor, xn)

                for i in range(len(x)):
                    e = np.zeros(len(x))
                    e[i] = 1e-5
                    num = (n_alphar(x + e) - n_alphar(x - e)) / 2e-5 - math.log(Z)
                    self.assertAlmostEqual(got[i], num, delta=1e-7)

    def test_mass_composition_gives_the_data_mole_fractions(self):
        for name in blends.NOMINAL:
            with self.subTest(name):
                _, x, ref = blends.blend(name)
                np.testing.assert_allclose(x, ref, atol=1e-12)
                np.testing.assert_allclose(
                    mixture.mass_fractions(x, blends.blend(name)[0].M),
                    list(blends.NOMINAL[name].values()), atol=1e-12)

    def test_glide_and_incipient_phases_make_physical_sense(self):
        # R407C glides (dew well below bubble) and the first bubble of vapour is rich in R32,
        # the most volatile component, the first drop of liquid rich in R134a; R507A is
        # near-azeotropic: bubble and dew within 0.15 %, phases of nearly one composition.
        mix, x, _ = blends.blend("R407C")  # R32, R125, R134a
        for T in (233.15, 313.15):
            pb, _, y, _ = mix.bubble(T, x)
            pd, xd, _, _ = mix.dew(T, x)
            self.assertLess(pd, 0.93 * pb)
            self.assertGreater(y[0], x[0] + 0.1)
            self.assertGreater(xd[2], x[2] + 0.1)
        mix, x, _ = blends.blend("R507A")
        for T in (223.15, 313.15):
            pb, _, y, _ = mix.bubble(T, x)
            pd, xd, _, _ = mix.dew(T, x)
            self.assertAlmostEqual(pd / pb, 1, delta=1.5e-3)
            np.testing.assert_allclose(y, x, atol=0.02)
        # R513A (R1234yf/R134a) is an azeotrope near +40 degC: there bubble and dew points
        # coincide, and the first vapour is richer in R1234yf below it.
        mix, x = mixture.predefined("R513A")
        pb, _, y, _ = mix.bubble(233.15, x)
        pd, _, _, _ = mix.dew(233.15, x)
        self.assertAlmostEqual(pd / pb, 1, delta=0.015)
        self.assertGreater(y[0], x[0] + 0.02)
        pb, _, y, _ = mix.bubble(313.15, x)
        pd, _, _, _ = mix.dew(313.15, x)
        self.assertAlmostEqual(pd / pb, 1, delta=1e-4)
        np.testing.assert_allclose(y, x, atol=0.005)

    def test_blends_agree_with_their_pseudo_pure_equations(self):
        # Stated deviations (the generator's check measures at most 0.02 % for pressures and
        # 0.04 % for vapour density over -50 to +40 degC, 0.03 kJ/kg for liquid enthalpy; the
        # pressures stay within 0.03 % up to the cut-out).
        for name in ("R404A", "R407C"):
            with self.subTest(name):
                rows = blends.compare(name, {}, step=45)  # -50, -5 and +40 degC
                for r in rows:
                    m, o = r["model"], r["pseudo"]
                    self.assertAlmostEqual(o[0] / m[0], 1, delta=3e-4)
                    self.assertAlmostEqual(o[1] / m[1], 1, delta=3e-4)
                    self.assertAlmostEqual(o[2], m[2], delta=0.1)
                    self.assertAlmostEqual(o[3] / m[3], 1, delta=6e-4)
        # Near the critical point, at R507A's condenser cut-out (Tcrit - 5 K), where Wilson's
        # first pressure lies above the vapour's spinodal.
        mix, x, _ = blends.blend("R507A")
        P = eos.load("R507A.json")
        T = P.Tc - 5
        L, V = mix.at(x).saturation(T)
        self.assertAlmostEqual(L["p"] / P.p_bubble_anc(T), 1, delta=3e-4)
        self.assertAlmostEqual(V["p"] / P.p_dew_anc(T), 1, delta=3e-4)

    def test_transport_mixing_rules(self):
        # R407C's saturated liquid and vapour by the mixing rules, within the deviations the
        # generator's check measures from its own transport models (3.5, 3.6, 8.6 and 6.4 %
        # over -50 to +40 degC).
        mix, x, _ = blends.blend("R407C")
        bt = blend_transport.BlendTransport(mix, x)
        P = eos.load("R407C.json")
        tp = transport.Transport(P)
        for T in (223.15, 313.15):
            L, V = P.saturation(T)
            got = bt.saturated(T)
            self.assertAlmostEqual(got["MuLiq"] / tp.viscosity(T, L["rho"]), 1, delta=0.05)
            self.assertAlmostEqual(got["MuVap"] / tp.viscosity(T, V["rho"]), 1, delta=0.05)
            self.assertAlmostEqual(got["kLiq"] / tp.conductivity(T, L["rho"], L), 1, delta=0.10)
            self.assertAlmostEqual(got["kVap"] / tp.conductivity(T, V["rho"], V), 1, delta=0.08)

    def test_transport_has_no_step_where_a_component_nears_its_critical_point(self):
        # R452A's R125 (critical at 66.0 degC) is handed from its own saturated states to the
        # blend's densities between 56 and 65 degC: 0.2 K apart, no property moves by more than
        # 1 %, at either end of the handover or in it.
        mix, x, _ = blends.blend("R452A")
        B = mix.at(x)
        bt = blend_transport.BlendTransport(mix, x)

        def at(t):
            L, V = B.saturation(t + 273.15)
            return bt.saturated(t + 273.15, (L["rho"] / B.M, V["rho"] / B.M))

        for t in (55.9, 60.0, 64.9):
            with self.subTest(t=t):
                a, b = at(t), at(t + 0.2)
                for q in a:
                    self.assertAlmostEqual(b[q] / a[q], 1, delta=0.01, msg=q)

    def test_critical_point_estimate(self):
        # Extrapolated from R507A's bubble points nearest its critical point, within 0.5 K and
        # 1 % of its pseudo-pure equation's.
        mix, x, _ = blends.blend("R507A")
        Tc, pc, _, _ = blend_fluid.critical_point(mix, x, t_from=62.0)
        P = eos.load("R507A.json")
        self.assertAlmostEqual(Tc, P.Tc, delta=0.5)
        self.assertAlmostEqual(pc / P.pc, 1, delta=0.01)


if __name__ == "__main__":
    unittest.main()
