// mixmate plan: the pens of a farm file formulated together within the stock on hand, each
// pen's ration as formulate gives it (and its feeding sheet on request), the stock's use and
// the value of more; or why the stock cannot carry every pen. As text, JSON or CSV.
#include <filesystem>
#include <memory>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/plan_views.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_loading.hpp"
#include "cli/ration_views.hpp"
#include "cli/sheet_options.hpp"
#include "cli/sheet_source.hpp"
#include "cli/subcommands.hpp"
#include "core/number_forms.hpp"
#include "formats/farm_file.hpp"
#include "formats/ration_file.hpp"
#include "formulation/farm_plan.hpp"

namespace mixmate::cli {

namespace {

using formulation::FarmPenModel;
using formulation::FarmPlan;
using formulation::FarmProblem;
using formulation::FarmRefused;
using formulation::FarmStockLimit;
using formulation::kNoBound;
using formulation::LpStatus;
using formulation::PenPlan;
using formulation::RationModel;
using formulation::RationResult;
using formulation::RationRow;
using formulation::RationRowKind;
using formulation::solve_ration;

struct PlanRun {
  std::string farm;
  bool sheets = false;
  std::optional<double> mixer;
  std::string format = "text";
  bool crlf = false;
};

std::string beside(const std::string& farm, const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(farm).parent_path();
  if (folder.empty() || std::filesystem::path(path).is_absolute()) return path;
  return (folder / path).string();
}

struct LoadedFarm {
  formats::FarmFile file;
  FarmProblem problem;
  std::vector<std::vector<std::string>> files;  // of each pen
};

LoadedFarm load_farm(const std::string& name) {
  LoadedFarm farm;
  try {
    farm.file = formats::read_farm_file(read_input(name));
  } catch (const formats::RationRefused& refused) {
    throw CommandFailure(located(name, refused.line(), refused.what()));
  }
  farm.problem.days = farm.file.days;
  for (const formats::FarmPen& pen : farm.file.pens) {
    FarmPenModel model{pen.name, {}, pen.head};
    if (!pen.ration.empty()) {
      const std::string path = beside(name, pen.ration);
      model.model = load_ration(path).model;
      farm.files.push_back({path});
    } else {
      const std::string feeds = input_file_name(beside(name, pen.feeds), "NGR");
      const std::string needs = input_file_name(beside(name, pen.needs), "REQ");
      model.model = ration_model_of(read_problem(feeds, needs));
      farm.files.push_back({feeds, needs});
    }
    farm.problem.pens.push_back(std::move(model));
  }
  for (const formats::FarmStock& stock : farm.file.stock)
    farm.problem.stock.push_back({stock.feed, stock.tonnes});
  return farm;
}

// The pen's ration as formulate gives it: its model solved again with each stock feed held to
// the share the plan gives it, so that the views show the plan's ration and its figures. The
// cap is in g/kg DM as a feed's limit in a ration file is, a hair above the plan's share so
// the solve stays feasible; a feed the plan gives the pen none of is held at none.
RationResult pen_result(const FarmProblem& farm, size_t p, const PenPlan& plan) {
  RationModel model = farm.pens[p].model;
  for (const FarmStockLimit& stock : farm.stock)
    for (size_t j = 0; j < model.feeds.size(); ++j) {
      if (formats::folded(model.feeds[j].name) != formats::folded(stock.feed)) continue;
      RationRow cap{"stock " + model.feeds[j].name,
                    RationRowKind::feed,
                    std::vector<double>(model.feeds.size(), 0),
                    -kNoBound,
                    plan.shares[j] > 0 ? plan.shares[j] * 1000 * (1 + 1e-9) + 1e-9 : 0.0,
                    0,
                    {},
                    {},
                    "g/kg DM",
                    0};
      cap.coefficient[j] = 1000;
      model.rows.push_back(cap);
    }
  return solve_ration(model);
}

void check_plan_request(const PlanRun& run) {
  if (run.mixer && !run.sheets) throw CommandFailure("--mixer needs --sheets");
  if (run.sheets && run.format == "csv")
    throw CommandFailure(
        "--sheets adds feeding sheets, which the plan's CSV cannot hold: use --format json, or "
        "mixmate sheet --format csv on a pen's ration");
}

FarmAnswer answer_of(const PlanRun& run, const LoadedFarm& farm, FarmPlan plan) {
  FarmAnswer answer{run.farm, today(), farm.problem.days, std::move(plan), {}};
  if (answer.plan.status != LpStatus::optimal) return answer;
  for (size_t p = 0; p < farm.problem.pens.size(); ++p) {
    const FarmPenModel& pen = farm.problem.pens[p];
    PlannedPen planned{pen.name,      pen.head,
                       farm.files[p], pen_result(farm.problem, p, answer.plan.pens[p]),
                       std::nullopt,  SheetHeading{pen.name, farm.files[p], pen.name, answer.date}};
    if (run.sheets) {
      SheetChoice choice;
      choice.head = pen.head;
      choice.mixer = run.mixer;
      planned.sheet = sheet_of(sheet_feeds(planned.result), choice);
    }
    answer.pens.push_back(std::move(planned));
  }
  return answer;
}

int run_plan(const PlanRun& run) {
  check_plan_request(run);
  const LoadedFarm farm = load_farm(run.farm);
  FarmPlan plan;
  try {
    plan = plan_farm(farm.problem);
  } catch (const FarmRefused& refused) {
    throw CommandFailure(located(run.farm, 0, refused.what()));
  }
  if (plan.status != LpStatus::optimal && plan.status != LpStatus::infeasible)
    throw CommandFailure(
        "no plan: " + (plan.reason.empty() ? std::string("the stock rows leave the cost unbounded")
                                           : plan.reason),
        exit_status::no_ration);
  const FarmAnswer answer = answer_of(run, farm, std::move(plan));
  if (run.format == "json") {
    print_data(plan_json(answer));
  } else if (run.format == "csv") {
    print_data(plan_csv(answer, run.crlf ? formats::LineEnd::crlf : formats::LineEnd::lf));
    if (answer.plan.status != LpStatus::optimal) {
      std::string why = plan_text(answer);
      why.pop_back();  // the line end print_error gives
      print_error(why);
    }
  } else {
    print_text(plan_text(answer));
  }
  return answer.plan.status == LpStatus::optimal ? exit_status::produced : exit_status::no_ration;
}

}  // namespace

void add_plan_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<PlanRun>();
  CLI::App* sub = add_command(app, "plan",
                              "The pens of a farm file formulated together within the stock on "
                              "hand, at the least total cost");
  sub->add_option("FARM.toml", run->farm, "The farm file")->required();
  sub->add_flag("--sheets", run->sheets, "Each pen's feeding sheet after its ration");
  add_number_option(sub, "--mixer", run->mixer, kMixerRange,
                    "Mixer capacity, kg fresh, for the sheets");
  sub->add_option("--format", run->format,
                  "text (80 columns), json, or csv (one row per feed of each pen)")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  sub->add_flag("--crlf", run->crlf, "End CSV lines with CR LF instead of LF");
  sub->callback([run, &chosen] { chosen = [run] { return run_plan(*run); }; });
}

}  // namespace mixmate::cli
