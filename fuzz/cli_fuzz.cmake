# The mixmate command's reader: the ingredient table in CSV.
if(TARGET mm_cli)
  mixmate_fuzz_target(feed_table_fuzz feed_table_fuzz.cpp mm_cli)
endif()
