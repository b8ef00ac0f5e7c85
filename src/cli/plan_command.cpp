// mixmate plan: the pens of a farm file formulated together within the stock on hand, each
// pen's ration as formulate gives it (and its feeding sheet on request), the stock's use and
// the value of more; or why the stock cannot carry every pen.
#include <filesystem>
#include <memory>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_loading.hpp"
#include "cli/ration_views.hpp"
#include "cli/sheet_options.hpp"
#include "cli/sheet_source.hpp"
#include "cli/subcommands.hpp"
#include "core/number_forms.hpp"
#include "formats/farm_file.hpp"
#include "formulation/farm_plan.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

constexpr NumberRange kMixerRange{1, 100000, "kg"};

struct PlanRun {
  std::string farm;
  bool sheets = false;
  std::optional<double> mixer;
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
// the share the plan gives it, so that the views show the plan's ration and its figures.
RationResult pen_result(const FarmProblem& farm, size_t p, const PenPlan& plan) {
  RationModel model = farm.pens[p].model;
  for (const FarmStockLimit& stock : farm.stock)
    for (size_t j = 0; j < model.feeds.size(); ++j) {
      std::string a = model.feeds[j].name, b = stock.feed;
      for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (char& c : b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (a != b) continue;
      RationRow cap{"stock " + model.feeds[j].name,
                    RationRowKind::feed,
                    std::vector<double>(model.feeds.size(), 0),
                    -kNoBound,
                    plan.shares[j] * (1 + 1e-9) + 1e-12,
                    0,
                    {},
                    {},
                    "g/kg DM",
                    0};
      cap.coefficient[j] = 1;
      model.rows.push_back(cap);
    }
  return solve_ration(model);
}

std::string stock_text(const FarmPlan& plan, int days) {
  std::string out = "\nSTOCK ON HAND, tonnes fresh for " + std::to_string(days) + " days\n";
  out += "FEED           on hand     used     left  lasts days  1 t more   buy below\n";
  out += "                                                          $/t         $/t\n";
  for (const StockPlan& s : plan.stock) {
    std::string name = s.feed;
    name.resize(std::max<size_t>(name.size(), 14), ' ');
    out += name + fixed_form(s.tonnes, 1, 8) + fixed_form(s.used, 1, 9) + fixed_form(s.left, 1, 9) +
           (s.days_lasting ? fixed_form(*s.days_lasting, 1, 12) : std::string(11, ' ') + "-") +
           fixed_form(s.value_per_tonne, 2, 10) +
           (s.limiting ? fixed_form(s.price_per_tonne + s.value_per_tonne, 2, 12)
                       : std::string(11, ' ') + "-") +
           "\n";
  }
  return out + "1 t more: the saving of one more tonne; buy below: buying more pays under it\n";
}

std::string infeasible_text(const FarmPlan& plan) {
  std::string out = "NO PLAN: the stock on hand cannot carry every pen\n";
  if (!plan.pens_without_ration.empty()) {
    out += "Pens with no ration even with stock enough:";
    for (const std::string& pen : plan.pens_without_ration) out += " " + pen;
    return out + "\n(see mixmate formulate on each for why)\n";
  }
  out += "Pens that clash over the stock:";
  for (const std::string& pen : plan.clashing_pens) out += " " + pen;
  out += "\nThe least change: more stock of";
  for (const ExtraStock& more : plan.least_change)
    out += " " + more.feed + " " + fixed_form(more.tonnes, 2, 0) + " t";
  return out + " (or fewer head or days in the pens above)\n";
}

int run_plan(const PlanRun& run) {
  if (run.mixer && !run.sheets) throw CommandFailure("--mixer needs --sheets");
  const LoadedFarm farm = load_farm(run.farm);
  FarmPlan plan;
  try {
    plan = plan_farm(farm.problem);
  } catch (const FarmRefused& refused) {
    throw CommandFailure(located(run.farm, 0, refused.what()));
  }
  if (plan.status == LpStatus::infeasible) {
    print_text(infeasible_text(plan));
    return exit_status::no_ration;
  }
  if (plan.status != LpStatus::optimal)
    throw CommandFailure(
        "no plan: " + (plan.reason.empty() ? std::string("the stock rows leave the cost unbounded")
                                           : plan.reason),
        exit_status::no_ration);
  std::string out = "FARM PLAN  " + today() + "  " + run.farm + ", " +
                    std::to_string(farm.problem.days) + " days\n";
  out += "Total cost: $" + fixed_form(plan.total_cost, 2, 0) + " ($" +
         fixed_form(plan.total_cost / farm.problem.days, 2, 0) + " a day)\n";
  for (size_t p = 0; p < farm.problem.pens.size(); ++p) {
    const FarmPenModel& pen = farm.problem.pens[p];
    std::string files;
    for (const std::string& file : farm.files[p]) files += " " + file;
    out += "\nPEN " + pen.name + ": " + std::to_string(pen.head) + " head," + files + "\n";
    const RationResult result = pen_result(farm.problem, p, plan.pens[p]);
    out += ration_text(result);
    if (run.sheets) {
      SheetChoice choice;
      choice.head = pen.head;
      choice.mixer = run.mixer;
      const SheetHeading heading{pen.name, farm.files[p], pen.name, today()};
      out += "\n" + sheet_text(heading, sheet_of(sheet_feeds(result), choice));
    }
  }
  print_text(out + stock_text(plan, farm.problem.days));
  return exit_status::produced;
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
  sub->callback([run, &chosen] { chosen = [run] { return run_plan(*run); }; });
}

}  // namespace mixmate::cli
