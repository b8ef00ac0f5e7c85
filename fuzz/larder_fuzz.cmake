# The readers of the files larder loads: MATRIX and the chosen-ingredient file.
if(TARGET mm_formats)
  mixmate_fuzz_target(matrix_fuzz matrix_fuzz.cpp mm_formats)
  mixmate_fuzz_target(larder_ngr_fuzz larder_ngr_fuzz.cpp mm_formats)
endif()
