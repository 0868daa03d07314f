"""Quick checks of the equation-of-state evaluation, the transport models and the fitter."""

import math
import os
import unittest

import numpy as np

from refprops import eos, fit, program, transport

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


if __name__ == "__main__":
    unittest.main()
