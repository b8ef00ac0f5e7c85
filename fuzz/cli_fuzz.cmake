# The mixmate command as a whole: its arguments and the files they name.
if(TARGET mm_cli)
  mixmate_fuzz_target(command_fuzz command_fuzz.cpp mm_cli)
endif()
