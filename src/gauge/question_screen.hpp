// The screen every question of the dialogue begins with, the numbered choice boxes, and the
// messages written on the question row.
#pragma once

#include <initializer_list>
#include <string_view>

#include "console/console.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/description_lines.hpp"

namespace mixmate::gauge {

inline constexpr int kQuestionRow = 14;
inline constexpr int kQuestionColumn = 10;

// Title, the description lines so far, the heading box; leaves 15 on 1 at (14, 10).
void draw_question_screen(Console& con, const DescriptionLines& lines);

// A menu box at (14, 50) of the given rows, " Enter Choice " over its bottom border's right end;
// waits for a choice from 1 to the number of option rows.
int ask_choice(Console& con, std::initializer_list<std::string_view> box_rows);

// Blanks the question row from column 10 and writes `text` there in `pair`, which stays.
void say_on_question_row(Console& con, std::string_view text, Pair pair = Pair::normal);

}  // namespace mixmate::gauge
