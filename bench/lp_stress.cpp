// Stress driver of the general LP engine and its branch and bound: thousands of hard
// ration-like programs (see tests/formulation/stress_programs.hpp), each solved cold, a
// neighbour of each warm-started from its basis, and programs with practical levels by the
// branch and bound, every answer compared with GLPK in the same process (glp_simplex made
// exact by glp_exact; glp_intopt). It counts the undecided answers, the solves whose first
// attempt did not give a checked answer (the engine fell back to another), the answers whose
// certificate fails and the disagreements with GLPK.
//
//   lp_stress [--programs N] [--seed S] [--save DIR] [--edges] [--fallbacks]
//   lp_stress --replay[-detail] FILE...   each saved program solved again, beside GLPK's exact
//                                         answer (-detail: with its duals or Farkas multipliers)
//
// --save writes each program that went wrong to DIR as text (tests/formulation/program_text.hpp),
// with the basis it was started from; not a timed test, and it times nothing.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "formulation/bounded_simplex.hpp"
#include "formulation/glpk_lp.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/program_text.hpp"
#include "formulation/stress_programs.hpp"

namespace {

using namespace mixmate::formulation;
using mixmate::testing::StressProgram;

struct Tally {
  int runs = 0, optimal = 0, infeasible = 0, unbounded = 0, undecided = 0;
  int fell_back = 0;            // the first attempt gave no checked answer
  int fell_back_off_edge = 0;   // of those, programs without a limit on the edge
  int failed_checks = 0;        // an answer given whose certificate fails
  int disagreements = 0;        // status or objective unlike GLPK's
  int edge_cases = 0;           // GLPK's exact answer and the engine's differ within the tolerance
  int glpk_failed = 0;          // GLPK gave no answer to compare with
  double largest_slip = 0;      // of those, the engine's largest relative slip past a bound
  double largest_edge_gap = 0;  // and the largest relative difference from GLPK's optimum
  int most_pivots = 0;          // the most pivots one solve took
  double most_of_limit = 0;     // the largest share of the iteration guard one solve used
};

struct Finding {
  std::string what, recipe;
  LinearProgram lp;
  LpBasis basis;
};

bool show_detail = false;       // --replay-detail: the duals and Farkas multipliers too
bool report_edges = false;      // --edges: optima that differ at a limit on the edge are findings
bool report_fallbacks = false;  // --fallbacks: so are first attempts that failed off the edge

const char* status_name(LpStatus s) {
  switch (s) {
    case LpStatus::optimal:
      return "optimal";
    case LpStatus::infeasible:
      return "infeasible";
    case LpStatus::unbounded:
      return "unbounded";
    case LpStatus::undecided:
      return "undecided";
  }
  return "?";
}
const char* status_name(MipStatus s) {
  switch (s) {
    case MipStatus::optimal:
      return "optimal";
    case MipStatus::stopped:
      return "stopped";
    case MipStatus::infeasible:
      return "infeasible";
    case MipStatus::unbounded:
      return "unbounded";
    case MipStatus::undecided:
      return "undecided";
  }
  return "?";
}

int guard(const LinearProgram& lp) { return 50 * (lp.rows + lp.columns) + 1000; }

// Whether the engine's first attempt alone gives a checked answer, as solve_linear_program's
// first round runs it.
bool first_attempt_settles(const LinearProgram& lp, const LpOptions& options, std::string& why) {
  BoundedSimplex engine(lp, options);
  const EngineOutcome outcome = engine.run(guard(lp));
  if (outcome == EngineOutcome::numerical_trouble) why = "numerical trouble";
  if (outcome == EngineOutcome::iteration_limit) why = "iteration limit";
  return finish_solution(lp, engine, outcome, why).status != LpStatus::undecided;
}

// GLPK's rational simplex, which holds at any magnitude, where the answer is delicate and the
// program small enough for it to finish soon; its double precision simplex elsewhere.
bool exact_oracle(const StressProgram& p) {
  const bool delicate = p.near_edge || p.recipe.find("magnitudes") != std::string::npos;
  return delicate && p.lp.columns + p.lp.rows <= 120;
}

std::string compare_answer(const StressProgram& p, Tally& tally, LpSolution& mine);

// Compares one LP solve with GLPK's exact answer; an empty string when they agree (with
// --fallbacks, also when the first attempt failed on a program without a limit on the edge).
std::string compare_lp(const StressProgram& p, const LpOptions& options, Tally& tally,
                       LpSolution& mine) {
  const LinearProgram& lp = p.lp;
  ++tally.runs;
  mine = solve_linear_program(lp, options);
  tally.most_pivots = std::max(tally.most_pivots, mine.iterations);
  tally.most_of_limit =
      std::max(tally.most_of_limit, static_cast<double>(mine.iterations) / guard(lp));
  std::string first_failed;
  const bool fell_back = !first_attempt_settles(lp, options, first_failed);
  if (fell_back) {
    ++tally.fell_back;
    if (!p.near_edge) ++tally.fell_back_off_edge;
  }
  std::string difference = compare_answer(p, tally, mine);
  if (difference.empty() && fell_back && !p.near_edge && report_fallbacks)
    difference = "the first attempt failed: " + first_failed;
  return difference;
}

std::string compare_answer(const StressProgram& p, Tally& tally, LpSolution& mine) {
  const LinearProgram& lp = p.lp;
  switch (mine.status) {
    case LpStatus::optimal:
      ++tally.optimal;
      break;
    case LpStatus::infeasible:
      ++tally.infeasible;
      break;
    case LpStatus::unbounded:
      ++tally.unbounded;
      break;
    case LpStatus::undecided:
      ++tally.undecided;
      return "undecided: " + mine.reason;
  }
  if (const CertificateCheck check = check_certificate(lp, mine); !check.ok) {
    ++tally.failed_checks;
    return "certificate: " + check.reason;
  }
  mixmate::testing::GlpkLpAnswer glpk = mixmate::testing::glpk_simplex_answer(lp, exact_oracle(p));
  const auto differs = [&] {
    return glpk.status != mine.status ||
           (mine.status == LpStatus::optimal &&
            std::fabs(mine.objective - glpk.objective) > 1e-7 * (1 + std::fabs(glpk.objective)));
  };
  // GLPK's double precision simplex errs too on such data: a difference is judged by its
  // exact simplex, whatever the size
  if (differs() && !exact_oracle(p)) glpk = mixmate::testing::glpk_simplex_answer(lp, true);
  if (glpk.status == LpStatus::undecided) {
    ++tally.glpk_failed;
    return {};
  }
  if (!differs()) return {};
  // within rounding: an optimum between GLPK's exact one of the program (or none) and its
  // exact one of the program widened by the check's tolerance, whose rows the point meets
  if (mine.status == LpStatus::optimal && glpk.status != LpStatus::unbounded) {
    const mixmate::testing::GlpkLpAnswer wide =
        mixmate::testing::glpk_simplex_answer(mixmate::testing::widened_by_the_check(lp), true);
    const double slack = 1e-6 * (1 + std::fabs(mine.objective));
    const bool below =
        glpk.status == LpStatus::infeasible || mine.objective <= glpk.objective + slack;
    const bool above = wide.status == LpStatus::optimal && mine.objective >= wide.objective - slack;
    if (below && above) {
      ++tally.edge_cases;
      tally.largest_slip = std::max(tally.largest_slip, check_certificate(lp, mine).worst);
      if (glpk.status == LpStatus::optimal)
        tally.largest_edge_gap =
            std::max(tally.largest_edge_gap,
                     std::fabs(mine.objective - glpk.objective) / (1 + std::fabs(glpk.objective)));
      if (report_edges)
        return "within rounding: objective " + std::to_string(mine.objective) + " against " +
               std::to_string(glpk.objective) + ", " + std::to_string(wide.objective) +
               " on the widened rows";
      return {};
    }
  }
  ++tally.disagreements;
  if (glpk.status != mine.status)
    return std::string("status ") + status_name(mine.status) + " against GLPK's " +
           status_name(glpk.status);
  return "objective " + std::to_string(mine.objective) + " against GLPK's " +
         std::to_string(glpk.objective);
  return {};
}

// Whether x meets every row and bound of lp within 1e-7 of the terms, integers whole.
bool meets_program(const LinearProgram& lp, const std::vector<double>& x) {
  if (static_cast<int>(x.size()) != lp.columns) return false;
  for (int c = 0; c < lp.columns; ++c) {
    const double tol = 1e-7 * std::max(1.0, std::fabs(x[c]));
    if (x[c] < lp.column_lower[c] - tol || x[c] > lp.column_upper[c] + tol) return false;
    if (lp.is_integer(c) && x[c] != std::round(x[c])) return false;
  }
  for (int r = 0; r < lp.rows; ++r) {
    double activity = 0, size = 1;
    for (int c = 0; c < lp.columns; ++c) {
      activity += lp.at(r, c) * x[c];
      size += std::fabs(lp.at(r, c) * x[c]);
    }
    if (activity < lp.row_lower[r] - 1e-7 * size || activity > lp.row_upper[r] + 1e-7 * size)
      return false;
  }
  return true;
}

std::string compare_mip(const StressProgram& p, Tally& tally) {
  const LinearProgram& lp = p.lp;
  ++tally.runs;
  const MipSolution mine = solve_mixed_integer(lp);
  tally.most_pivots = std::max(tally.most_pivots, static_cast<int>(mine.lp_iterations));
  switch (mine.status) {
    case MipStatus::optimal:
      ++tally.optimal;
      break;
    case MipStatus::infeasible:
      ++tally.infeasible;
      break;
    case MipStatus::unbounded:
      ++tally.unbounded;
      break;
    case MipStatus::stopped:
    case MipStatus::undecided:
      ++tally.undecided;
      return std::string(status_name(mine.status)) + ": " + mine.reason;
  }
  if (mine.status == MipStatus::optimal && !meets_program(lp, mine.x)) {
    ++tally.failed_checks;
    return "the optimum does not meet the program";
  }
  const mixmate::testing::GlpkMipAnswer glpk = mixmate::testing::glpk_intopt_answer(lp);
  if (glpk.status == MipStatus::undecided) {
    ++tally.glpk_failed;
    return {};
  }
  const bool cheaper = mine.status == MipStatus::optimal && glpk.status == MipStatus::optimal &&
                       glpk.objective < mine.objective - 1e-6 * (1 + std::fabs(glpk.objective));
  const bool dearer = mine.status == MipStatus::optimal && glpk.status == MipStatus::optimal &&
                      glpk.objective > mine.objective + 1e-6 * (1 + std::fabs(glpk.objective));
  if (glpk.status == mine.status && !cheaper && !dearer) return {};
  // within rounding: glp_intopt's own tolerances take a ration whose values the engine's check
  // refuses (a limit at the edge of the relaxation), or find none where the engine's
  // certified ration meets every row within the check's tolerance
  const bool glpk_point_refused =
      glpk.status == MipStatus::optimal &&
      !refused_values(lp, lp.column_lower, lp.column_upper, glpk.x).empty();
  const bool glpk_found_none =
      glpk.status == MipStatus::infeasible && mine.status == MipStatus::optimal;
  if ((glpk_point_refused && (cheaper || mine.status == MipStatus::infeasible)) ||
      glpk_found_none) {
    ++tally.edge_cases;
    return {};
  }
  ++tally.disagreements;
  if (glpk.status != mine.status)
    return std::string("status ") + status_name(mine.status) + " against glp_intopt's " +
           status_name(glpk.status);
  return "objective " + std::to_string(mine.objective) + " against glp_intopt's " +
         std::to_string(glpk.objective);
}

void print_tally(const char* name, const Tally& t) {
  std::printf(
      "%-26s %6d runs: %6d optimal %6d infeasible %4d unbounded | %4d undecided %4d fell back "
      "(%d off the edge) "
      "%4d failed checks %4d disagreements | %4d within rounding (largest slip %.1e, objective "
      "%.1e), GLPK gave no answer %d, most pivots %d (%.1f %% of the guard)\n",
      name, t.runs, t.optimal, t.infeasible, t.unbounded, t.undecided, t.fell_back,
      t.fell_back_off_edge, t.failed_checks, t.disagreements, t.edge_cases, t.largest_slip,
      t.largest_edge_gap, t.glpk_failed, t.most_pivots, 100 * t.most_of_limit);
}

// One saved program: the engine's answer from the saved basis (or cold), each attempt's
// outcome, and GLPK's exact answer.
void replay(const std::string& path) {
  const mixmate::testing::ProgramText text = mixmate::testing::read_program_file(path);
  const LinearProgram& lp = text.lp;
  LpOptions options;
  options.warm_start = text.basis;
  std::printf("%s: %d columns x %d rows%s\n", path.c_str(), lp.columns, lp.rows,
              text.basis.empty() ? "" : ", from its basis");
  for (const bool scale : {true, false}) {
    for (const bool primal : {false, true}) {
      LpOptions attempt = options;
      attempt.scale = scale;
      BoundedSimplex engine(lp, attempt);
      engine.prefer_primal(primal);
      const EngineOutcome outcome = engine.run(guard(lp));
      std::string why;
      const LpSolution s = finish_solution(lp, engine, outcome, why);
      std::printf("  %s, %s: outcome %d, %s%s%s, objective %.12g, %d pivots\n",
                  scale ? "scaled" : "unscaled", primal ? "primal" : "dual",
                  static_cast<int>(outcome), status_name(s.status), why.empty() ? "" : ": ",
                  why.c_str(), s.objective, s.iterations);
      if (show_detail && !s.farkas.empty()) {
        for (int r = 0; r < lp.rows; ++r) std::printf("    f[%d] = %.17g\n", r, s.farkas[r]);
        for (int c = 0; c < lp.columns; ++c) {
          double g = 0;
          for (int r = 0; r < lp.rows; ++r) g += s.farkas[r] * lp.at(r, c);
          std::printf("    g[%d] = %.17g  x = %.17g\n", c, g, s.x[c]);
        }
      }
    }
  }
  const LpSolution mine = solve_linear_program(lp, options);
  if (show_detail && !mine.row_dual.empty()) {
    for (int r = 0; r < lp.rows; ++r) {
      double a = 0, size = 0;
      for (int c = 0; c < lp.columns; ++c)
        a += lp.at(r, c) * mine.x[c], size += std::fabs(lp.at(r, c) * mine.x[c]);
      std::printf("    row %d [%.17g, %.17g] activity %.17g size %.3g y %.6g\n", r, lp.row_lower[r],
                  lp.row_upper[r], a, size, mine.row_dual[r]);
    }
    for (int c = 0; c < lp.columns; ++c)
      std::printf("    col %d [%g, %g] x %.17g cost %g d %.6g\n", c, lp.column_lower[c],
                  lp.column_upper[c], mine.x[c], lp.cost[c], mine.reduced_cost[c]);
  }
  std::printf("  solve_linear_program: %s %s, objective %.12g\n", status_name(mine.status),
              mine.reason.c_str(), mine.objective);
  const mixmate::testing::GlpkLpAnswer exact = mixmate::testing::glpk_simplex_answer(lp, true);
  std::printf("  GLPK exact: %s, objective %.12g\n", status_name(exact.status), exact.objective);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 &&
      (std::string(argv[1]) == "--replay" || std::string(argv[1]) == "--replay-detail")) {
    show_detail = std::string(argv[1]) == "--replay-detail";
    for (int k = 2; k < argc; ++k) replay(argv[k]);
    return 0;
  }
  int programs = 2000;
  unsigned seed = 1;
  std::string save;
  const auto usage = [] {
    std::fprintf(stderr,
                 "usage: lp_stress [--programs N] [--seed S] [--save DIR] [--edges] [--fallbacks]\n"
                 "       lp_stress --replay[-detail] FILE...\n");
    return 2;
  };
  for (int k = 1; k < argc; ++k) {
    const std::string option = argv[k];
    if (option == "--edges" || option == "--fallbacks") {
      (option == "--edges" ? report_edges : report_fallbacks) = true;
      continue;
    }
    if (k + 1 == argc) return usage();
    const char* value = argv[++k];
    if (option == "--programs") {
      programs = std::atoi(value);
    } else if (option == "--seed") {
      seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    } else if (option == "--save") {
      save = value;
    } else {
      return usage();
    }
  }
  std::mt19937 rng(seed);
  Tally cold, warm, unscaled, integer;
  std::vector<Finding> findings;
  const auto note = [&](const std::string& what, const char* kind, const StressProgram& p,
                        const LpBasis& basis = {}) {
    if (what.empty()) return;
    findings.push_back({std::string(kind) + ": " + what, p.recipe, p.lp, basis});
  };
  for (int i = 0; i < programs; ++i) {
    if (i % 5 == 4) {
      const StressProgram p = mixmate::testing::stress_program(rng, true);
      note(compare_mip(p, integer), "integer", p);
      continue;
    }
    const StressProgram p = mixmate::testing::stress_program(rng, false);
    LpSolution base;
    note(compare_lp(p, {}, cold, base), "cold", p);
    LpOptions plain;
    plain.scale = false;
    LpSolution ignored;
    if (i % 4 == 0) note(compare_lp(p, plain, unscaled, ignored), "unscaled", p);
    if (base.basis.empty()) continue;
    const StressProgram q = mixmate::testing::neighbour_program(rng, p);
    LpOptions from_neighbour;
    from_neighbour.warm_start = base.basis;
    note(compare_lp(q, from_neighbour, warm, ignored), "warm", q, base.basis);
  }
  print_tally("LP, cold", cold);
  print_tally("LP, warm from a neighbour", warm);
  print_tally("LP, unscaled", unscaled);
  print_tally("MIP (branch and bound)", integer);
  std::map<std::string, int> kinds;
  for (std::size_t k = 0; k < findings.size(); ++k) {
    const Finding& f = findings[k];
    if (k < 40) std::printf("  %s  [%s]\n", f.what.c_str(), f.recipe.c_str());
    if (save.empty()) continue;
    std::ofstream out(save + "/finding-" + std::to_string(k) + ".lp");
    out << "# " << f.what << "\n# " << f.recipe << '\n';
    mixmate::testing::write_program_text(out, f.lp, f.basis);
  }
  std::printf("%zu findings\n", findings.size());
  return 0;
}
