// The least-cost problem blend holds: ingredients, problem rows with their labels and
// requirements, the row counts and the two files it came from. Tables are 1-based.
#pragma once

#include <array>
#include <string>

#include "formats/limits.hpp"

namespace mixmate::formulation {

using formats::kDescriptionLines;
using formats::kMaxIngredients;
using formats::kMaxRestricted;
using formats::kMaxRows;
using formats::kNutrientGroups;  // ME, CP, RDP, UDP, Ca, Phos, Mg, Fibre
inline constexpr size_t kLabelLength = formats::kLabelWidth;

struct FormulationProblem {
  int ingredient_count = 0;  // n, 1 to 30
  std::array<std::string, kMaxIngredients + 1> ingredient_name{};
  std::array<float, kMaxIngredients + 1> restriction{};  // g/kg ration DM; < 0 max, > 0 min
  std::array<float, kMaxIngredients + 1> dm_cost{};      // c/kg of the ingredient's DM
  std::array<float, kMaxIngredients + 1> dry_matter{};   // g/kg fresh weight
  // composition[r][j]: coefficient of ingredient j in problem row r. All 30 columns are
  // held whatever ingredient_count is, since the grid edits them all.
  std::array<std::array<float, kMaxIngredients + 1>, kMaxRows + 1> composition{};
  std::array<float, kMaxRows + 1> requirement{};
  std::array<std::string, kMaxRows + 1> row_label{};

  int max_restriction_count = 0;  // NEG
  int min_restriction_count = 0;  // POS
  int le_row_count = 0;           // NEG + 1
  int ge_row_count = 0;           // POS + 8
  int eq_row_count = 0;           // 2: "Tie" and "Excl"
  int row_count = 0;              // 11 to 20

  float dm_intake = 0;  // kg DM per animal per day
  std::array<std::string, kDescriptionLines + 1> animal_description{};
  // Labels of the ">=" rows in row order, then of the "<=" rows: ge_row_count +
  // le_row_count entries, in the order of the surplus and slack columns of the tableau.
  std::array<std::string, kMaxRows + 1> slack_label{};

  std::string ingredient_file_name;
  std::string requirement_file_name;
};

enum class Relation { at_most, at_least, equal };

// The relation of problem row r follows from its position.
inline Relation row_relation(const FormulationProblem& p, int r) {
  if (r <= p.le_row_count) return Relation::at_most;
  if (r <= p.le_row_count + p.ge_row_count) return Relation::at_least;
  return Relation::equal;
}

inline const char* relation_marker(Relation relation) {
  switch (relation) {
    case Relation::at_most:
      return "<=";
    case Relation::at_least:
      return ">=";
    case Relation::equal:
      return "=";
  }
  return "=";
}

}  // namespace mixmate::formulation
