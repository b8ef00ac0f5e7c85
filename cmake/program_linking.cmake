# The programs and the command are linked statically by default, the C library and the C++
# runtime within them (a static PIE, so the address space is still randomised): loading
# shared libraries and their relocations was most of their start-up. Where the toolchain
# cannot make a static PIE, only the C++ runtime is linked in. A packager who wants the
# system's shared libraries configures -DMIXMATE_STATIC_RUNTIME=OFF.
option(MIXMATE_STATIC_RUNTIME "Link the programs and the command statically" ON)

# Each function and datum in a section of its own, so that the linker drops what nothing
# calls and can place the code a run needs side by side.
add_compile_options(-ffunction-sections -fdata-sections)

include(CheckCXXSourceCompiles)
if(MIXMATE_STATIC_RUNTIME)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("#include <string>\nint main() { return std::string(\"x\").size() == 1 ? 0 : 1; }"
                            MIXMATE_HAS_STATIC_PIE)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

# With lld the functions a program runs on its usual path are laid out together, in the order
# of cmake/run_order/PROGRAM.txt where there is one (tools/run-order writes the command's): a
# short run then touches a few pages of code instead of pages all over the text. The
# relocations are packed (RELR) where the C library applies them at start-up: a table of a
# few hundred bytes in place of one of a hundred kilobytes, read in a fraction of the time.
# Without lld the programs link as before.
if(MIXMATE_STATIC_RUNTIME AND MIXMATE_HAS_STATIC_PIE)
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld -static-pie)
  check_cxx_source_compiles("int main() { return 0; }" MIXMATE_HAS_LLD)
  # the pointers of a table in a PIE are relocated at start-up: right only when RELR is applied
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld -static-pie -Wl,--pack-dyn-relocs=relr)
  check_cxx_source_runs("static const char* const names[] = {\"relocated\", \"packed\"};
int main(int argc, char**) { return names[argc][0] == 'p' ? 0 : 1; }"
                        MIXMATE_LLD_PACKS_RELOCATIONS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

# How the programs and the command are linked: statically as above, and without the code
# nothing calls (fewer pages to map at start-up).
function(mixmate_link_program target)
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
  if(NOT MIXMATE_STATIC_RUNTIME)
    return()
  elseif(MIXMATE_HAS_STATIC_PIE)
    target_link_options(${target} PRIVATE -static-pie)
  else()
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  if(NOT MIXMATE_HAS_LLD)
    return()
  endif()
  target_link_options(${target} PRIVATE -fuse-ld=lld)
  if(MIXMATE_LLD_PACKS_RELOCATIONS)
    target_link_options(${target} PRIVATE -Wl,--pack-dyn-relocs=relr)
  endif()
  set(order ${PROJECT_SOURCE_DIR}/cmake/run_order/${target}.txt)
  if(EXISTS ${order})
    # a name of the list that a change of the code removed is passed over
    target_link_options(${target} PRIVATE -Wl,--symbol-ordering-file=${order}
                        -Wl,--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
endfunction()
