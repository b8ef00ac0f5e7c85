// The four description lines that summarise the dialogue's answers (animal and weight;
// weight change and pregnancy; milk; roughage) and the word the sex class is called by.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "requirements/description.hpp"

namespace mixmate::requirements {

// Lines A to D; B and C may be empty.
using DescriptionLines = std::array<std::string, 4>;
enum LineIndex : size_t { line_a, line_b, line_c, line_d };

// "steer", "cow" or "bull"; a cow under 350 kg is a "heifer"; under 180 kg " calf" follows.
std::string animal_word(SexClass sex, float weight);

std::string animal_line(std::string_view word, float weight);
std::string first_calving_line(float weight);
// Line B for a weight change ("gaining"/"losing"), or "." after line A for no change.
void add_weight_change(DescriptionLines& lines, float weight_change);
// "The heifer is" (first calf) or "The cow is" (later calf), the days, " days pregnant.  ".
std::string pregnancy_text(int parity, float days_pregnant);
// Makes line B the first-calving form with its pregnancy text.
void make_first_calving(DescriptionLines& lines, float weight, float weight_change,
                        float days_pregnant);
// A lactating animal's line B loses its closing ".  "; an empty one says "The cow is not pregnant".
void trim_for_lactation(std::string& line_b);
std::string milk_line(float milk_yield, float milk_fat);
std::string roughage_line(std::string_view roughage);

}  // namespace mixmate::requirements
