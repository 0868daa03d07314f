"""Viscosity and thermal conductivity of a blend's saturated liquid and vapour from its
components' transport models, by mixing rules.

Each component is taken as its own saturated liquid (for the blend's bubble liquid) or saturated
vapour (for the blend's dew vapour) at the blend's temperature, its viscosity and conductivity
from its own model or corresponding states (`transport.Transport`), and the values mixed:
  liquid viscosity:     ln mu = sum x_i ln mu_i (mole fractions; Grunberg-Nissan without an
                        interaction term);
  liquid conductivity:  k^-2 = sum w_i k_i^-2 (mass fractions; Vredeveld's rule);
  vapour viscosity:     Wilke's rule, mu = sum_i x_i mu_i / sum_j x_j Phi_ij with
                        Phi_ij = (1 + (mu_i/mu_j)^(1/2) (M_j/M_i)^(1/4))^2 / (8 (1 + M_i/M_j))^(1/2);
  vapour conductivity:  Wassiljewa's form with Mason and Saxena's Phi_ij (the same as Wilke's).
A component near or past its critical temperature is taken at the blend's molar density of
the phase instead, passing from the one to the other over the 9 K before it is within 1 K of
its critical temperature.
"""

import math

import numpy as np

from refprops import mixture, transport

NEAR_CRITICAL = 1.0  # K below a component's critical temperature: the blend's density from here
HANDOVER = 10.0  # K below it: its own saturated states up to here


def _wilke(x, values, mus, M):
    out = 0.0
    for i in range(len(x)):
        den = 0.0
        for j in range(len(x)):
            phi = (1 + math.sqrt(mus[i] / mus[j]) * (M[j] / M[i]) ** 0.25) ** 2 / math.sqrt(
                8 * (1 + M[i] / M[j])
            )
            den += x[j] * phi
        out += x[i] * values[i] / den
    return out


class BlendTransport:
    def __init__(self, mix, x):
        self.mix = mix
        self.x = np.asarray(x, dtype=float) / np.sum(x)
        self.w = mixture.mass_fractions(self.x, mix.M)
        self.trs = [transport.Transport(c) for c in mix.comps]

    def methods(self):
        """The components' transport methods, "R32 ECS / ECS; R125 own / own; ..." (viscosity /
        conductivity)."""
        words = {"own": "own", "ECS": "ECS", "ECS, predictive": "predictive ECS"}
        return "; ".join(
            f"{c.data['INFO']['NAME']} {words[v]} / {words[k]}"
            for c, (v, k) in ((c, tr.method()) for c, tr in zip(self.mix.comps, self.trs))
        )

    def _component(self, c, tr, T, densities):
        """(liquid mu, vapour mu, liquid k, vapour k) of component c for the blend at T.

        Up to HANDOVER below its critical temperature a component is its own saturated liquid
        and vapour; from NEAR_CRITICAL below it on (and above it, where it has no saturated
        states) it is taken at the blend's own molar densities of the two phases, `densities`
        = (bubble liquid, dew vapour) in mol/m3. Between the two its values pass from one to
        the other geometrically with the temperature, so that the blend's properties have no
        step where a component nears its critical point."""
        share = min(1.0, max(0.0, (T - (c.Tc - HANDOVER)) / (HANDOVER - NEAR_CRITICAL)))
        if share > 0 and densities is None:
            raise ValueError(f"{c.file} is near its critical point at T={T}: give densities")

        def logs(L, V):
            m = tr.saturated(T, L, V)
            return np.log([m["MuLiq"], m["MuVap"], m["kLiq"], m["kVap"]])

        total = np.zeros(4)
        if share < 1:
            total += (1 - share) * logs(*c.saturation(T))
        if share > 0:
            total += share * logs(*(c.state(T, r * c.M) for r in densities))
        return np.exp(total)

    def saturated(self, T, densities=None):
        """Viscosities in Pa s and conductivities in W/(m K) of the blend's saturated liquid
        and vapour at T (K): {'MuLiq', 'MuVap', 'kLiq', 'kVap'}. `densities` is needed once a
        component is within HANDOVER of its critical temperature (see _component)."""
        muL, muV, kL, kV = np.array(
            [self._component(c, tr, T, densities) for c, tr in zip(self.mix.comps, self.trs)]
        ).T
        M = self.mix.M
        return {
            "MuLiq": math.exp(float(self.x @ np.log(muL))),
            "MuVap": _wilke(self.x, muV, muV, M),
            "kLiq": float(self.w @ np.asarray(kL) ** -2) ** -0.5,
            "kVap": _wilke(self.x, kV, muV, M),
        }
