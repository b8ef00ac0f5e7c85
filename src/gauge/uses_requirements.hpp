// The requirement model's types and functions that gauge's screens use by their plain
// names.
#pragma once

#include "requirements/description.hpp"
#include "requirements/description_lines.hpp"
#include "requirements/requirement_model.hpp"
#include "requirements/requirement_set.hpp"
#include "requirements/requirement_set_file.hpp"

namespace mixmate::gauge {

using requirements::add_weight_change;
using requirements::animal_line;
using requirements::animal_word;
using requirements::BreedSize;
using requirements::compute_requirements;
using requirements::Description;
using requirements::DescriptionLines;
using requirements::fat_maximum;
using requirements::fibre_minimum;
using requirements::kItemCount;
using requirements::kItemLabels;
using requirements::line_a;
using requirements::line_b;
using requirements::line_c;
using requirements::line_d;
using requirements::make_first_calving;
using requirements::make_requirement_set;
using requirements::milk_line;
using requirements::ModelResult;
using requirements::NutrientNeeds;
using requirements::pregnancy_text;
using requirements::requirement_file;
using requirements::requirement_file_name;
using requirements::RequirementSet;
using requirements::roughage_line;
using requirements::SexClass;
using requirements::trim_for_lactation;

}  // namespace mixmate::gauge
