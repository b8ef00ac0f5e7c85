// The formulation library's types and functions that blend's screens use by their plain
// names.
#pragma once

#include "formulation/binding_rows.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/formulate.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"
#include "formulation/infeasibility.hpp"
#include "formulation/infeasibility_text.hpp"
#include "formulation/problem_file.hpp"
#include "formulation/problem_loading.hpp"
#include "formulation/ranges.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/simplex.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::blend {

using formulation::ConcentrateEntry;
using formulation::ConcentrateSplit;
using formulation::construct_model;
using formulation::enters_at_no_positive_price;
using formulation::FileRefused;
using formulation::formulate;
using formulation::FormulationProblem;
using formulation::FormulationResult;
using formulation::IngredientCost;
using formulation::IngredientRange;
using formulation::kHighestExcludable;
using formulation::kMaxExcluded;
using formulation::kMaxIngredients;
using formulation::kMaxRows;
using formulation::LabelledValue;
using formulation::LargestValue;
using formulation::last_requirement_row;
using formulation::load_ingredient_file;
using formulation::load_requirement_file;
using formulation::make_result;
using formulation::Price;
using formulation::relation_marker;
using formulation::ResultEntry;
using formulation::row_relation;
using formulation::row_unit;
using formulation::RowContent;
using formulation::RowRange;
using formulation::solve;
using formulation::SolveOutcome;
using formulation::split_concentrate;
using formulation::Tableau;

}  // namespace mixmate::blend
