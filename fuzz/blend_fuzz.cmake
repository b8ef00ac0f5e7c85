# blend's loaders: the chosen-ingredient file (with a solve of what loads) and the
# requirement file.
if(TARGET mm_formulation)
  mixmate_fuzz_target(blend_ngr_fuzz blend_ngr_fuzz.cpp mm_formulation)
  mixmate_fuzz_target(req_fuzz req_fuzz.cpp mm_formats)
endif()
