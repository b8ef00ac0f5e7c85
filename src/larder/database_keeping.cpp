// The unsaved-database question on leaving and the offer of an empty database, each on a
// cleared screen in the manner of the MATRIX overwrite question.
#include "larder/database_keeping.hpp"

#include "console/boxes.hpp"
#include "formats/matrix_file.hpp"
#include "larder/matrix_screens.hpp"

namespace mixmate::larder {

namespace {

enum class Answer { yes, no, stay };

constexpr ScreenText kUnsavedTexts[] = {
    {12, 14, Pair::highlight, "THE INGREDIENT DATABASE HAS CHANGES THAT ARE NOT SAVED"},
    {14, 10, Pair::label, " SAVE THEM IN MATRIX ? TYPE 'Y(es)' or 'N(o)', <Esc> TO STAY "},
};

constexpr ScreenText kNoDatabaseTexts[] = {
    {12, 12, Pair::highlight, "THERE IS NO INGREDIENT DATABASE (MATRIX) IN THIS DIRECTORY"},
    {14, 16, Pair::label, " START AN EMPTY DATABASE ? TYPE 'Y(es)' or 'N(o)' "},
};

// Draws a question and beeps but reads no key; the caller picks the reader, since only the leaving
// question accepts Escape as a third answer.
void ask(Console& con, std::span<const ScreenText> texts) {
  con.colours(Pair::normal);
  con.clear();
  draw_texts(con, texts);
  con.beep();
  con.colours(Pair::normal);
}

// Y or y, N or n, or Escape; other keys are ignored.
Answer yes_no_or_stay(Console& con) {
  for (;;) {
    const Key key = con.read_key();
    if (key.is_char('Y') || key.is_char('y')) return Answer::yes;
    if (key.is_char('N') || key.is_char('n')) return Answer::no;
    if (key.is_char(keys::escape)) return Answer::stay;
  }
}

}  // namespace

bool has_unsaved_edits(const LarderSession& session) {
  // Compares the bytes each database would have as a file, so an edit that was typed back to its
  // old value counts as no change. Both are built in full on each call.
  return session.has_database &&
         formats::matrix_bytes(session.database) != formats::matrix_bytes(session.stored);
}

// Copies the whole database. Call it only once MATRIX really holds these contents, or
// has_unsaved_edits will report nothing to save and the leaving question will be skipped.
void mark_stored(LarderSession& session) { session.stored = session.database; }

bool may_leave_larder(Console& con, LarderSession& session) {
  if (!has_unsaved_edits(session)) return true;
  ask(con, kUnsavedTexts);
  switch (yes_no_or_stay(con)) {
    case Answer::yes:
      // A failed write keeps the user in larder and leaves the stored copy as it was, so the edits
      // still count as unsaved and the question comes again next time.
      if (!write_database(con, session.database, session.matrix)) return false;
      mark_stored(session);
      return true;
    // The stored copy is not updated here, so the edits go on counting as unsaved.
    case Answer::no:
      return true;
    default:
      return false;
  }
}

bool begin_empty_database(Console& con, LarderSession& session) {
  ask(con, kNoDatabaseTexts);
  // Nothing in the session has been touched yet, so a refusal leaves it as it was.
  if (!con.yes_no()) return false;
  session.database = IngredientDatabase{};
  // Makes the empty database its own point of comparison: it counts as unsaved only after a first
  // edit, and leaving straight away asks nothing.
  mark_stored(session);
  session.has_database = true;
  return true;
}

}  // namespace mixmate::larder
