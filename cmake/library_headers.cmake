# Each library exports an include root of its own in the build tree that holds only a link to
# its folder (build/include/mm_formulation/formulation -> src/formulation), so
# `#include "formulation/x.hpp"` is found by the code that links mm_formulation and by no
# other: an include of a layer a target does not link fails to compile, header-only files too.
function(mixmate_export_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
