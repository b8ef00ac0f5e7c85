// Daily calcium, phosphorus and magnesium needs: by yield and breed size when lactating, by
// weight and gain when neither lactating nor pregnant, by week of pregnancy otherwise.
#include <algorithm>
#include <array>

#include "requirements/model_parts.hpp"

namespace mixmate::requirements {

namespace {

struct YieldLine {
  float per_kg_milk;
  float base;
};

// [mineral][size]: calcium, phosphorus, magnesium by small, medium, large.
constexpr std::array<std::array<YieldLine, 3>, 3> kLactating{{
    {{{2.07f, 9}, {1.7f, 12}, {1.66f, 14.5f}}},
    {{{2.16f, 7.5f}, {1.6f, 11}, {1.56f, 12.5f}}},
    {{{0.425f, 4.07f}, {0.424f, 5.15f}, {0.424f, 6.15f}}},
}};

// Base value at conception, then the values at weeks 20, 24, 28, 32, 36 and 40.
using PregnancyCurve = std::array<float, 7>;
// [mineral][parity - 1]: calcium, phosphorus, magnesium for the first and a later calf.
constexpr std::array<std::array<PregnancyCurve, 2>, 3> kPregnant{{
    {{{11, 12, 13, 14, 26, 29, 34}, {14, 15, 16, 18, 20, 24, 28}}},
    {{{11, 11, 11, 12, 20, 22, 26}, {13, 13, 14, 15, 17, 19, 22}}},
    {{{5.2f, 5.9f, 6.1f, 6.4f, 6.8f, 7.6f, 8.6f}, {5.9f, 6.2f, 6.4f, 6.7f, 7.2f, 8, 8.9f}}},
}};

size_t size_index(BreedSize size) {
  switch (size) {
    case BreedSize::small:
      return 0;
    case BreedSize::medium:
      return 1;
    case BreedSize::large:
      return 2;
  }
  return 1;
}

// A straight line from the base at conception to week 20, then 4-week steps to week 40.
float along_pregnancy(const PregnancyCurve& curve, float week) {
  if (week <= 20) return curve[0] + (curve[1] - curve[0]) * week / 20;
  const int step = std::min(static_cast<int>((week - 20) / 4), 4);
  const float k = 20.0f + 4.0f * static_cast<float>(step);
  const auto at = static_cast<size_t>(step + 1);
  return curve[at] + (curve[at + 1] - curve[at]) * (week - k) / 4;
}

Minerals lactating(const Description& d) {
  const size_t s = size_index(d.size);
  auto need = [&](size_t mineral) {
    return kLactating[mineral][s].per_kg_milk * d.milk_yield + kLactating[mineral][s].base;
  };
  return {need(0), need(1), need(2)};
}

Minerals pregnant(const Description& d) {
  const float week = std::min(d.days_pregnant / 7, 40.0f);
  const auto parity = static_cast<size_t>(d.parity == 1 ? 0 : 1);
  return {along_pregnancy(kPregnant[0][parity], week), along_pregnancy(kPregnant[1][parity], week),
          along_pregnancy(kPregnant[2][parity], week)};
}

Minerals growing(const Description& d) {
  const float w = d.weight;
  const float gain = std::max(d.weight_change, 0.0f);
  const float phosphorus =
      w <= 300 ? 0.015f * w + 9.519f * gain - 0.021f : 0.022f * w + 12.519f * gain - 0.651f;
  return {0.024f * w + 18.73f * gain + 0.036f, phosphorus, 0.01f * w + 1.4f * gain + 0.035f};
}

}  // namespace

Minerals mineral_needs(const Description& d) {
  if (d.milk_yield != 0) return lactating(d);
  if (d.parity == 0) return growing(d);
  return pregnant(d);
}

}  // namespace mixmate::requirements
