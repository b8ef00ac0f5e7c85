// The notice shown after the banner: the limits on the use of the package and of its sample
// ingredient data, where to read more and how to report a problem, and the key prompt.
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "shell/gate.hpp"

namespace mixmate::shell {

namespace {

constexpr ScreenText kNoticeTitle[] = {
    {1, 17, Pair::label, "╔════════════════════════════════════════════╗"},
    {2, 17, Pair::label, "║ IMPORTANT - READ BEFORE PROCEEDING FURTHER ║"},
    {3, 17, Pair::label, "╚════════════════════════════════════════════╝"},
};

constexpr ScreenText kNoticeText[] = {
    {4, 1, Pair::normal,
     "  This group of  computer programs is intended as  a management tool in the"},
    {5, 1, Pair::normal,
     "  formulation of diets for livestock.   It cannot replace good judgement in"},
    {6, 1, Pair::normal,
     "  the selecting of feedstuffs to be used.       Liability in the use of the"},
    {9, 1, Pair::normal,
     "  The information supplied on the initial copy of the  'MATRIX' file is for"},
    {10, 1, Pair::normal,
     "  illustration purposes only.  No guarantee can be given as to the accuracy"},
    {11, 1, Pair::normal,
     "  of  the data  or to its  applicability  outside the area  in which it was"},
    {12, 1, Pair::normal,
     "  initially entered.  The prices quoted are in terms of Zimbabwean currency"},
    {13, 1, Pair::normal,
     "  as dollars per kg or ton of 'fresh weight' (i.e. on an 'as fed' basis)."},
    {15, 1, Pair::normal, "  Contact addresses:"},
    // rows 7 and 8 stay blank; the rest of the notice stands in two blocks of three rows
    {17, 1, Pair::normal,
     "  Liability for the programs and for the diets formulated with them rests with"},
    {18, 1, Pair::normal,
     "  the user:  have every ration checked by a qualified adviser before use."},
    {19, 1, Pair::normal,
     "  Documentation:  README.md, data/README.md, mixmate --help and man mixmate."},
    {21, 1, Pair::normal,
     "  mixmate " MIXMATE_VERSION "  -  least-cost feed formulation for cattle.  Report a problem"},
    {22, 1, Pair::normal,
     "  on the project's issue tracker with the steps that led to it and the files"},
    {23, 1, Pair::normal,
     "  of the working folder (MATRIX, the .NGR and .req files) that show it."},
};

constexpr ScreenText kContinuePrompt[] = {{25, 26, Pair::label, " Press any Key to Continue "}};

}  // namespace

void draw_notice(Console& con) {
  con.clear();
  draw_texts(con, kNoticeTitle);
  draw_texts(con, kNoticeText);
  draw_texts(con, kContinuePrompt);
  con.colours(Pair::normal);
}

}  // namespace mixmate::shell
