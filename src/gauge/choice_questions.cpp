// The dialogue's menu questions (breed size, roughage, sex, parity) and its two yes/no
// questions (pregnant, lactating).
#include <array>
#include <string>

#include "console/boxes.hpp"
#include "gauge/question_screen.hpp"
#include "gauge/questions.hpp"

namespace mixmate::gauge {

namespace {

// The texts are padded with blanks to the same 74 characters, so they form one even block; keep
// the lengths equal when changing a name.
constexpr std::array<ScreenText, 3> kBreedExamples{{
    {22, 1, Pair::title,
     " Large Breeds are those such as Holstein, Friesland, Brahman & Charolais  "},
    {23, 1, Pair::title,
     " Medium Breeds are those such as Ayrshire, Hereford, Angus and Africander "},
    {24, 1, Pair::title,
     " Small Breeds are those such as Jersey, Gurnsey and Mashona               "},
}};

// Answers is const here, so the reply is only returned and the caller has to record it.
bool ask_yes_no(Console& con, const Answers& a, const std::string& question) {
  draw_question_screen(con, a.lines);
  con.print(question);
  return con.yes_no_second_form();
}

}  // namespace

void ask_breed_size(Console& con, Answers& a) {
  draw_question_screen(con, a.lines);
  con.print(" What is the size of the breed ?");
  draw_texts(con, kBreedExamples);
  // The number chosen stands for the menu's order, so moving an entry means changing the mapping
  // below too. Anything but 1 or 2 is taken as small.
  const int choice = ask_choice(con, {"┌──────────────┐", "│ (1)  LARGE   │", "│ (2)  MEDIUM  │",
                                      "│ (3)  SMALL   │", "└──────────────┘"});
  a.description.size = choice == 1   ? BreedSize::large
                       : choice == 2 ? BreedSize::medium
                                     : BreedSize::small;
}

void ask_roughage(Console& con, Answers& a) {
  draw_question_screen(con, a.lines);
  con.print(" How will the roughage be fed ?");
  const int choice = ask_choice(
      con, {"┌──────────────┐", "│ (1)  COARSE  │", "│ (2)  FINE    │", "└──────────────┘"});
  // The choice is kept only as display text, not in the description, and replaces whatever the
  // line held.
  a.lines[line_d] = roughage_line(choice == 1 ? "coarse" : "fine");
}

void ask_sex(Console& con, Answers& a) {
  draw_question_screen(con, a.lines);
  con.print(" What is the sex of the animal ?");
  const int choice =
      ask_choice(con, {"┌────────────────┐", "│ (1)  CASTRATE  │", "│ (2)  FEMALE    │",
                       "│ (3)  MALE      │", "└────────────────┘"});
  // Follows the menu's order, with male as the remaining case.
  a.description.sex = choice == 1   ? SexClass::castrate
                      : choice == 2 ? SexClass::female
                                    : SexClass::male;
}

// Weight, weight change and days pregnant must be filled in before this is called, since the lines
// are built from them.
int ask_parity(Console& con, Answers& a) {
  draw_question_screen(con, a.lines);
  con.print(" What is the parity of the cow ?");
  const int choice =
      ask_choice(con, {"┌───────────────────────────┐", "│ (1)  FIRST CALF           │",
                       "│ (2)  SECOND OR LATER CALF │", "└───────────────────────────┘"});
  Description& d = a.description;
  d.parity = choice;
  // A first calving hands over all the lines to be reworked. Otherwise the pregnancy text is
  // appended to line_b, which must therefore already hold its own text, and a second call would
  // append it again.
  if (choice == 1)
    make_first_calving(a.lines, d.weight, d.weight_change, d.days_pregnant);
  else
    a.lines[line_b] += pregnancy_text(2, d.days_pregnant);
  return choice;
}

// The animal's word must be set by now: "cow" gives " Is the cow pregnant ? ".
bool ask_pregnant(Console& con, const Answers& a) {
  return ask_yes_no(con, a, " Is the " + a.word + " pregnant ? ");
}

bool ask_lactating(Console& con, const Answers& a) {
  return ask_yes_no(con, a, "Is the " + a.word + " lactating ?");
}

}  // namespace mixmate::gauge
