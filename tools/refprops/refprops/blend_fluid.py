"""A blend of nominal composition as a fluid the fitter takes like a pure one: its saturated
bubble liquid and dew vapour (mixture.Blend), an estimate of its critical point, its boiling
range at atmospheric pressure, and the transport properties of its saturated phases.

The critical point. The bubble-point solver settles to within 1 to 4 K of the blend's critical
point; there the blend's liquid and the vapour in equilibrium with it, which become one phase
at the critical point, are extrapolated by the laws that hold near it:
    (rho_L - rho_V)^(1/beta) linear in T (beta = 0.325)  ->  Tc, where it vanishes;
    (rho_L + rho_V) / 2 linear in T (rectilinear diameter)  ->  the critical density;
    ln p quadratic in 1/T  ->  the critical pressure.
Checked on the blends with a published pseudo-critical point (docs/refrigerants.md)."""

import math

import numpy as np

from refprops import blend_transport, mixture

ZERO_C = 273.15
BETA = 0.325  # the critical exponent of the coexistence curve
ATMOSPHERE = 101325.0  # Pa
CRITICAL_POINTS = 4  # bubble points nearest the critical point taken by the extrapolation


def bubble_points_to_critical(mix, x, t_from=30.0):
    """(T, p, rho_L, rho_V) of bubble points (K, Pa, mol/m3) every 1 K from t_from degC up to
    the last the solver settles at, then every 0.25 and 0.0625 K towards the first it does not."""
    points, t, step = [], t_from, 1.0
    while step > 0.05:
        try:
            p, _, _, (rl, rv) = mix.bubble(t + ZERO_C, x)
        except (RuntimeError, np.linalg.LinAlgError):
            t -= step
            step /= 4
            t += step
            continue
        points.append((t + ZERO_C, p, rl, rv))
        t += step
    return np.array(points)


def critical_point(mix, x, t_from=30.0):
    """(Tc in K, pc in Pa, rhoc in mol/m3, the highest settled bubble point in K); the bubble
    points are sought from t_from degC up."""
    T, p, rl, rv = bubble_points_to_critical(mix, x, t_from)[-CRITICAL_POINTS:].T
    a, b = np.polyfit(T, (rl - rv) ** (1 / BETA), 1)
    tc = -b / a
    rhoc = np.polyval(np.polyfit(T, (rl + rv) / 2, 1), tc)
    pc = math.exp(np.polyval(np.polyfit(1 / T, np.log(p), 2), 1 / tc))
    return float(tc), float(pc), float(rhoc), float(T[-1])


def _temperature_at(pressure_at, p, T=240.0, T0=250.0):
    """The temperature where pressure_at(T) = p, by the secant method in ln p."""
    f = math.log(pressure_at(T) / p)
    f0 = math.log(pressure_at(T0) / p)
    for _ in range(50):
        T, T0, f0 = T - f * (T - T0) / (f - f0), T, f
        f = math.log(pressure_at(T) / p)
        if abs(T - T0) < 1e-6:
            break
    return T


class BlendFluid(mixture.Blend):
    """The blend at mole fractions x with the attributes the fitter reads of a pure fluid."""

    pseudo_pure = True  # a bubble and a dew curve, as the program's blend rows have

    def __init__(self, mix, x):
        super().__init__(mix, x)
        self.Tc, self.pc, rhoc_molar, self.T_settled = critical_point(mix, self.x)
        self.rhoc = rhoc_molar * self.M
        self.transport = BlendFluidTransport(self)

    def boiling_range(self, p=ATMOSPHERE):
        """(bubble, dew) temperatures in K at pressure p in Pa."""
        bubble = _temperature_at(lambda T: self.mix.bubble(T, self.x)[0], p)
        dew = _temperature_at(lambda T: self.mix.dew(T, self.x)[0], p)
        return bubble, dew


class BlendFluidTransport:
    """Viscosity (Pa s) and conductivity (W/(m K)) of the blend's saturated bubble liquid and
    dew vapour by the mixing rules of blend_transport, as fit.saturation_table takes them."""

    def __init__(self, fluid):
        self.fluid = fluid
        self.rules = blend_transport.BlendTransport(fluid.mix, fluid.x)

    def saturated(self, T, liquid, vapour):
        densities = (liquid["rho"] / self.fluid.M, vapour["rho"] / self.fluid.M)
        return self.rules.saturated(T, densities)
