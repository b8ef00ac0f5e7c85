/*
 * Turns the name of a ration file into a LoadedRation. load_ration parses the text, table_of picks
 * a feed table reader by the table's name, and needs_for picks among three sources of
 * requirements; both results then go into the model and the optional seed. Faults become a
 * CommandFailure at the level that still knows which file to blame: read_named for a file the
 * ration names, load_ration for the ration file itself. The table is read before the requirements,
 * so when both are bad it is the table's fault that is shown.
 */
#include "cli/ration_loading.hpp"

#include <filesystem>

#include "cli/failure.hpp"
#include "cli/feed_table_files.hpp"
#include "cli/file_access.hpp"
#include "cli/load_warnings.hpp"
#include "cli/output.hpp"
#include "cli/requirement_request.hpp"
#include "formats/file_refused.hpp"
#include "formats/matrix_file.hpp"
#include "formats/plausible_values.hpp"
#include "formulation/ration_building.hpp"
#include "requirements/requirement_set_file.hpp"

namespace mixmate::cli {

namespace {

using formats::RationRefused;
using namespace formulation;

// The name has to be longer than the suffix: "Feeds.CSV" ends in ".csv", but a file called just
// ".csv" does not count. The suffix is not folded, so callers pass it in lower case.
bool ends_with_folded(const std::string& name, const std::string& suffix) {
  const std::string f = formats::folded(name);
  return f.size() > suffix.size() && f.ends_with(suffix);
}

// A path of the ration file, taken from the ration file's own folder.
std::string beside(const std::string& ration, const std::string& name) {
  const std::filesystem::path path(name);
  if (path.is_absolute()) return name;
  const std::filesystem::path folder = std::filesystem::path(ration).parent_path();
  // "feeds.csv" named by "herd/a.toml" is looked for inside herd. A ration given as plain "a.toml"
  // has an empty parent path, and the name is then used as written.
  return folder.empty() ? name : (folder / path).string();
}

std::string reason_of(const ErrorCondition& e) {
  return e.detail().empty() ? std::string(error_description(e.number())) : e.detail();
}

// A file the ration file names: any fault is the named file's, shown with it (a record
// as its line).
template <typename Read>
auto read_named(const std::string& path, Read read) {
  // Reading stays outside the try, so whatever read_input throws leaves here unchanged.
  const std::string contents = read_input(path);
  try {
    return read(contents);
  } catch (const formats::FileRefused& e) {
    if (e.record() > 0) throw CommandFailure(located(path, e.record(), e.fault()));
    throw CommandFailure(located(path, 0, reason_of(e)));
  } catch (const ErrorCondition& e) {
    throw CommandFailure(located(path, 0, reason_of(e)));
  }
}

RationFeedTable table_of(const std::string& ration, const formats::RationFile& file) {
  const std::string path = beside(ration, file.table);
  if (ends_with_folded(file.table, ".ngr")) {
    const formats::ChosenFile chosen = read_named(path, formats::read_chosen_file);
    warn_of(path, formats::chosen_file_warnings(chosen));
    return feed_table_of(chosen, file.table);
  }
  if (ends_with_folded(file.table, ".csv")) {
    formats::TableFaults faults;
    // This reader collects its faults instead of throwing at the first, so the user sees them
    // together.
    const formats::FeedTable csv = formats::read_feed_table(read_table_input(path), faults);
    if (!faults.empty()) {
      std::vector<std::string> lines = faults.lines(path);
      // With three faults, two are printed here and the third becomes the exception's message, so
      // none is shown twice.
      for (size_t i = 0; i + 1 < lines.size(); ++i) print_error(lines[i]);
      throw CommandFailure(lines.back());
    }
    warn_of(path, formats::table_warnings(csv));
    return feed_table_of(csv, file.table);
  }
  // The whole last component must match: "old/MATRIX" is taken, "matrix.txt" is not.
  if (formats::folded(std::filesystem::path(file.table).filename().string()) == "matrix") {
    const formats::IngredientDatabase db = read_named(path, formats::read_matrix);
    warn_of(path, formats::database_warnings(db));
    return feed_table_of(db, file.table);
  }
  throw CommandFailure(
      located(ration, file.table_line,
              "table " + file.table + " is neither MATRIX, an .NGR nor a .csv feed table"));
}

RequirementOptions options_of(const formats::AnimalAnswers& a) {
  RequirementOptions o;
  o.breed = a.breed, o.roughage = a.roughage, o.sex = a.sex, o.parity = a.parity;
  const auto single = [](const formats::Bound& b) -> std::optional<float> {
    return b ? std::optional<float>(static_cast<float>(*b)) : std::nullopt;
  };
  o.weight = single(a.weight), o.gain = single(a.gain), o.pregnant = single(a.pregnant);
  o.milk = single(a.milk), o.milk_fat = single(a.milk_fat);
  // Assigned only when given, so that an unanswered limit keeps the value a new RequirementOptions
  // starts with.
  if (a.fat_max) o.fat_max = static_cast<float>(*a.fat_max);
  if (a.fibre_min) o.fibre_min = static_cast<float>(*a.fibre_min);
  return o;
}

// The match is exact and case-sensitive. The list of choices grows as words fail, so it is
// complete just when the message needs it: breed "tiny" is reported as not one of large, medium,
// small.
void check_word(const std::string& value, const char* key, std::initializer_list<const char*> valid,
                const std::string& ration, int line) {
  std::string choices;
  for (const char* word : valid) {
    if (value == word) return;
    choices += (choices.empty() ? "" : ", ") + std::string(word);
  }
  // Parity may be left blank; an empty breed, roughage or sex is refused.
  if (value.empty() && std::string(key) == "parity") return;
  throw CommandFailure(
      located(ration, line,
              "[animal] " + std::string(key) + " \"" + value + "\" is not one of " + choices));
}

RationNeeds needs_from_animal(const std::string& ration, const formats::AnimalAnswers& a) {
  check_word(a.breed, "breed", {"large", "medium", "small"}, ration, a.line);
  check_word(a.roughage, "roughage", {"coarse", "fine"}, ration, a.line);
  check_word(a.sex, "sex", {"castrate", "female", "male"}, ration, a.line);
  check_word(a.parity, "parity", {"first", "later"}, ration, a.line);
  std::string notes;
  std::optional<requirements::RequirementSet> set;
  try {
    set = requirement_set_for(options_of(a), notes);
  } catch (const CommandFailure& refused) {
    // The refusal knows nothing of the ration file, so its text is wrapped with the file and the
    // line of the animal's answers.
    throw CommandFailure(located(ration, a.line, std::string("[animal]: ") + refused.what()));
  }
  if (!set)
    throw CommandFailure(located(ration, a.line, "no requirement can be computed for this animal"));
  // Going through the requirement file form lets computed requirements share the conversion used
  // for a named file.
  return needs_of(requirements::requirement_file(*set));
}

RationNeeds needs_for(const std::string& ration, const formats::RationFile& file) {
  if (const auto* named = std::get_if<formats::RequirementFileName>(&file.requirements)) {
    const std::string path = beside(ration, named->name);
    const formats::RequirementFile req = read_named(path, formats::read_requirement_file);
    warn_of(path, formats::requirement_warnings(req));
    return needs_of(req);
  }
  if (const auto* typed = std::get_if<formats::TypedRequirements>(&file.requirements))
    return needs_of(*typed);
  // The last alternative is taken without a test; a further kind of requirements would make
  // std::get throw here.
  return needs_from_animal(ration, std::get<formats::AnimalAnswers>(file.requirements));
}

}  // namespace

bool is_ration_file(const std::string& name) { return ends_with_folded(name, ".toml"); }

LoadedRation load_ration(const std::string& name) {
  const std::string text = read_input(name);
  try {
    LoadedRation loaded;
    loaded.file = formats::read_ration_file(text);
    const RationFeedTable table = table_of(name, loaded.file);
    const RationNeeds needs = needs_for(name, loaded.file);
    loaded.model = build_ration_model(loaded.file, table, needs);
    loaded.seed = seed_problem_of(loaded.file, table, needs);
    if (loaded.seed) {
      loaded.seed->ingredient_file_name = loaded.file.table;
      // The requirements may be typed in or computed, with no file of their own, so the ration
      // file stands as their source.
      loaded.seed->requirement_file_name = name;
    }
    return loaded;
  } catch (const RationRefused& refused) {
    // A RationRefused carries a line but no file name, which is added here whichever step above
    // threw it.
    throw CommandFailure(located(name, refused.line(), refused.what()));
  }
}

}  // namespace mixmate::cli
