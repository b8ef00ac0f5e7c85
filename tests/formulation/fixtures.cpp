// Fixture files for blend's tests, written through the record writer.
#include "fixtures.hpp"

#include "formulation/problem_file.hpp"
#include "core/record_writer.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

// Builds the ingredient and requirement files as strings and reads them back into a problem. This
// overload counts the restrictions by sign, leaving zeros out of both counts, and passes them to
// the one that writes the file. load_problem takes the result through the same readers and model
// construction that loaded files go through.
std::string ngr_file(const std::vector<Feed>& feeds, int groups) {
  int neg = 0;
  int pos = 0;
  for (const Feed& f : feeds) {
    if (f.restriction < 0) ++neg;
    if (f.restriction > 0) ++pos;
  }
  return ngr_file(feeds, neg, pos, groups);
}

// The counts go into the header as given, so a test can make them disagree with the feeds.
std::string ngr_file(const std::vector<Feed>& feeds, int neg, int pos, int groups) {
  RecordWriter w;
  w.number(static_cast<double>(feeds.size()));
  w.number(neg);
  w.number(pos);
  w.end_record();
  for (const Feed& f : feeds) {
    w.text(f.name);
    w.number(f.restriction);
    w.number(f.dm_cost);
    w.number(f.dry_matter);
    w.end_record();
  }
  for (const Feed& f : feeds) {
    w.number(f.fat);
    w.end_record();
  }
  for (int g = 0; g < groups; ++g) {
    for (const Feed& f : feeds) {
      // The index wraps, so a ninth group takes the first nutrient again instead of reading past
      // the array.
      w.number(f.nutrients[static_cast<size_t>(g % 8)]);
      w.end_record();
    }
  }
  return w.close();
}

std::string req_file(const Needs& needs) {
  RecordWriter w;
  for (float v : needs.values) {
    w.number(v);
    w.end_record();
  }
  // The intake shares one record with the description lines, unlike the values above.
  w.number(needs.dm_intake);
  for (const std::string& line : needs.description) w.text(line);
  w.end_record();
  return w.close();
}

FormulationProblem load_problem(const std::vector<Feed>& feeds, const Needs& needs) {
  FormulationProblem p;
  read_ingredient_file(ngr_file(feeds), p);
  read_requirement_file(req_file(needs), p);
  // Runs last, once both readers have filled the problem.
  construct_model(p);
  return p;
}

}  // namespace mixmate::testing
