# larder's loaders: the MATRIX file and the chosen-ingredient file.
if(TARGET mm_larder)
  mixmate_fuzz_target(matrix_fuzz matrix_fuzz.cpp mm_larder)
  mixmate_fuzz_target(larder_ngr_fuzz larder_ngr_fuzz.cpp mm_larder)
endif()
