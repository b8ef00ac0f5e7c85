// The ration file: the documented example read in full, faults with their lines and
// messages, and random files written and read back.
#include "formats/ration_file.hpp"

#include <gtest/gtest.h>

#include <random>

namespace mixmate::formats {
namespace {

constexpr const char* kExample = R"(table = "MATRIX"
requirements = "STEER.req"
[feeds]
MAIZESIL = {}
COTCAKE = { max = 250 }
VELDHAY = { min = 50, max = 400 }
LIMESTON = { min_share = 2 }
[[limit]]
nutrient = "CP"
min = 150
max = 180
[[ratio]]
numerator = "Ca"
denominator = "Phos"
min = 1.5
max = 2.5
[[group]]
name = "forage"
feeds = ["MAIZESIL", "veldhay"]
min = 400
[practical]
min_share = 10
except = ["LIMESTON"]
max_feeds = 5
fill_max_fresh_kg = 40
)";

TEST(RationFileTest, ReadsEveryKeyOfTheExample) {
  const RationFile f = read_ration_file(kExample);
  EXPECT_EQ(f.table, "MATRIX");
  EXPECT_EQ(std::get<RequirementFileName>(f.requirements).name, "STEER.req");
  // ASSERT rather than EXPECT, since the lines below index the vector and must not run on a short
  // one.
  ASSERT_EQ(f.feeds.size(), 4u);
  EXPECT_EQ(f.feeds[0].name, "MAIZESIL");
  // Tests whether the bounds are present, not what they are: a bound of 0 would count as set.
  EXPECT_FALSE(f.feeds[0].min || f.feeds[0].max);
  EXPECT_EQ(f.feeds[1].max, 250);
  EXPECT_EQ(f.feeds[2].min, 50);
  EXPECT_EQ(f.feeds[2].max, 400);
  EXPECT_EQ(f.feeds[2].line, 6);
  EXPECT_EQ(f.feeds[3].min_share, 2);
  ASSERT_EQ(f.limits.size(), 1u);
  EXPECT_EQ(f.limits[0].nutrient, "CP");
  EXPECT_EQ(f.limits[0].min, 150);
  EXPECT_EQ(f.limits[0].max, 180);
  ASSERT_EQ(f.ratios.size(), 1u);
  EXPECT_EQ(f.ratios[0].numerator, "Ca");
  EXPECT_EQ(f.ratios[0].min, 1.5);
  ASSERT_EQ(f.groups.size(), 1u);
  // The group keeps "veldhay" as typed although the feed is listed as VELDHAY, so names match
  // without regard to case but are not rewritten.
  EXPECT_EQ(f.groups[0].feeds, (std::vector<std::string>{"MAIZESIL", "veldhay"}));
  EXPECT_EQ(f.groups[0].min, 400);
  EXPECT_FALSE(f.groups[0].max);
  EXPECT_EQ(f.practical.min_share, 10);
  EXPECT_EQ(f.practical.except, std::vector<std::string>{"LIMESTON"});
  EXPECT_EQ(f.practical.max_feeds, 5);
  EXPECT_EQ(f.practical.fill_max_fresh_kg, 40);
}

TEST(RationFileTest, TakesAnAnimalOrTypedRequirements) {
  const RationFile animal = read_ration_file(
      "[animal]\nbreed = \"large\"\nroughage = \"fine\"\nsex = \"female\"\nweight = 550\n"
      "gain = 0\npregnant = 100\nparity = \"later\"\nmilk = 25\n[feeds]\nA = {}\n");
  const auto& a = std::get<AnimalAnswers>(animal.requirements);
  EXPECT_EQ(a.breed, "large");
  EXPECT_EQ(a.weight, 550);
  EXPECT_EQ(a.milk, 25);
  EXPECT_EQ(a.parity, "later");
  const RationFile typed = read_ration_file(
      "[requirements]\nME = 10.5\nFat = 50\nintake = 8\ndescription = [\"steers\"]\n"
      "[feeds]\nA = {}\n");
  const auto& t = std::get<TypedRequirements>(typed.requirements);
  // Four keys are typed but only ME and Fat are nutrients; intake and description have members of
  // their own. The text gives ME first, yet Fat comes out first.
  ASSERT_EQ(t.values.size(), 2u);
  EXPECT_EQ(t.values[0], (std::pair<std::string, double>{"Fat", 50}));  // blend's row order
  EXPECT_EQ(t.intake, 8);
  EXPECT_EQ(t.description, std::vector<std::string>{"steers"});
}

struct Fault {
  const char* name;
  std::string text;
  int line;
  const char* message;
};

const std::string kHead = "requirements = \"S.req\"\n[feeds]\nA = {}\nB = { max = 100 }\n";

TEST(RationFileTest, RefusesFaultsWithLineAndReason) {
  // A missing key is reported at its table's header, and a wrong value at its own line: with
  // [[limit]] on 5 and nutrient on 6, a min above max is reported on 7. Non-ASCII bytes are
  // refused even after an unclosed text, but a comment may hold them, so that case is refused only
  // for its limit. The literal with SOY is split because the letters E and A after \xb2 would be
  // taken as further hex digits.
  const Fault faults[] = {
      {"syntax", kHead + "[[limit]\n", 5, ""},
      {"unknown top key", "tabel = \"MATRIX\"\n" + kHead, 1,
       "unknown key \"tabel\" in the ration file; valid keys: table, requirements"},
      {"unknown feed key", kHead + "C = { mx = 3 }\n", 5,
       "unknown key \"mx\" in feed C; valid keys: min, max, min_share"},
      {"feed min above max", kHead + "C = { min = 300, max = 200 }\n", 5,
       "feed C: min 300 is above max 200"},
      {"share beyond 1000", kHead + "C = { max = 1200 }\n", 5,
       "feed C max 1200 is outside 0 to 1000"},
      {"feed not a table", kHead + "C = 5\n", 5,
       "feed C (write {} for a feed without limits) must be a table"},
      {"feed twice", kHead + "a = {}\n", 5, "feed a is listed twice (also line 3)"},
      {"text for a number", kHead + "[[limit]]\nnutrient = \"CP\"\nmin = \"150\"\n", 7,
       "limit on CP min must be a finite number"},
      {"limit min above max", kHead + "[[limit]]\nnutrient = \"CP\"\nmin = 180\nmax = 150\n", 7,
       "limit on CP: min 180 is above max 150"},
      {"limit without bounds", kHead + "[[limit]]\nnutrient = \"CP\"\n", 5,
       "limit on CP needs min, max or both"},
      {"limit without nutrient", kHead + "[[limit]]\nmin = 3\n", 5,
       "[[limit]] needs the key \"nutrient\""},
      {"ratio to itself", kHead + "[[ratio]]\nnumerator = \"Ca\"\ndenominator = \"ca\"\nmin = 1\n",
       7, "ratio Ca:ca is a nutrient to itself"},
      {"group of an unchosen feed",
       kHead + "[[group]]\nname = \"f\"\nfeeds = [\"A\", \"Z\"]\nmin = 1\n", 5,
       "group f names Z, which is not in [feeds]; the feeds: A, B"},
      {"except an unchosen feed", kHead + "[practical]\nexcept = [\"Q\"]\n", 5,
       "[practical] except names Q, which is not in [feeds]; the feeds: A, B"},
      {"max_feeds not whole", kHead + "[practical]\nmax_feeds = 2.5\n", 6,
       "max_feeds must be a whole number of 1 or more"},
      {"fill not above 0", kHead + "[practical]\nfill_max_fresh_kg = 0\n", 6,
       "fill_max_fresh_kg must be above 0"},
      {"node limit not whole", kHead + "[practical]\nnode_limit = 0\n", 6,
       "node_limit must be a whole number"},
      {"no requirements", "[feeds]\nA = {}\n", 0, "no requirements"},
      {"requirements twice", kHead + "[animal]\nbreed = \"large\"\n", 5,
       "give the requirements once"},
      {"no feeds", "requirements = \"S.req\"\n", 0, "no [feeds] table"},
      {"typed without intake", "[requirements]\nCP = 100\n[feeds]\nA = {}\n", 1,
       "[requirements] needs the key \"intake\""},
      {"typed unknown label", "[requirements]\nCrude = 100\nintake = 5\n[feeds]\nA = {}\n", 2,
       "valid keys: Fat, ME, CP, RDP, UDP, Ca, Phos, Mg, Fibr, intake, description"},
      {"animal missing weight",
       "[animal]\nbreed = \"large\"\nroughage = \"fine\"\nsex = \"male\"\ngain = 1\n[feeds]\nA = "
       "{}\n",
       1, "[animal] needs the key \"weight\""},
      {"non-ASCII bare key",
       kHead + "SOY\xc3\xb2"
               "EAL = {}\n",
       5, "a character beyond ASCII: names and texts in a ration file are ASCII"},
      {"non-ASCII quoted name",
       kHead + "\"MA\xc3\x8f"
               "S\" = {}\n",
       5, "beyond ASCII"},
      {"unclosed text", kHead + "\"MAIZE = {}\n# caf\xc3\xa9\n", 6, "beyond ASCII"},
      {"comment may hold any", kHead + "# caf\xc3\xa9\n[[limit]]\nnutrient = \"CP\"\n", 6,
       "limit on CP needs min, max or both"},
      {"infinite value", kHead + "[[limit]]\nnutrient = \"CP\"\nmin = inf\n", 7,
       "must be a finite number"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    try {
      read_ration_file(fault.text);
      // Reached only if the reader accepted the faulty text, which would otherwise pass unnoticed.
      ADD_FAILURE() << "read";
    } catch (const RationRefused& refused) {
      EXPECT_EQ(refused.line(), fault.line);
      // Searching for an empty message succeeds at position 0, so the syntax case checks the line
      // alone.
      EXPECT_NE(std::string(refused.what()).find(fault.message), std::string::npos)
          << refused.what();
    }
  }
}

// ---- round trip ----------------------------------------------------------------------------

Bound random_bound(std::mt19937& rng, double low, double high) {
  // About one bound in three is left out, so that files with absent keys are written and read too.
  if (rng() % 3 == 0) return std::nullopt;
  return std::uniform_real_distribution<double>(low, high)(rng);
}

// Whatever is drawn here must be a file the reader accepts, as a refusal would end the round trip
// with an exception. The ranges and names below therefore keep the rules that the fault cases
// break.
RationFile random_file(std::mt19937& rng) {
  RationFile f;
  // The second name holds double quotes, which the writer has to escape.
  f.table = rng() % 2 ? "MATRIX" : "feeds \"new\".csv";
  const int kind = static_cast<int>(rng() % 3);
  if (kind == 0) f.requirements = RequirementFileName{"dir/STEER.req", 0};
  if (kind == 1) {
    AnimalAnswers a;
    a.breed = "medium", a.roughage = "coarse", a.sex = "female", a.parity = "later";
    a.weight = 450, a.gain = -0.25, a.pregnant = 120, a.milk = 20.5, a.fibre_min = 170;
    f.requirements = a;
  }
  // Fat stands before CP because the reader returns values in its own row order, and expect_same
  // compares the lists in order.
  if (kind == 2) f.requirements = TypedRequirements{{{"Fat", 50}, {"CP", 123.25}}, 9.5, {"a"}, 0};
  const int feeds = 1 + static_cast<int>(rng() % 6);
  for (int k = 0; k < feeds; ++k) {
    // Odd feeds get a name that can stand as a bare TOML key; even ones have spaces and a dot and
    // need quotes. The ranges for min and max meet at 300, so min cannot come out above max. The
    // last 0 is the line, which expect_same leaves out.
    RationFeed feed{k % 2 ? "FEED" + std::to_string(k) : "Feed no. " + std::to_string(k),
                    random_bound(rng, 0, 300), random_bound(rng, 300, 1000),
                    random_bound(rng, 0, 1), 0};
    if (feed.min_share && feed.max && *feed.min_share > *feed.max) feed.min_share.reset();
    f.feeds.push_back(feed);
  }
  // Adds none, one or two of each kind. The group names the first feed, which exists because at
  // least one is drawn, and k makes group names differ: g2, then g1.
  for (int k = static_cast<int>(rng() % 3); k > 0; --k) {
    f.limits.push_back({"CP", 100.5, std::nullopt, 0});
    f.ratios.push_back({"Ca", "Phos", random_bound(rng, 0, 1), 2.5, 0});
    f.groups.push_back({"g" + std::to_string(k), {f.feeds[0].name}, std::nullopt, 500, 0});
  }
  // Half of the files keep the default practical settings. The exception must name a feed in the
  // file, hence the last one drawn.
  if (rng() % 2) f.practical = {10, {f.feeds.back().name}, 4, 38.5, 500, 2.5, 0, 0, 0, 0};
  return f;
}

// Numbers are compared for exact equality, so the writer must give enough digits to restore the
// same double. Line numbers are not compared: they are 0 in a drawn file and real after reading.
void expect_same(const RationFile& a, const RationFile& b) {
  EXPECT_EQ(a.table, b.table);
  EXPECT_EQ(a.requirements.index(), b.requirements.index());
  // A failed ASSERT returns from this helper at once, before the loop could index past the shorter
  // list.
  ASSERT_EQ(a.feeds.size(), b.feeds.size());
  for (size_t k = 0; k < a.feeds.size(); ++k) {
    EXPECT_EQ(a.feeds[k].name, b.feeds[k].name);
    EXPECT_EQ(a.feeds[k].min, b.feeds[k].min);
    EXPECT_EQ(a.feeds[k].max, b.feeds[k].max);
    EXPECT_EQ(a.feeds[k].min_share, b.feeds[k].min_share);
  }
  ASSERT_EQ(a.ratios.size(), b.ratios.size());
  for (size_t k = 0; k < a.ratios.size(); ++k) EXPECT_EQ(a.ratios[k].min, b.ratios[k].min);
  ASSERT_EQ(a.groups.size(), b.groups.size());
  for (size_t k = 0; k < a.groups.size(); ++k) EXPECT_EQ(a.groups[k].feeds, b.groups[k].feeds);
  EXPECT_EQ(a.limits.size(), b.limits.size());
  EXPECT_EQ(a.practical.min_share, b.practical.min_share);
  EXPECT_EQ(a.practical.except, b.practical.except);
  EXPECT_EQ(a.practical.max_feeds, b.practical.max_feeds);
  EXPECT_EQ(a.practical.fill_max_fresh_kg, b.practical.fill_max_fresh_kg);
  EXPECT_EQ(a.practical.node_limit, b.practical.node_limit);
  EXPECT_EQ(a.practical.time_limit, b.practical.time_limit);
  if (const auto* t = std::get_if<TypedRequirements>(&a.requirements)) {
    // If the kinds differ, the index check above has failed but not stopped the helper, and this
    // std::get throws.
    const auto& u = std::get<TypedRequirements>(b.requirements);
    EXPECT_EQ(t->values, u.values);
    EXPECT_EQ(t->description, u.description);
  }
  if (const auto* x = std::get_if<AnimalAnswers>(&a.requirements)) {
    const auto& y = std::get<AnimalAnswers>(b.requirements);
    EXPECT_EQ(x->gain, y.gain);
    EXPECT_EQ(x->milk, y.milk);
    EXPECT_EQ(x->parity, y.parity);
  }
}

TEST(RationFileTest, ReadsBackWhatItWrites) {
  // The fixed seed draws the same files on each run, so a failure can be repeated.
  std::mt19937 rng(23);
  for (int k = 0; k < 200; ++k) {
    const RationFile file = random_file(rng);
    const std::string text = ration_file_text(file);
    // Puts the written text into any failure message, since the seed alone does not show which
    // file went wrong.
    SCOPED_TRACE(text);
    expect_same(file, read_ration_file(text));
  }
}

TEST(RationFileTest, WrittenFileShowsWhereEachKindOfLimitGoes) {
  RationFile file;
  file.requirements = RequirementFileName{"S.req", 0};
  // The empty braces are absent bounds. The file sets no limits at all, so each example found
  // below is one the writer adds by itself, behind a # that makes it a comment to the reader.
  file.feeds.push_back({"A", {}, {}, {}, 0});
  const std::string text = ration_file_text(file);
  for (const char* example : {"# [[limit]]", "# [[ratio]]", "# [[group]]", "# [practical]",
                              "# min_share", "# max_feeds", "# fill_max_fresh_kg"})
    EXPECT_NE(text.find(example), std::string::npos) << example;
}

}  // namespace
}  // namespace mixmate::formats
