// The requirement model against worked examples, the pregnancy minerals, and the
// descriptions for which no requirement can be computed.
#include "requirements/requirement_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "requirements/model_parts.hpp"

namespace mixmate::requirements {
namespace {

// Checks compute_requirements on whole descriptions and the functions beneath it on their own. A
// description yields either NutrientNeeds, with amounts per kg of dry matter and the number of
// passes taken, or a NoRequirement reason. Daily amounts come from multiplying by dm_intake, while
// mineral_needs and metabolisable_energy already give them per day. NaN serves as the mark for a
// figure that an example leaves open, as it cannot be mistaken for a real result such as 0.
constexpr float kUnchecked = NAN;

struct WorkedExample {
  std::string name;
  // The values after breed and sex are weight, daily weight change, days pregnant, parity, milk
  // yield and milk fat, in that order.
  Description description;
  int passes;  // 0: not checked
  // The intake is in kg a day and the rest is per kg of it: in the first example 10.67 times 5.14
  // gives about 54.8 for the day.
  float dm_intake, me, crude_protein, rdp, udp, calcium, phosphorus, magnesium;
};

NutrientNeeds computed(const Description& d) {
  const ModelResult result = compute_requirements(d);
  EXPECT_TRUE(std::holds_alternative<NutrientNeeds>(result));
  // The expectation above has already recorded a failure, so zeros are returned instead of letting
  // std::get throw and end the test.
  return std::holds_alternative<NutrientNeeds>(result) ? std::get<NutrientNeeds>(result)
                                                       : NutrientNeeds{};
}

void expect_two_decimals(float expected, float actual, const char* what) {
  // NaN has to be caught here, since a comparison with it would fail.
  if (std::isnan(expected)) return;
  // Half a unit of the second decimal is the most that a correctly rounded figure can be off.
  EXPECT_NEAR(expected, actual, 0.005f) << what;
}

TEST(RequirementModelTest, WorkedExamplesComeOutToTwoDecimals) {
  // In each example RDP and UDP add up to the crude protein, as in 89.01 + 16.65 = 105.66; the
  // last one has no UDP, so both others are 63.20.
  const WorkedExample examples[] = {
      {"medium male 200 kg gaining 1.0",
       {BreedSize::medium, SexClass::male, 200, 1.0f, 0, 0, 0, 0},
       2,
       5.14f,
       10.67f,
       105.66f,
       89.01f,
       16.65f,
       4.58f,
       2.43f,
       0.67f},
      {"large female 550 kg lactating 20 kg at 36.8",
       {BreedSize::large, SexClass::female, 550, 0, 0, 0, 20, 36.8f},
       2,
       16.47f,
       9.82f,
       101.36f,
       81.90f,
       19.46f,
       2.90f,
       2.65f,
       0.89f},
      {"medium castrate 300 kg gaining 0.5",
       {BreedSize::medium, SexClass::castrate, 300, 0.5f, 0, 0, 0, 0},
       0,
       7.76f,
       kUnchecked,
       63.20f,
       63.20f,
       0.00f,
       kUnchecked,
       kUnchecked,
       kUnchecked},
  };
  for (const WorkedExample& e : examples) {
    SCOPED_TRACE(e.name);
    const NutrientNeeds n = computed(e.description);
    if (e.passes != 0) {
      EXPECT_EQ(e.passes, n.passes);
    }
    expect_two_decimals(e.dm_intake, n.dm_intake, "DMI");
    expect_two_decimals(e.me, n.metabolisable_energy, "ME");
    expect_two_decimals(e.crude_protein, n.crude_protein, "Crude Prot");
    expect_two_decimals(e.rdp, n.rdp, "RDP");
    expect_two_decimals(e.udp, n.udp, "UDP");
    expect_two_decimals(e.calcium, n.calcium, "Calcium");
    expect_two_decimals(e.phosphorus, n.phosphorus, "Phosphorus");
    expect_two_decimals(e.magnesium, n.magnesium, "Magnesium");
  }
}

TEST(RequirementModelTest, DailyEnergyOfTheGrowingMaleIs54point86) {
  const NutrientNeeds n = computed({BreedSize::medium, SexClass::male, 200, 1.0f, 0, 0, 0, 0});
  // The product uses the unrounded results. The two-decimal figures, 10.67 times 5.14, would give
  // 54.84 and miss the tolerance.
  EXPECT_NEAR(54.86f, n.metabolisable_energy * n.dm_intake, 0.005f);
}

TEST(RequirementModelTest, UndegradableProteinOfZeroLeavesCrudeProteinEqualToRdp) {
  const NutrientNeeds n = computed({BreedSize::medium, SexClass::castrate, 300, 0.5f, 0, 0, 0, 0});
  EXPECT_EQ(0.0f, n.udp);
  // Exact equality is meant: with no UDP, crude protein must be the very same value as RDP.
  EXPECT_EQ(n.rdp, n.crude_protein);
}

struct MineralCase {
  std::string name;
  int parity;
  float days;
  float calcium, phosphorus, magnesium;  // g/day
};

TEST(RequirementModelTest, PregnancyMineralsFollowTheWeekOfPregnancy) {
  // Days are divided by 7 to get the week, so 154 days is week 22, halfway between two entries.
  // Exact entries, points between them and the last week are covered for first and later calves,
  // which have different values.
  const MineralCase cases[] = {
      {"first calf, 280 days is week 40", 1, 280, 34, 26, 8.6f},
      {"later calf, 280 days is week 40", 2, 280, 28, 22, 8.9f},
      {"first calf, week 20 exactly", 1, 140, 12, 11, 5.9f},
      {"later calf, week 10 on the line from conception", 2, 70, 14.5f, 13, 6.05f},
      {"first calf, week 22 between 20 and 24", 1, 154, 12.5f, 11, 6.0f},
      {"later calf, week 30 between 28 and 32", 2, 210, 19, 16, 6.95f},
      {"first calf, week 32 exactly", 1, 224, 26, 20, 6.8f},
  };
  for (const MineralCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Description d{BreedSize::large, SexClass::female, 500, 0, c.days, c.parity, 0, 0};
    // Calling mineral_needs directly gives daily amounts, without the intake that
    // compute_requirements divides by.
    const Minerals m = mineral_needs(d);
    EXPECT_NEAR(c.calcium, m.calcium, 1e-4f);
    EXPECT_NEAR(c.phosphorus, m.phosphorus, 1e-4f);
    EXPECT_NEAR(c.magnesium, m.magnesium, 1e-4f);
  }
}

TEST(RequirementModelTest, PregnancyOf280DaysGivesTheWeek40MineralsPerKg) {
  const NutrientNeeds n = computed({BreedSize::large, SexClass::female, 500, 0, 280, 2, 0, 0});
  // These are the daily amounts of the later-calf case at 280 days, got back by undoing the
  // division by intake; the tolerance is wider because of that round trip.
  EXPECT_NEAR(28.0f, n.calcium * n.dm_intake, 1e-3f);
  EXPECT_NEAR(22.0f, n.phosphorus * n.dm_intake, 1e-3f);
  EXPECT_NEAR(8.9f, n.magnesium * n.dm_intake, 1e-3f);
}

TEST(RequirementModelTest, PregnantDryAnimalDoesNotDependOnTheNumberOfPasses) {
  const Description d{BreedSize::medium, SexClass::female, 450, 0.5f, 200, 2, 0, 0};
  const NutrientNeeds n = computed(d);
  // Several passes are needed for this test to say anything: a conceptus gain taken off again on
  // each pass would only show after the first.
  ASSERT_GE(n.passes, 4);
  // The final energy is the one a single evaluation at the final q gives: the gain used,
  // the entered gain less the conceptus gain, is the same on every pass.
  EXPECT_FLOAT_EQ(metabolisable_energy(d, n.metabolisability),
                  n.metabolisable_energy * n.dm_intake);
  const float expected_change = 0.5f - conceptus_gain(200);
  EXPECT_GT(expected_change, 0.0f);
  // Energy and protein must both work from the same reduced gain.
  EXPECT_FLOAT_EQ(expected_change, growth_weight_change(d));
  EXPECT_FLOAT_EQ(expected_change, protein_weight_change(d));
}

TEST(RequirementModelTest, ConceptusGainLargerThanTheGainLeavesNoGrowth) {
  const Description d{BreedSize::medium, SexClass::female, 450, 0.1f, 270, 2, 0, 0};
  // This secures the premise: unless the conceptus gains more than the 0.1 entered, the lower
  // limit of 0 would not be reached.
  EXPECT_GT(conceptus_gain(270), 0.1f);
  EXPECT_EQ(0.0f, growth_weight_change(d));
}

TEST(RequirementModelTest, NotPregnantMeansNoPregnancyEnergyNorConceptusAdjustment) {
  EXPECT_EQ(0.0f, pregnancy_energy(0));
  // One day already costs more than 3, so day 0 has to be a case of its own and not just the start
  // of the curve.
  EXPECT_GT(pregnancy_energy(1), 3.0f);
  const Description d{BreedSize::medium, SexClass::female, 450, 0.5f, 0, 0, 0, 0};
  EXPECT_EQ(0.5f, growth_weight_change(d));
}

TEST(RequirementModelTest, NegativeGainLowersEnergyAndProteinAndMineralsUseZeroGain) {
  const Description losing{BreedSize::medium, SexClass::castrate, 400, -0.5f, 0, 0, 0, 0};
  const Description steady{BreedSize::medium, SexClass::castrate, 400, 0, 0, 0, 0, 0};
  const NutrientNeeds lose = computed(losing);
  const NutrientNeeds keep = computed(steady);
  EXPECT_LT(lose.metabolisable_energy, keep.metabolisable_energy);
  // Both calls use the same metabolisability of 0.5, so the difference comes from the weight
  // change alone and not from where the passes settled.
  EXPECT_LT(metabolisable_energy(losing, 0.5f), metabolisable_energy(steady, 0.5f));
  const Minerals m = mineral_needs(losing);
  // No term for the gain appears in these sums, which is how a loss counts as zero: at 400 kg they
  // give 9.636, 8.149 and 4.035 g a day.
  EXPECT_NEAR(0.024f * 400 + 0.036f, m.calcium, 1e-4f);
  EXPECT_NEAR(0.022f * 400 - 0.651f, m.phosphorus, 1e-4f);
  EXPECT_NEAR(0.01f * 400 + 0.035f, m.magnesium, 1e-4f);
}

TEST(RequirementModelTest, NegativeGainLowersLactationEnergy) {
  const Description losing{BreedSize::large, SexClass::female, 550, -0.5f, 0, 0, 20, 36.8f};
  const Description steady{BreedSize::large, SexClass::female, 550, 0, 0, 0, 20, 36.8f};
  EXPECT_LT(metabolisable_energy(losing, 0.5f), metabolisable_energy(steady, 0.5f));
  // Protein is compared per day, because the amounts per kg also depend on each animal's own
  // intake.
  EXPECT_LT(computed(losing).crude_protein * computed(losing).dm_intake,
            computed(steady).crude_protein * computed(steady).dm_intake);
}

TEST(RequirementModelTest, MilkYieldOfZeroIsComputedLikeADryAnimal) {
  const Description dry{BreedSize::large, SexClass::female, 550, 0.2f, 0, 0, 0, 0};
  // The milk fat is filled in but the yield is 0, so a fat content alone must not switch on the
  // lactation formulas.
  const Description zero_yield{BreedSize::large, SexClass::female, 550, 0.2f, 0, 0, 0, 36.8f};
  const NutrientNeeds a = computed(dry);
  const NutrientNeeds b = computed(zero_yield);
  EXPECT_EQ(a.metabolisable_energy, b.metabolisable_energy);
  EXPECT_EQ(a.crude_protein, b.crude_protein);
  EXPECT_EQ(a.calcium, b.calcium);
  EXPECT_EQ(a.dm_intake, b.dm_intake);
}

struct NoRequirementCase {
  std::string name;
  Description description;
  NoRequirement reason;
};

TEST(RequirementModelTest, DescriptionsWithoutAValueGiveNoRequirement) {
  // The reasons differ in where the model gives up: a formula has no usable value, the passes do
  // not settle, or a settled result is out of bounds. For the 758 kg bull 1 % of the weight is
  // 7.58 kg, far above an intake of 23 g.
  const NoRequirementCase cases[] = {
      {"60 kg calf gaining 2.5 kg/day: no logarithm",
       {BreedSize::medium, SexClass::male, 60, 2.5f, 0, 0, 0, 0},
       NoRequirement::no_value},
      {"950 kg large female gaining 1.5 kg/day: never settles",
       {BreedSize::large, SexClass::female, 950, 1.5f, 0, 0, 0, 0},
       NoRequirement::not_settled},
      {"800 kg male: the intake formula falls below 0",
       {BreedSize::medium, SexClass::male, 800, 0, 0, 0, 0, 0},
       NoRequirement::no_value},
      {"1000 kg castrate: the intake formula falls below 0",
       {BreedSize::large, SexClass::castrate, 1000, 0.5f, 0, 0, 0, 0},
       NoRequirement::no_value},
      {"758 kg bull: an intake of 23 g, below 1 % of its weight",
       {BreedSize::medium, SexClass::male, 758, 0, 0, 0, 0, 0},
       NoRequirement::implausible},
      {"600 kg large steer gaining 2 kg/day: more than 15 MJ ME per kg DM",
       {BreedSize::large, SexClass::castrate, 600, 2, 0, 0, 0, 0},
       NoRequirement::implausible},
  };
  for (const NoRequirementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ModelResult result = compute_requirements(c.description);
    // std::get would throw on the other alternative, so the test stops here if requirements were
    // computed after all.
    ASSERT_TRUE(std::holds_alternative<NoRequirement>(result));
    EXPECT_EQ(c.reason, std::get<NoRequirement>(result));
  }
}

TEST(RequirementModelTest, PassWithMaintenanceEfficiencyBelowFatteningStillHasAValue) {
  const Description d{BreedSize::medium, SexClass::male, 200, 1.0f, 0, 0, 0, 0};
  const Efficiencies k = efficiencies(1.3f);
  // The value 1.3 matters only because it puts km below kf; the assertion stops the test should
  // that no longer hold.
  ASSERT_LT(k.km, k.kf);
  // A NaN would fail this as well, since it is not greater than anything.
  EXPECT_GT(metabolisable_energy(d, 1.3f), 0.0f);
}

}  // namespace
}  // namespace mixmate::requirements
